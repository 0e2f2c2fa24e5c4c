// The parent's corner: its order, its figures and its way in (the gate) and out (close, back key).
#include "menus/Ugolok.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "conventions/ProgressRecord.h"
#include "menus/ParentControl.h"
#include "menus/ParentalControl.h"
#include "menus/UgolokZvuk.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/services/Services.h"
#include "support/FrameFixture.h"

using namespace raduga;

namespace {

// Base time for the answers these tests write, in seconds: answer i is stamped kDen + i, so a run
// of them stays in order and falls within a few seconds of one morning.
const std::int64_t kDen = *Clock::parseIso("2026-12-23T10:00:00");

// Writes vsego answers for one colour into the record file, the first prav of them right and the
// rest wrong. The 0 before the game's name is the chance of a lucky guess, so the page shows plain
// shares: 3 of 6 comes out as 50%. The default game counts as a finding one.
void zapisat(const std::string& dataDir, MyColors c, int prav, int vsego, const char* game = "Shariki") {
    ProgressRecord r(dataDir + "/" + ProgressRecord::kFile);
    for (int i = 0; i < vsego; ++i) r.add(c, i < prav, 2, kDen + i, 0, game);
}

// The shares are red 25%, green 60% and blue 90%, so that is their order from the front. Green's
// five answers are enough to be ranked by share, while yellow's four are not, although its 25%
// equals red's.
TEST(Ugolok, LeastKnownFirstThenTooFewAnswersWithASuggestion) {
    // Red 2 of 8, blue 9 of 10, green 3 of 5, yellow 1 of 4 (too few), the rest none.
    std::vector<int> prav(kColorCount, 0), vsego(kColorCount, 0);
    // Both vectors are indexed by colour, not by place in the sorted list; uporyadochit and
    // sovetText rely on the two having the same layout.
    auto set = [&](MyColors c, int p, int n) {
        prav[static_cast<std::size_t>(toIndex(c))] = p;
        vsego[static_cast<std::size_t>(toIndex(c))] = n;
    };
    set(MyColors::Krasni, 2, 8);
    set(MyColors::Sini, 9, 10);
    set(MyColors::Zeleni, 3, 5);
    set(MyColors::Jelti, 1, 4);
    const auto p = Ugolok::uporyadochit(prav, vsego);
    // The result holds each colour of the palette whether it was answered or not, so the fixed
    // index 11 below exists. The eight colours without answers take places 3 to 10.
    ASSERT_EQ(p.size(), 12u);
    EXPECT_EQ(p[0], MyColors::Krasni);
    EXPECT_EQ(p[1], MyColors::Zeleni);
    EXPECT_EQ(p[2], MyColors::Sini);
    EXPECT_EQ(p[11], MyColors::Jelti) << "too few answers go last, the most of them last";
    EXPECT_EQ(p[3], MyColors::Beli) << "no answers at all keep the palette order";
    // The advice names the colour at the front of the order, here red with 2 of 8.
    EXPECT_NE(Ugolok::sovetText(p, prav, vsego).find("«красный»"), std::string::npos);

    // With no answers there is no share to rank by, so the advice must say that there is too
    // little to go on instead of naming whichever colour happens to stand first.
    std::vector<int> nic(kColorCount, 0);
    EXPECT_NE(Ugolok::sovetText(Ugolok::uporyadochit(nic, nic), nic, nic).find("мало ответов"), std::string::npos);
    // Here even the weakest colour has 9 of 10, so the advice turns to praise and singles out no
    // colour.
    std::vector<int> vse(kColorCount, 9), deset(kColorCount, 10);
    EXPECT_NE(Ugolok::sovetText(Ugolok::uporyadochit(vse, deset), vse, deset).find("хорошо"), std::string::npos);
}

// Green is found among balloons every time but never sorted onto its vase: shown apart, it ranks by
// the weaker kind, before red's half.
TEST(Ugolok, RowsShowTheRecordsFiguresByKindOfGame) {
    test::GameRuntime rt;
    // The record is written before the scene loads, so that the page finds these answers when it
    // fills its rows.
    zapisat(rt.dataDir, MyColors::Krasni, 3, 6);
    zapisat(rt.dataDir, MyColors::Rozovi, 2, 2);
    // Six right among "Frukti" and none right in "Cveti" would pool to 6 of 12, the same 50% as
    // red. Only ranking by the weaker kind puts green at 0% and ahead of red.
    zapisat(rt.dataDir, MyColors::Zeleni, 6, 6, "Frukti");
    zapisat(rt.dataDir, MyColors::Zeleni, 0, 6, "Cveti");
    ASSERT_TRUE(rt->scenes().loadNow("Ugolok")) << rt->scenes().lastError();
    rt.frames(2);
    auto* u = Objects::find("/Ugolok")->get<Ugolok>();
    ASSERT_NE(u, nullptr);
    ASSERT_EQ(u->poryadok.size(), 12u);
    EXPECT_EQ(u->poryadok[0], MyColors::Zeleni);
    EXPECT_EQ(u->massivChisel[0]->text, "найти 100% из 6 · разложить 0% из 6");
    // The bar's x scale is the share itself: 1 for 100%, 0.5 for red's 3 of 6 below. massivPolosok
    // holds the finding bars and sortingBars the sorting ones, both indexed by row and not by
    // colour.
    EXPECT_NEAR(u->massivPolosok[0]->transform().localScale().x, 1.f, 1e-4f);
    EXPECT_FALSE(u->sortingBars[0]->node()->liveSelf()) << "no bar for none right";
    EXPECT_EQ(u->poryadok[1], MyColors::Krasni);
    EXPECT_EQ(u->massivImen[1]->text, "красный");
    EXPECT_EQ(u->massivChisel[1]->text, "найти 50% из 6 · разложить —");
    EXPECT_NEAR(u->massivPolosok[1]->transform().localScale().x, 0.5f, 1e-4f);
    EXPECT_FALSE(u->sortingBars[1]->node()->liveSelf());
    // The swatch must show the palette's red, E5 39 35 in hex, with each byte divided by 255.
    const Color swatch = u->massivObrazcov[1]->color;
    EXPECT_NEAR(swatch.r, 0xE5 / 255.f, 1e-3f);
    EXPECT_NEAR(swatch.g, 0x39 / 255.f, 1e-3f);
    EXPECT_NEAR(swatch.b, 0x35 / 255.f, 1e-3f);
    EXPECT_EQ(u->poryadok[11], MyColors::Rozovi);
    // Below the needed number of answers the row gives the bare count in place of a percentage:
    // two right out of two must not read as 100%.
    EXPECT_EQ(u->massivChisel[11]->text, "найти мало (2) · разложить —");
    EXPECT_FALSE(u->massivPolosok[11]->node()->liveSelf()) << "no bar on two answers";
    EXPECT_NE(u->sovet->text.find("«зелёный»"), std::string::npos);
}

// Answers are weighed by their chance: half right between two vases is a guess and shows as such,
// all right among four frames as well known; the plain count stays beside it.
TEST(Ugolok, AGuessIsNotShownAsKnowing) {
    test::GameRuntime rt;
    {
        // The block ends the writer's life before the scene loads and the page reads the same
        // file.
        ProgressRecord r(rt.dataDir + "/" + ProgressRecord::kFile);
        // The right answers are those with i = 0, 2 and 4, so 3 of 6 at a chance of 0.5. That is
        // just what guessing gives, and the page shows it as 0%. "Ptici" counts as a sorting game
        // and "Predmeti" as a finding one.
        for (int i = 0; i < 6; ++i) r.add(MyColors::Krasni, i % 2 == 0, 2, kDen + i, 0.5f, "Ptici");
        for (int i = 0; i < 6; ++i) r.add(MyColors::Sini, true, 2, kDen + i, 0.25f, "Predmeti");
    }
    ASSERT_TRUE(rt->scenes().loadNow("Ugolok")) << rt->scenes().lastError();
    rt.frames(2);
    auto* u = Objects::find("/Ugolok")->get<Ugolok>();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->poryadok[0], MyColors::Krasni);
    EXPECT_EQ(u->massivChisel[0]->text, "найти — · разложить 0% из 6");
    EXPECT_FALSE(u->sortingBars[0]->node()->liveSelf()) << "no bar for guessing";
    EXPECT_EQ(u->poryadok[1], MyColors::Sini);
    EXPECT_EQ(u->massivChisel[1]->text, "найти 100% из 6 · разложить —");
    EXPECT_NE(u->sovet->text.find("«красный»"), std::string::npos);
}

TEST(Ugolok, MainOpensItOnlyThroughTheKeypadGateAndCloseAndBackReturn) {
    test::GameRuntime rt;
    ASSERT_TRUE(rt->scenes().loadNow("Main"));
    rt.frames(2);
    Node* knopka = Objects::find("/KnopkaUgolok");
    ASSERT_NE(knopka, nullptr);
    // The handler is called directly, so what is tested is the way from the button to the gate and
    // not the hit test.
    knopka->get<UgolokKnopka>()->NajaliUgolok();
    ParentalControl* gate = ParentalControl::instance();
    ASSERT_NE(gate, nullptr);
    // The gate keeps the button as its target, the object on whose behalf it was opened.
    EXPECT_EQ(gate->targetObject.get(), knopka);
    // ParentControl and ParentalControl are two different gates with nearly the same name. The
    // first must exist in the scene for this check to mean anything, and its window must stay
    // hidden.
    ASSERT_NE(ParentControl::instance(), nullptr);
    EXPECT_FALSE(ParentControl::instance()->okoshko->liveSelf()) << "not the three-answer gate";
    rt.run(1.0f);
    EXPECT_EQ(Scenes::activeName(), "Main") << "the gate stands first";
    // A wrong sum keeps the corner shut and asks again.
    const int wrong = gate->verniOtvet == 99 ? 98 : gate->verniOtvet + 1;
    // The wrong answer is the right one plus one, except that 99 becomes 98 so that no third digit
    // is needed. The gate takes it digit by digit, as from the keypad.
    for (char ch : std::to_string(wrong)) gate->NajaliKnopku(ch - '0');
    rt.run(1.0f);
    EXPECT_EQ(Scenes::activeName(), "Main");
    EXPECT_EQ(gate->otvet->text, "?");
    // The right answer is read anew because the gate has asked again since the wrong one. The loop
    // turns it into text once, before the first digit is pressed.
    for (char ch : std::to_string(gate->verniOtvet)) gate->NajaliKnopku(ch - '0');
    rt.run(3.0f);
    ASSERT_EQ(Scenes::activeName(), "Ugolok");

    rt.pressBack();
    rt.run(3.0f);
    EXPECT_EQ(Scenes::activeName(), "Main");
}

// The reset asks first: "Отмена" keeps every answer, "Сбросить" empties the record and the rows.
TEST(Ugolok, ResetEmptiesTheRecordOnlyAfterItsConfirmation) {
    test::GameRuntime rt;
    zapisat(rt.dataDir, MyColors::Krasni, 3, 6);
    ASSERT_TRUE(rt->scenes().loadNow("Ugolok")) << rt->scenes().lastError();
    rt.frames(2);
    auto* u = Objects::find("/Ugolok")->get<Ugolok>();
    const std::string path = rt.dataDir + "/" + ProgressRecord::kFile;
    // The order matters: the two answers that keep the record come first and must each leave six
    // answers, and only the last one, "positive", empties it.
    for (const char* answer : {"negative", "cancel", "positive"}) {
        u->NajaliSbrosit();
        ASSERT_NE(rt.device().openDialog(), nullptr);
        EXPECT_EQ(rt.device().openDialog()->title, "Сбросить успехи?");
        ASSERT_TRUE(rt.device().answerDialog(answer));
        rt.frames(2);
        const bool sbrosheno = std::string(answer) == "positive";
        // A new ProgressRecord reads the file afresh, which proves that the stored answers are
        // gone; the next check proves that the open page has updated its own counts, which are
        // indexed by colour.
        EXPECT_EQ(ProgressRecord(path).lastAnswers(MyColors::Krasni).size(), sbrosheno ? 0u : 6u) << answer;
        EXPECT_EQ(u->otvetov[static_cast<std::size_t>(toIndex(MyColors::Krasni))], sbrosheno ? 0 : 6) << answer;
    }
}

// The settings page through real taps: the levels step, are stored and heard at once (the sample
// of its own row, at the new level), and the tap-to-pick switch writes its preference.
TEST(Ugolok, SettingsPageStepsTheLevelsAndSwitchesTapToPick) {
    test::GameRuntime rt;
    ASSERT_TRUE(rt->scenes().loadNow("Ugolok")) << rt->scenes().lastError();
    rt.frames(2);
    Node* nastroiki = Objects::find("/StranicaNastroek");
    ASSERT_NE(nastroiki, nullptr);
    EXPECT_FALSE(nastroiki->liveSelf()) << "the figures come first";
    // Plays a two-line script, a tap and a short wait, through the scenario runner, so that the
    // tap goes the way of a real one. A failed ASSERT inside leaves only this lambda; the test
    // itself goes on.
    auto tap = [&](const std::string& sel) {
        ScenarioRunner runner(*rt);
        std::istringstream in("tap " + sel + "\nwait 0.1\n");
        ASSERT_TRUE(runner.run(in, sel)) << runner.error();
    };
    tap("/StranicaUspehov/KnopkaNastroiki");
    ASSERT_TRUE(nastroiki->liveInTree());
    EXPECT_FALSE(Objects::find("/StranicaUspehov")->liveSelf());

    auto* golos = Objects::find("/StranicaNastroek/Golos")->get<UgolokGromkost>();
    ASSERT_EQ(golos->uroven, 5) << "full until set";
    // Three steps down from 5 leave 2, and each step is worth 0.2, hence the 0.4 expected of the
    // mixer and the preference and the "40 %" of the label.
    for (int i = 0; i < 3; ++i) tap("/StranicaNastroek/Golos/Tishe");
    EXPECT_EQ(golos->uroven, 2);
    EXPECT_FLOAT_EQ(Audio::masterVolume(SoundKind::Voice), 0.4f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("volumeVoice"), 0.4f);
    EXPECT_EQ(golos->chislo->text, "40 %");
    // At level 2 the steps with index 0 and 1 are lit, so index 1 is the last lit one and index 2
    // the first dark one.
    EXPECT_EQ(golos->massivStupeney[1]->color, golos->cvetVkl);
    EXPECT_EQ(golos->massivStupeney[2]->color, golos->cvetVikl);
    SoundPlayer* obrazec = golos->obrazec.get();
    ASSERT_TRUE(obrazec && obrazec->isPlaying()) << "the new level is heard";
    // Three quick taps must not pile three samples on top of each other: one voice sounds, at the
    // player's own volume times the new master level.
    ASSERT_EQ(obrazec->voices().size(), 1u);
    EXPECT_FLOAT_EQ(obrazec->voices()[0].level, obrazec->volume * 0.4f);

    auto* muzika = Objects::find("/StranicaNastroek/Muzika")->get<UgolokGromkost>();
    // Seven taps are more than the five steps there are. The single step up afterwards must give
    // 0.2 at once, which shows that the surplus taps were not counted below zero.
    for (int i = 0; i < 7; ++i) tap("/StranicaNastroek/Muzika/Tishe");
    EXPECT_EQ(muzika->chislo->text, "выкл") << "stops at off";
    EXPECT_EQ(Audio::masterVolume(SoundKind::Music), 0.f);
    tap("/StranicaNastroek/Muzika/Gromche");
    EXPECT_FLOAT_EQ(Audio::masterVolume(SoundKind::Music), 0.2f);
    tap("/StranicaNastroek/Zvuki/Gromche");
    EXPECT_EQ(Audio::masterVolume(SoundKind::Effects), 1.f) << "stops at full";

    auto* kasanie = Objects::find("/StranicaNastroek/Kasanie")->get<UgolokKasanie>();
    EXPECT_TRUE(kasanie->vklyucheno);
    tap("/StranicaNastroek/Kasanie/Pereklyuchatel");
    EXPECT_FALSE(kasanie->vklyucheno);
    // The fallback is the opposite of the expected value, here and at the switch back, so a
    // preference that was never written fails the check.
    EXPECT_EQ(Prefs::getInt("tapPickOn", 1), 0);
    EXPECT_EQ(kasanie->nadpis->text, "Выключено");
    EXPECT_LT(kasanie->polzunok->transform().localPosition().x, 0.f) << "the knob went left";
    tap("/StranicaNastroek/Kasanie/Pereklyuchatel");
    EXPECT_EQ(Prefs::getInt("tapPickOn", 0), 1);

    tap("/StranicaNastroek/KnopkaUspehi");
    EXPECT_TRUE(Objects::find("/StranicaUspehov")->liveInTree());
    EXPECT_FALSE(nastroiki->liveSelf());
}

}  // namespace

// This week against the last, all colours together: a week of too few answers compares nothing,
// five points either way is the same week.
TEST(Ugolok, TrendSaysHowThisWeekWentAgainstTheLast) {
    const struct {
        // In a tally the second number is the week's answers and the third the right ones: 8 and 6
        // make 75%.
        WeekTally now, before;
        const char* says;
    } cases[] = {
        {{0, 8, 6}, {0, 10, 6}, "Эта неделя: лучше, чем неделю назад (75% против 60%)"},
        {{0, 10, 5}, {0, 8, 6}, "Эта неделя: хуже, чем неделю назад (50% против 75%)"},
        {{0, 20, 13}, {0, 10, 6}, "Эта неделя: так же, как неделю назад (65% против 60%)"},
        {{0, 2, 2}, {0, 10, 6}, "Сравнить недели пока нельзя: нужно больше ответов на этой и прошлой неделе."},
        {{0, 10, 6}, {0, 0, 0}, "Сравнить недели пока нельзя: нужно больше ответов на этой и прошлой неделе."},
    };
    // The whole sentence is compared. 13 of 20 against 6 of 10 is 65% against 60%, a gap of
    // exactly five points, which still counts as the same.
    for (const auto& c : cases) EXPECT_EQ(Ugolok::trendText(c.now, c.before), c.says);
}

// Each row's eight weeks: a bar as high as the week's share, an empty box for a week of too few.
TEST(Ugolok, WeeklyBarsShowEachWeekAndLeaveThinWeeksEmpty) {
    test::GameRuntime rt;
    // The page counts its weeks back from the present, so the answers are dated from the game's
    // own clock and not from kDen; 86400 is a day in seconds.
    const std::int64_t now = Platform::clock().nowLocal();
    {
        ProgressRecord r(rt.dataDir + "/" + ProgressRecord::kFile);
        // One right of four, two weeks back, must give a bar a quarter high. The weekly bars thus
        // show the plain share: the chance of 0.25 passed here takes nothing off it, unlike in the
        // row's percentages.
        for (int i = 0; i < 4; ++i) r.add(MyColors::Krasni, i < 1, 2, now - 14 * 86400, 0.25f, "Shariki");
        for (int i = 0; i < 2; ++i) r.add(MyColors::Krasni, true, 2, now - 7 * 86400, 0.25f, "Shariki");
        for (int i = 0; i < 4; ++i) r.add(MyColors::Krasni, true, 2, now, 0.25f, "Shariki");
    }
    ASSERT_TRUE(rt->scenes().loadNow("Ugolok")) << rt->scenes().lastError();
    rt.frames(2);
    auto* u = Objects::find("/Ugolok")->get<Ugolok>();
    ASSERT_NE(u, nullptr);
    // Rows are sorted by strength, so red's row has to be looked up.
    const auto row = static_cast<std::size_t>(std::find(u->poryadok.begin(), u->poryadok.end(), MyColors::Krasni) -
                                              u->poryadok.begin());
    // weekBars and weekBoxes are flat lists with kWeeks entries per row, oldest week first. Row 2
    // would begin at 16, and at + 7 is the current week of the row.
    const std::size_t w = ProgressRecord::kWeeks, at = row * w;
    ASSERT_GE(u->weekBars.size(), at + w);
    EXPECT_TRUE(u->weekBars[at + 7]->node()->liveSelf()) << "this week";
    EXPECT_NEAR(u->weekBars[at + 7]->transform().localScale().y, 1.f, 1e-4f);
    EXPECT_FALSE(u->weekBoxes[at + 7]->node()->liveSelf());
    EXPECT_FALSE(u->weekBars[at + 6]->node()->liveSelf()) << "two answers say nothing";
    EXPECT_TRUE(u->weekBoxes[at + 6]->node()->liveSelf());
    EXPECT_NEAR(u->weekBars[at + 5]->transform().localScale().y, 0.25f, 1e-4f);
    EXPECT_TRUE(u->weekBoxes[at]->node()->liveSelf()) << "a week of none is empty, not none right";
    // This week has four answers but the last only two, so the comparison is refused.
    EXPECT_EQ(u->trend->text, "Сравнить недели пока нельзя: нужно больше ответов на этой и прошлой неделе.");
}
