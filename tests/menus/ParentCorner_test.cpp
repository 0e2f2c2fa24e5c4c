// The parent's corner: its order, its figures and its way in (the gate) and out (close, back key).
#include "menus/ParentCorner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "conventions/ProgressRecord.h"
#include "menus/CornerSettings.h"
#include "menus/ParentControl.h"
#include "menus/ParentalControl.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/services/Services.h"
#include "support/FrameFixture.h"

using namespace raduga;

namespace {

// Base time in seconds for made-up answers, fixed so that the tests using it don't depend on the
// day they run.
const std::int64_t kDay = *Clock::parseIso("2026-12-23T10:00:00");

// Writes `total` answers for one colour, one second apart, the first `right` of them correct: 3
// and 6 give three right, then three wrong. The 0 before the game's name is the chance of guessing
// right, so nothing is taken off and the share stays a plain 50%. Call it before the scene loads,
// so that the rows find the answers.
void record(const std::string& dataDir, MyColors c, int right, int total, const char* game = "Shariki") {
    ProgressRecord r(dataDir + "/" + ProgressRecord::kFile);
    for (int i = 0; i < total; ++i) r.add(c, i < right, 2, kDay + i, 0, game);
}

TEST(ParentCorner, LeastKnownFirstThenTooFewAnswersWithASuggestion) {
    // Red 2 of 8, blue 9 of 10, green 3 of 5, yellow 1 of 4 (too few), the rest none.
    std::vector<int> right(kColorCount, 0), total(kColorCount, 0);
    // Keeps both lists in step under one palette index; colours not set stay at no answers.
    auto set = [&](MyColors c, int p, int n) {
        right[static_cast<std::size_t>(toIndex(c))] = p;
        total[static_cast<std::size_t>(toIndex(c))] = n;
    };
    set(MyColors::Krasni, 2, 8);
    set(MyColors::Sini, 9, 10);
    set(MyColors::Zeleni, 3, 5);
    set(MyColors::Jelti, 1, 4);
    // The shares are 2/8 = 25%, 3/5 = 60% and 9/10 = 90%, which fill places 0 to 2. Eight colours
    // without answers take 3 to 10, and yellow comes last. Five answers are enough to be ranked by
    // share, four are not.
    const auto p = ParentCorner::rank(right, total);
    ASSERT_EQ(p.size(), 12u);
    EXPECT_EQ(p[0], MyColors::Krasni);
    EXPECT_EQ(p[1], MyColors::Zeleni);
    EXPECT_EQ(p[2], MyColors::Sini);
    EXPECT_EQ(p[11], MyColors::Jelti) << "too few answers go last, the most of them last";
    EXPECT_EQ(p[3], MyColors::Beli) << "no answers at all keep the palette order";
    EXPECT_NE(ParentCorner::adviceText(p, right, total).find("«красный»"), std::string::npos);

    std::vector<int> none(kColorCount, 0);
    EXPECT_NE(ParentCorner::adviceText(ParentCorner::rank(none, none), none, none).find("мало ответов"),
              std::string::npos);
    // Every colour at 9 of 10 leaves nothing to suggest, so the advice turns to praise instead of
    // naming the first in the order.
    std::vector<int> all(kColorCount, 9), ten(kColorCount, 10);
    EXPECT_NE(ParentCorner::adviceText(ParentCorner::rank(all, ten), all, ten).find("хорошо"), std::string::npos);
}

// Green is found among balloons every time but never sorted onto its vase: shown apart, it ranks by
// the weaker kind, before red's half.
TEST(ParentCorner, RowsShowTheRecordsFiguresByKindOfGame) {
    test::GameRuntime rt;
    record(rt.dataDir, MyColors::Krasni, 3, 6);
    record(rt.dataDir, MyColors::Rozovi, 2, 2);
    // The game's name decides the kind: "Frukti" and the default "Shariki" count as finding,
    // "Cveti" as sorting onto a place. Taken together green would have 6 of 12, the same half as
    // red; kept apart, its 0 of 6 puts it first.
    record(rt.dataDir, MyColors::Zeleni, 6, 6, "Frukti");
    record(rt.dataDir, MyColors::Zeleni, 0, 6, "Cveti");
    ASSERT_TRUE(rt->scenes().loadNow("ParentCorner")) << rt->scenes().lastError();
    rt.frames(2);
    auto* u = Objects::find("/ParentCorner")->get<ParentCorner>();
    ASSERT_NE(u, nullptr);
    ASSERT_EQ(u->order.size(), 12u);
    EXPECT_EQ(u->order[0], MyColors::Zeleni);
    EXPECT_EQ(u->figureLines[0]->text, "найти 100% из 6 · разложить 0% из 6");
    // A bar's horizontal scale is the share itself, so 100% is 1 and red's 3 of 6 is 0.5.
    EXPECT_NEAR(u->pickingBars[0]->transform().localScale().x, 1.f, 1e-4f);
    EXPECT_FALSE(u->sortingBars[0]->node()->liveSelf()) << "no bar for none right";
    EXPECT_EQ(u->order[1], MyColors::Krasni);
    EXPECT_EQ(u->colourNames[1]->text, "красный");
    EXPECT_EQ(u->figureLines[1]->text, "найти 50% из 6 · разложить —");
    EXPECT_NEAR(u->pickingBars[1]->transform().localScale().x, 0.5f, 1e-4f);
    EXPECT_FALSE(u->sortingBars[1]->node()->liveSelf());
    const Color swatch = u->swatches[1]->color;
    EXPECT_NEAR(swatch.r, 0xE5 / 255.f, 1e-3f);
    EXPECT_NEAR(swatch.g, 0x39 / 255.f, 1e-3f);
    EXPECT_NEAR(swatch.b, 0x35 / 255.f, 1e-3f);
    // Two answers are too few to rank, yet more than the none of the remaining colours, so pink
    // lands in the last of the twelve places.
    EXPECT_EQ(u->order[11], MyColors::Rozovi);
    EXPECT_EQ(u->figureLines[11]->text, "найти мало (2) · разложить —");
    EXPECT_FALSE(u->pickingBars[11]->node()->liveSelf()) << "no bar on two answers";
    EXPECT_NE(u->advice->text.find("«зелёный»"), std::string::npos);
}

// Answers are weighed by their chance: half right between two vases is a guess and shows as such,
// all right among four frames as well known; the plain count stays beside it.
TEST(ParentCorner, AGuessIsNotShownAsKnowing) {
    test::GameRuntime rt;
    {
        // The braces end this record's life before the scene opens the same file.
        ProgressRecord r(rt.dataDir + "/" + ProgressRecord::kFile);
        // Even values of i are right, so 3 of 6 with a chance of 0.5: no better than guessing,
        // shown as 0%. Blue's 6 of 6 stays 100% whatever its chance, and the "из 6" still gives
        // the plain count.
        for (int i = 0; i < 6; ++i) r.add(MyColors::Krasni, i % 2 == 0, 2, kDay + i, 0.5f, "Ptici");
        for (int i = 0; i < 6; ++i) r.add(MyColors::Sini, true, 2, kDay + i, 0.25f, "Predmeti");
    }
    ASSERT_TRUE(rt->scenes().loadNow("ParentCorner")) << rt->scenes().lastError();
    rt.frames(2);
    auto* u = Objects::find("/ParentCorner")->get<ParentCorner>();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->order[0], MyColors::Krasni);
    EXPECT_EQ(u->figureLines[0]->text, "найти — · разложить 0% из 6");
    EXPECT_FALSE(u->sortingBars[0]->node()->liveSelf()) << "no bar for guessing";
    EXPECT_EQ(u->order[1], MyColors::Sini);
    EXPECT_EQ(u->figureLines[1]->text, "найти 100% из 6 · разложить —");
    EXPECT_NE(u->advice->text.find("«красный»"), std::string::npos);
}

TEST(ParentCorner, MainOpensItOnlyThroughTheKeypadGateAndCloseAndBackReturn) {
    test::GameRuntime rt;
    ASSERT_TRUE(rt->scenes().loadNow("Main"));
    rt.frames(2);
    Node* button = Objects::find("/CornerButton");
    ASSERT_NE(button, nullptr);
    button->get<CornerButton>()->OpenCorner();
    ParentalControl* gate = ParentalControl::instance();
    ASSERT_NE(gate, nullptr);
    // The gate remembers who asked, and this button is the one to be told when the sum is solved.
    EXPECT_EQ(gate->targetObject.get(), button);
    ASSERT_NE(ParentControl::instance(), nullptr);
    EXPECT_FALSE(ParentControl::instance()->okoshko->liveSelf()) << "not the three-answer gate";
    rt.run(1.0f);
    EXPECT_EQ(Scenes::activeName(), "Main") << "the gate stands first";
    // A wrong sum keeps the corner shut and asks again.
    const int wrong = gate->verniOtvet == 99 ? 98 : gate->verniOtvet + 1;
    // The wrong sum is one above the right one, except that 99 becomes 98 to stay within two
    // digits. The keys are pressed from the leading digit on, with ch - '0' turning each character
    // into its number.
    for (char ch : std::to_string(wrong)) gate->NajaliKnopku(ch - '0');
    rt.run(1.0f);
    EXPECT_EQ(Scenes::activeName(), "Main");
    EXPECT_EQ(gate->otvet->text, "?");
    // verniOtvet is read again here, because after a wrong answer the gate asks anew and the
    // earlier sum may no longer hold.
    for (char ch : std::to_string(gate->verniOtvet)) gate->NajaliKnopku(ch - '0');
    rt.run(3.0f);
    ASSERT_EQ(Scenes::activeName(), "ParentCorner");

    rt.pressBack();
    rt.run(3.0f);
    EXPECT_EQ(Scenes::activeName(), "Main");
}

// The reset asks first: "Отмена" keeps every answer, "Сбросить" empties the record and the rows.
TEST(ParentCorner, ResetEmptiesTheRecordOnlyAfterItsConfirmation) {
    test::GameRuntime rt;
    record(rt.dataDir, MyColors::Krasni, 3, 6);
    ASSERT_TRUE(rt->scenes().loadNow("ParentCorner")) << rt->scenes().lastError();
    rt.frames(2);
    auto* u = Objects::find("/ParentCorner")->get<ParentCorner>();
    const std::string path = rt.dataDir + "/" + ProgressRecord::kFile;
    // The order matters: both refusals must run while there are still six answers to lose, and the
    // confirmation comes last because it empties the record.
    for (const char* answer : {"negative", "cancel", "positive"}) {
        u->AskReset();
        ASSERT_NE(rt.device().openDialog(), nullptr);
        EXPECT_EQ(rt.device().openDialog()->title, "Сбросить успехи?");
        ASSERT_TRUE(rt.device().answerDialog(answer));
        rt.frames(2);
        const bool wasReset = std::string(answer) == "positive";
        // A fresh ProgressRecord reads the file again, so this checks what is stored; the next
        // line checks the counts the open page holds, which must follow without a reload.
        EXPECT_EQ(ProgressRecord(path).lastAnswers(MyColors::Krasni).size(), wasReset ? 0u : 6u) << answer;
        EXPECT_EQ(u->answers[static_cast<std::size_t>(toIndex(MyColors::Krasni))], wasReset ? 0 : 6) << answer;
    }
}

// The settings page through real taps: the levels step, are stored and heard at once (the sample
// of its own row, at the new level), and the tap-to-pick switch writes its preference.
TEST(ParentCorner, SettingsPageStepsTheLevelsAndSwitchesTapToPick) {
    test::GameRuntime rt;
    ASSERT_TRUE(rt->scenes().loadNow("ParentCorner")) << rt->scenes().lastError();
    rt.frames(2);
    Node* nastroiki = Objects::find("/StranicaNastroek");
    ASSERT_NE(nastroiki, nullptr);
    EXPECT_FALSE(nastroiki->liveSelf()) << "the figures come first";
    // Each call plays a small scenario with one tap and 0.1 s for the page to react. A failed
    // ASSERT in here leaves only the lambda, so the test goes on to its later checks.
    auto tap = [&](const std::string& sel) {
        ScenarioRunner runner(*rt);
        std::istringstream in("tap " + sel + "\nwait 0.1\n");
        ASSERT_TRUE(runner.run(in, sel)) << runner.error();
    };
    tap("/StranicaUspehov/KnopkaNastroiki");
    ASSERT_TRUE(nastroiki->liveInTree());
    EXPECT_FALSE(Objects::find("/StranicaUspehov")->liveSelf());

    auto* voice = Objects::find("/StranicaNastroek/Golos")->get<VolumeRow>();
    ASSERT_EQ(voice->level, 5) << "full until set";
    // Five levels of 20% each: three steps down from 5 leave 2, and 2/5 is the 0.4 expected below.
    for (int i = 0; i < 3; ++i) tap("/StranicaNastroek/Golos/Tishe");
    EXPECT_EQ(voice->level, 2);
    EXPECT_FLOAT_EQ(Audio::masterVolume(SoundKind::Voice), 0.4f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("volumeVoice"), 0.4f);
    EXPECT_EQ(voice->value->text, "40 %");
    // At level 2 the marks with index 0 and 1 are lit, so index 2 is the first dark one.
    EXPECT_EQ(voice->steps[1]->color, voice->onColour);
    EXPECT_EQ(voice->steps[2]->color, voice->offColour);
    SoundPlayer* sample = voice->sample.get();
    ASSERT_TRUE(sample && sample->isPlaying()) << "the new level is heard";
    ASSERT_EQ(sample->voices().size(), 1u);
    // The master level multiplies the player's own volume rather than replacing it.
    EXPECT_FLOAT_EQ(sample->voices()[0].level, sample->volume * 0.4f);

    auto* music = Objects::find("/StranicaNastroek/Muzika")->get<VolumeRow>();
    // Two taps more than there are levels, to press against the lower end. The single step up
    // afterwards must give 0.2, which it wouldn't if the level had gone on counting below zero.
    for (int i = 0; i < 7; ++i) tap("/StranicaNastroek/Muzika/Tishe");
    EXPECT_EQ(music->value->text, "выкл") << "stops at off";
    EXPECT_EQ(Audio::masterVolume(SoundKind::Music), 0.f);
    tap("/StranicaNastroek/Muzika/Gromche");
    EXPECT_FLOAT_EQ(Audio::masterVolume(SoundKind::Music), 0.2f);
    tap("/StranicaNastroek/Zvuki/Gromche");
    EXPECT_EQ(Audio::masterVolume(SoundKind::Effects), 1.f) << "stops at full";

    auto* tapPick = Objects::find("/StranicaNastroek/Kasanie")->get<TapPickSwitch>();
    EXPECT_TRUE(tapPick->on);
    tap("/StranicaNastroek/Kasanie/Pereklyuchatel");
    EXPECT_FALSE(tapPick->on);
    // The default passed is the opposite of the expected value, here and after the second tap, so
    // a preference that was never written fails the check.
    EXPECT_EQ(Prefs::getInt("tapPickOn", 1), 0);
    EXPECT_EQ(tapPick->label->text, "Выключено");
    EXPECT_LT(tapPick->knob->transform().localPosition().x, 0.f) << "the knob went left";
    tap("/StranicaNastroek/Kasanie/Pereklyuchatel");
    EXPECT_EQ(Prefs::getInt("tapPickOn", 0), 1);

    tap("/StranicaNastroek/KnopkaUspehi");
    EXPECT_TRUE(Objects::find("/StranicaUspehov")->liveInTree());
    EXPECT_FALSE(nastroiki->liveSelf());
}

}  // namespace

// This week against the last, all colours together: a week of too few answers compares nothing,
// five points either way is the same week.
TEST(ParentCorner, TrendSaysHowThisWeekWentAgainstTheLast) {
    // The last two numbers of a tally are the answers and the right ones among them: {0, 8, 6} is
    // 75% and {0, 10, 6} is 60%. The third case, 65% against 60%, sits exactly on the five-point
    // limit and still counts as the same.
    const struct {
        WeekTally now, before;
        const char* says;
    } cases[] = {
        {{0, 8, 6}, {0, 10, 6}, "Эта неделя: лучше, чем неделю назад (75% против 60%)"},
        {{0, 10, 5}, {0, 8, 6}, "Эта неделя: хуже, чем неделю назад (50% против 75%)"},
        {{0, 20, 13}, {0, 10, 6}, "Эта неделя: так же, как неделю назад (65% против 60%)"},
        {{0, 2, 2}, {0, 10, 6}, "Сравнить недели пока нельзя: нужно больше ответов на этой и прошлой неделе."},
        {{0, 10, 6}, {0, 0, 0}, "Сравнить недели пока нельзя: нужно больше ответов на этой и прошлой неделе."},
    };
    for (const auto& c : cases) EXPECT_EQ(ParentCorner::trendText(c.now, c.before), c.says);
}

// Each row's eight weeks: a bar as high as the week's share, an empty box for a week of too few.
TEST(ParentCorner, WeeklyBarsShowEachWeekAndLeaveThinWeeksEmpty) {
    test::GameRuntime rt;
    // The real answers' weeks are counted back from the current time, so this test takes the
    // runtime's clock instead of the fixed day.
    const std::int64_t now = Platform::clock().nowLocal();
    {
        ProgressRecord r(rt.dataDir + "/" + ProgressRecord::kFile);
        // One right of four at a chance of 0.25 must still draw a bar of 0.25: weekly bars show
        // the plain share, unlike the row's figures, which weigh the chance.
        for (int i = 0; i < 4; ++i) r.add(MyColors::Krasni, i < 1, 2, now - 14 * 86400, 0.25f, "Shariki");
        for (int i = 0; i < 2; ++i) r.add(MyColors::Krasni, true, 2, now - 7 * 86400, 0.25f, "Shariki");
        for (int i = 0; i < 4; ++i) r.add(MyColors::Krasni, true, 2, now, 0.25f, "Shariki");
    }
    ASSERT_TRUE(rt->scenes().loadNow("ParentCorner")) << rt->scenes().lastError();
    rt.frames(2);
    auto* u = Objects::find("/ParentCorner")->get<ParentCorner>();
    ASSERT_NE(u, nullptr);
    // The row is looked up, since its place depends on the ranking and not on the palette.
    const auto row =
        static_cast<std::size_t>(std::find(u->order.begin(), u->order.end(), MyColors::Krasni) - u->order.begin());
    // weekBars and weekBoxes are flat, kWeeks entries for each row with the oldest week first. So
    // at + 7 is this week, at + 6 the week before, at + 5 two weeks back and at the oldest shown.
    const std::size_t w = ProgressRecord::kWeeks, at = row * w;
    ASSERT_GE(u->weekBars.size(), at + w);
    EXPECT_TRUE(u->weekBars[at + 7]->node()->liveSelf()) << "this week";
    EXPECT_NEAR(u->weekBars[at + 7]->transform().localScale().y, 1.f, 1e-4f);
    EXPECT_FALSE(u->weekBoxes[at + 7]->node()->liveSelf());
    EXPECT_FALSE(u->weekBars[at + 6]->node()->liveSelf()) << "two answers say nothing";
    EXPECT_TRUE(u->weekBoxes[at + 6]->node()->liveSelf());
    EXPECT_NEAR(u->weekBars[at + 5]->transform().localScale().y, 0.25f, 1e-4f);
    EXPECT_TRUE(u->weekBoxes[at]->node()->liveSelf()) << "a week of none is empty, not none right";
    EXPECT_EQ(u->trend->text, "Сравнить недели пока нельзя: нужно больше ответов на этой и прошлой неделе.");
}
