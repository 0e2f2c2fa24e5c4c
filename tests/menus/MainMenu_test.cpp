/*
 * Drives the rating path of the main menu by taps: the star leads to the parent gate, a right
 * answer there to the system dialog, and the dialog's answer to a store link or nothing. The heart
 * opens the separate rate window. The fixture listens to the trace for stored settings and log
 * lines, and the waits between taps give windows time to open or close before the next step looks
 * at them.
 */
#include "menus/MainMenu.h"

#include <gtest/gtest.h>

#include "frame/Nastroiki.h"
#include "menus/ParentStage.h"
#include "platform/core/Trace.h"
#include "platform/scene/SceneSwitcher.h"

using namespace raduga;

namespace {

struct MenuRating : ::testing::Test {
    test::GameRuntime rt;
    std::vector<nlohmann::json> prefs, logs;
    ParentControl* gate = nullptr;
    void SetUp() override {
        // Set before the scene loads, so the lists also take in what loading writes.
        rt->trace().setSink([&](const std::string& l) {
            auto e = nlohmann::json::parse(l);
            if (e["ev"] == "pref") prefs.push_back(e);
            if (e["ev"] == "log") logs.push_back(e);
        });
        ASSERT_TRUE(rt->scenes().loadNow("Main")) << rt->scenes().lastError();
        rt.frames(2);
        // Settings written while the scene starts are dropped; from here the list holds only what
        // a test causes.
        prefs.clear();
        gate = ParentControl::instance();
        ASSERT_TRUE(gate);
    }
    void tap(Node* o) {
        ASSERT_TRUE(o);
        // The point is worked out afresh for each tap, since windows and buttons move. Press and
        // release go into separate frames.
        Vec2 at = rt->pointer().screenPointOf(*o);
        rt->input().queue({InputEvent::Kind::Press, 0, at});
        rt.frames(1);
        rt->input().queue({InputEvent::Kind::Release, 0, at});
        rt.frames(1);
    }
    Node* answer(bool right) {
        // Adding 2 modulo 3 picks another of the three buttons, never the right one: 0 gives 2, 1
        // gives 0, 2 gives 1.
        int i = right ? gate->pravilnayaKnopka : (gate->pravilnayaKnopka + 2) % 3;
        return gate->massivKnopok[static_cast<std::size_t>(i)].get();
    }
    /// The star, the gate grown, a wrong answer, then a right one.
    void passTheGate() {
        tap(Objects::find("/MestoOcenit/KnopkaOcenit"));
        rt.run(0.8f);
        ASSERT_TRUE(gate->okoshko->liveSelf());
        ASSERT_EQ(gate->targetObject.get(), Objects::find("/MainMenu"));
        tap(answer(false));
        rt.run(1.4f);
        EXPECT_TRUE(gate->okoshko->liveSelf()) << "a wrong answer keeps the gate, with a new question";
        EXPECT_EQ(rt.device().openDialog(), nullptr);
        // The right button is looked up only now, after the wait, because the wrong answer brought
        // a new question and may have moved it.
        tap(answer(true));
        rt.run(1.2f);
    }
};

}  // namespace

TEST_F(MenuRating, PassedGateShowsTheRatingDialog) {
    passTheGate();
    Device::Dialog* d = rt.device().openDialog();
    ASSERT_TRUE(d);
    // Compared exactly, invisible characters included: the first heart has no variation selector
    // (U+FE0F), the second has one.
    EXPECT_EQ(d->title, "\u2764Оцените игру\u2764\ufe0f \u2b50\ufe0f\u2b50\ufe0f\u2b50\ufe0f\u2b50\ufe0f\u2b50\ufe0f");
    EXPECT_EQ(d->message,
              "Если Вам понравилась наша игра,\nпожалуйста, найдите время, чтобы\nоценить её. Это не займет больше\n"
              "минуты. Спасибо за вашу поддержку! \U0001F60A");
    EXPECT_EQ(d->positive, "Оценить сейчас\U0001F44D");
    EXPECT_EQ(d->negative, "Позже");
    EXPECT_TRUE(d->cancelable);
    rt.run(0.8f);
    EXPECT_FALSE(gate->okoshko->liveSelf()) << "the gate has closed behind the dialog";
}

// The dialog's three ends: only the positive answer opens a link (for the configured store);
// none of them stores anything.
TEST_F(MenuRating, DialogAnswers) {
    // The answer goes to the dialog as it stands, and kind is the store set up beforehand. Only
    // "negative" is expected to log; "cancel" leaves neither a link nor a log line.
    struct Case {
        const char* answer;
        TipPlatformiAndroid kind;
        bool opens;
        bool logsLater;
    };
    const Case cases[] = {{"positive", TipPlatformiAndroid::RuStore, true, false},
                          {"positive", TipPlatformiAndroid::Huawei, true, false},
                          {"negative", TipPlatformiAndroid::Google, false, true},
                          {"cancel", TipPlatformiAndroid::Google, false, false}};
    for (const Case& c : cases) {
        Nastroiki::instance->tipPlatformi = c.kind;
        // One runtime serves all the cases, so links and logs of the round before must not count
        // in this one.
        rt.device().urls.clear();
        logs.clear();
        passTheGate();
        ASSERT_TRUE(rt.device().answerDialog(c.answer)) << c.answer;
        if (c.opens) {
            ASSERT_EQ(rt.device().urls.size(), 1u);
            EXPECT_EQ(rt.device().urls[0], Nastroiki::storeLink(static_cast<int>(c.kind)));
        } else {
            EXPECT_TRUE(rt.device().urls.empty()) << c.answer;
        }
        bool logged = std::any_of(logs.begin(), logs.end(), [](auto& e) { return e["text"] == "NajaliPozje"; });
        EXPECT_EQ(logged, c.logsLater) << c.answer;
        // Lets the gate finish closing, as the next round starts by tapping the star behind it.
        rt.run(0.8f);
    }
    // Covers all the rounds together. The message is built only on failure, so front() is not
    // called on an empty list.
    EXPECT_TRUE(prefs.empty()) << prefs.front().dump();
}

TEST_F(MenuRating, HeartOpensTheRateWindowEvenAfterItsCloseButton) {
    OkoshkoOcenit* rateWindow = OkoshkoOcenit::instance();
    ASSERT_TRUE(rateWindow);
    // The first round's close button stores NajaliNet = 1; the second shows that the heart opens
    // the window in spite of it.
    for (int round = 0; round < 2; ++round) {
        tap(Objects::find("/MestoOcenit/KnopkaNravitsya"));
        rt.run(0.7f);
        ASSERT_TRUE(rateWindow->okno->liveSelf()) << "round " << round;
        EXPECT_EQ(rateWindow->m_targetObject.get(), nullptr);
        tap(rateWindow->okno->find("Zakrit"));
        rt.run(0.7f);
        EXPECT_FALSE(rateWindow->okno->liveSelf());
        EXPECT_EQ(Prefs::getInt("NajaliNet"), 1);
    }
    // The same window asked for by the game itself: here the stored refusal holds.
    OkoshkoOcenit::PokazatOkoshkoOcenit();
    EXPECT_FALSE(rateWindow->okno->liveSelf()) << "the policy, unlike the heart, has been told no";
}

// The dim background takes taps and drops: nothing behind the gate reacts.
TEST_F(MenuRating, NothingBehindTheGateReacts) {
    rt.run(7.0f);  // the opening done, the buttons in place
    tap(Objects::find("/MestoOcenit/KnopkaOcenit"));
    rt.run(0.8f);
    // Taps aim at the buttons' own screen points, so only the gate's cover can stop them.
    tap(Objects::find("/Knopki/GlavnayaKnopka"));
    tap(Objects::find("/KnopkaMusic"));
    rt.run(1.0f);
    EXPECT_EQ(rt->scenes().activeName(), "Main");
    // Asks whether the setting exists at all, since its value alone would not show that the button
    // stayed silent.
    EXPECT_FALSE(Prefs::has("musicOn")) << "the music button did not hear the tap";
    EXPECT_TRUE(gate->okoshko->liveSelf());
}
