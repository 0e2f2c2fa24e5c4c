/*
 * Opens and closes the recipe book, checking that its parts switch in step. A tap swaps the book's
 * picture and hides the home and refresh buttons at once, while the recipe grows out of the book
 * after a short delay. The close button appears when that movement ends, and closing undoes the
 * whole change so that the book can be opened again.
 */
#include "rooms/red/Krasni_Recepti.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct RecipeTest : test::RoomTest {
    Node *book = nullptr, *recipe = nullptr, *home = nullptr, *refresh = nullptr, *close = nullptr;
    Krasni_Recepti* script = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        book = make("Book", {-4, 3, 0});
        sprite(book, "red/kniga");
        recipe = make("Recipe", {}, book);
        // Closed means scale zero at the book's own place, the state ZakritRecept must bring back.
        recipe->transform().setLocalScale({0, 0, 0});
        home = make("Home", {-7, 4, 0});
        sound(home, "sfx/tap");
        refresh = make("Refresh", {7, 4, 0});
        close = make("Close", {4, 3, 0});
        close->setLive(false);
        script = book->add<Krasni_Recepti>();
        script->otkritayaKniga = rt->assets().get<Sprite>("red/kniga_otkrita");
        script->Recept = recipe;
        script->homeButton = home;
        script->obnovitButton = refresh;
        script->zakritRecept = close;
        frame();
    }
    const Sprite* shown() const { return book->get<SpriteView>()->sprite; }
};

TEST_F(RecipeTest, OpensFullSizeAndShowsTheCloseButtonOnlyWhenTheTweensEnd) {
    const Sprite* closed = shown();
    const float t0 = now();
    script->NajaliNarecept();
    EXPECT_EQ(shown(), script->otkritayaKniga);
    EXPECT_FALSE(home->liveSelf());
    EXPECT_FALSE(refresh->liveSelf());
    EXPECT_FALSE(close->liveSelf());

    run(0.15f);
    test::expectNear(recipe->transform().localScale(), {0, 0, 0}, 1e-4f, "nothing moves during the 0.2 s delay");
    run(0.3f);
    EXPECT_GT(recipe->transform().localScale().x, 0.2f);
    script->NajaliNarecept();  // taps on the open book do nothing
    EXPECT_EQ(shown(), script->otkritayaKniga);

    // The 0.2 s delay and 0.6 s of movement make 0.8 s. This stops a frame and a half before that,
    // and the next two frames cross it.
    run(t0 + 0.8f - now() - 1.5f / 60);
    EXPECT_FALSE(close->liveSelf()) << "not before 0.8 s";
    run(2.0f / 60);
    EXPECT_TRUE(close->liveSelf()) << "within a frame of 0.8 s";
    // The middle of the room, not of the book: with the book at (-4, 3) the recipe's local place
    // is now (4, -3).
    test::expectNear(recipe->transform().position(), {0, 0, 0}, 1e-3f);
    test::expectNear(recipe->transform().localScale(), {1, 1, 1}, 1e-3f);
    EXPECT_FALSE(home->liveSelf()) << "hidden for as long as the recipe is open";

    script->ZakritRecept();
    // No frame runs after the call, so closing has to be immediate, without a tween.
    test::expectNear(recipe->transform().localScale(), {0, 0, 0});
    test::expectNear(recipe->transform().localPosition(), {0, 0, 0});
    EXPECT_TRUE(home->liveSelf());
    EXPECT_TRUE(refresh->liveSelf());
    EXPECT_FALSE(close->liveSelf());
    EXPECT_TRUE(home->get<SoundPlayer>()->isPlaying());
    EXPECT_EQ(shown(), closed);

    script->NajaliNarecept();  // open again
    EXPECT_EQ(shown(), script->otkritayaKniga);
}

}  // namespace
