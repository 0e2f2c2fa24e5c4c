/*
 * Taps the notebook one to four times, half a second apart, and checks whether the emblem is shown
 * and what the chime does. Showing starts the chime from its beginning, while hiding leaves it
 * alone, so only odd taps add a play.
 */
#include "rooms/white/beli_notebook.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct NotebookCase {
    const char* name;
    int taps;
    bool shown;     // the emblem after the taps
    int plays;      // times the chime started
    bool sounding;  // the chime still sounds after the last tap
};

const NotebookCase kNotebook[] = {
    {"one tap shows it with the chime", 1, true, 1, true},
    {"the second hides it quietly and lets the chime ring", 2, false, 1, true},
    {"the third shows it and starts the chime again", 3, true, 2, true},
    {"four taps", 4, false, 2, true},
};

class NotebookTaps : public test::RoomTest, public ::testing::WithParamInterface<NotebookCase> {};

TEST_P(NotebookTaps, ShowAndHideTheEmblem) {
    const NotebookCase& c = GetParam();
    Node* n = make("Notebook");
    SoundPlayer* aus = sound(n, "sfx/applause");
    Node* e = make("Emblem", {}, n);
    // Starts hidden, so the first tap is one that shows it.
    e->setLive(false);
    auto* nb = n->add<beli_notebook>();
    nb->emblema = e;
    frame();
    ASSERT_GT(aus->clip->length, 1.2f);  // outlasts the half second between taps, twice
    for (int i = 0; i < c.taps; ++i) {
        // No wait before the first tap, and none after the last, so the chime's position tells
        // which tap started it.
        if (i) run(0.5f);
        nb->NajaliEmblemu();
    }
    frame();
    EXPECT_EQ(e->liveSelf(), c.shown);
    EXPECT_EQ(count("play", "/Notebook"), c.plays);
    EXPECT_EQ(aus->isPlaying(), c.sounding);
    // After two or four taps the chime began one tap earlier, so it stands at about 0.5 s; after
    // one or three it has only just started.
    if (c.shown)
        EXPECT_LT(aus->time(), 0.05f) << "shown: the chime starts from its beginning";
    else
        EXPECT_GT(aus->time(), 0.4f) << "hidden: the chime rings on";
}

INSTANTIATE_TEST_SUITE_P(White, NotebookTaps, ::testing::ValuesIn(kNotebook), test::CaseName());

}  // namespace
