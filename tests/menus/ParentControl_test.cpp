/*
 * Drives a three-button arithmetic gate, spawned from its template on a bare stage, and checks its
 * questions, its press sequence, its closing and how it blocks drops. The Gate fixture places the
 * node, takes the live instance and reads its labels and numbers back as text. Some tests call
 * NoviVopros directly to sample many random questions; others open the gate for an asker and step
 * time with rt.run, so what they expect depends on the seconds since the last press. Calls to the
 * asker and received drops land in static recorders, which the stage's constructor resets, so each
 * test starts with both empty.
 */
#include "menus/ParentControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "menus/ParentStage.h"

using namespace raduga;

namespace {

struct Gate : ::testing::Test {
    test::ParentStage rt;
    ParentControl* gate = nullptr;
    void SetUp() override {
        // place runs one frame after spawning, so the gate has started before instance() is asked
        // for it.
        ASSERT_TRUE(rt.place("ParentControl"));
        gate = ParentControl::instance();
        ASSERT_TRUE(gate);
    }
    std::string label(int i) { return gate->massivOtvetov[static_cast<std::size_t>(i)]->text; }
    std::string question() { return gate->voprosText->text; }
    Node* button(int i) { return gate->massivKnopok[static_cast<std::size_t>(i)].get(); }
    // Steps to the next index and wraps, so it can't hit the right button: right 2 gives 0, right
    // 0 gives 1.
    int wrongButton() { return (gate->pravilnayaKnopka + 1) % 3; }
    // The sign follows from the answer alone, as answers below 5 are subtractions: 7 and 4 with
    // answer 3 give "7-4", 3 and 4 with answer 7 give "3+4". Take the result before the gate asks
    // anew, since it reads the current numbers.
    std::string expression() {
        return std::to_string(gate->chislo1) + (gate->otvet < 5 ? "-" : "+") + std::to_string(gate->chislo2);
    }
    /// The gate open and its window grown, for the asking object.
    void open() {
        // 0.8 s outlasts the opening, which the first test finds complete after 0.75 s.
        gate->PokazatParentControl(rt.asker);
        rt.run(0.8f);
    }
};

}  // namespace

TEST_F(Gate, StartsHiddenSmallAndTurned) {
    Node* w = gate->okoshko.get();
    EXPECT_FALSE(w->liveSelf());
    EXPECT_FALSE(gate->fon->liveSelf());
    EXPECT_EQ(w->transform().localScale(), Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(w->transform().localRotationZ(), 90.f);
    gate->PokazatParentControl(rt.asker);
    EXPECT_TRUE(w->liveSelf());
    EXPECT_TRUE(gate->fon->liveSelf());
    rt.run(0.75f);
    EXPECT_NEAR(w->transform().localScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(w->transform().localRotationZ(), 0.f, 1e-3f);
}

// Every answer from 2 to 9, with the numbers each may be built from: additions from 5 up,
// subtractions from a first number of 6 to 9 below.
TEST_F(Gate, QuestionsCoverEveryAnswerWithTheirOwnNumbers) {
    struct Row {
        int answer;
        char sign;
        std::set<int> first;
    };
    // In additions the first number runs from 2 to one below the answer, so the second is at least
    // 1: answer 5 allows 2+3, 3+2 and 4+1. Subtractions start from 6 to 9 whatever the answer,
    // from 6-4 to 9-2.
    const Row table[] = {{2, '-', {6, 7, 8, 9}},       {3, '-', {6, 7, 8, 9}},         {4, '-', {6, 7, 8, 9}},
                         {5, '+', {2, 3, 4}},          {6, '+', {2, 3, 4, 5}},         {7, '+', {2, 3, 4, 5, 6}},
                         {8, '+', {2, 3, 4, 5, 6, 7}}, {9, '+', {2, 3, 4, 5, 6, 7, 8}}};
    std::map<int, std::set<int>> seen;
    // The set comparison below fails if even one of the 37 allowed pairs is never drawn, hence the
    // many rounds.
    for (int n = 0; n < 4000; ++n) {
        gate->NoviVopros();
        int o = gate->otvet;
        ASSERT_GE(o, 2);
        ASSERT_LE(o, 9);
        bool plus = o >= 5;
        ASSERT_EQ(plus ? gate->chislo1 + gate->chislo2 : gate->chislo1 - gate->chislo2, o);
        ASSERT_EQ(question(), expression() + "=<#FFCB31FF>?</color>");
        seen[o].insert(gate->chislo1);
    }
    for (const Row& r : table) {
        EXPECT_EQ(seen[r.answer], r.first) << "answer " << r.answer << " (" << r.sign << ")";
        // The smallest allowed first number; for answer 2 it is 6, the second becomes 4 and the
        // expected line starts "6-4=".
        int a = *r.first.begin();
        gate->otvet = r.answer;
        gate->chislo1 = a;
        gate->chislo2 = r.sign == '+' ? r.answer - a : a - r.answer;
        EXPECT_EQ(ParentControl::fillQuestion(gate->voprosFormat, a, std::string(1, r.sign), gate->chislo2),
                  std::to_string(a) + r.sign + std::to_string(gate->chislo2) + "=<#FFCB31FF>?</color>");
    }
}

TEST_F(Gate, WrongLabelsNeverShowTheAnswerNorEachOther) {
    std::set<int> rightPlaces;
    for (int n = 0; n < 2000; ++n) {
        gate->NoviVopros();
        rightPlaces.insert(gate->pravilnayaKnopka);
        ASSERT_EQ(label(gate->pravilnayaKnopka), std::to_string(gate->otvet));
        std::vector<int> wrong;
        for (int i = 0; i < 3; ++i)
            if (i != gate->pravilnayaKnopka) wrong.push_back(std::stoi(label(i)));
        ASSERT_EQ(wrong.size(), 2u);
        for (int w : wrong) {
            ASSERT_NE(w, gate->otvet) << "question " << n;
            // A wrong label may be 1 although no right answer is, because labels come from the
            // pool of 1 to 9.
            ASSERT_GE(w, 1);
            ASSERT_LE(w, 9);
        }
        ASSERT_NE(wrong[0], wrong[1]) << "question " << n;
    }
    EXPECT_EQ(rightPlaces, (std::set<int>{0, 1, 2})) << "the right answer sits on every button";
}

TEST_F(Gate, ShuffleMovesEveryValueAndKeepsThePool) {
    for (int n = 0; n < 500; ++n) {
        // A copy, not a reference: NoviVopros changes the pool itself, and a reference would
        // compare it with itself.
        std::vector<int> before = gate->massivVariantov;
        gate->NoviVopros();
        const std::vector<int>& after = gate->massivVariantov;
        ASSERT_EQ(after.size(), 9u);
        // Stricter than a plain shuffle: no value may stay at its own index, in any of the 500
        // rounds.
        for (std::size_t i = 0; i < after.size(); ++i) ASSERT_NE(after[i], before[i]) << "position " << i;
        std::vector<int> sorted = after;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
}

TEST_F(Gate, RightAnswerShowsGreenCallsTheAskerByNameAndCloses) {
    open();
    int right = gate->pravilnayaKnopka;
    std::string p = expression(), answer = std::to_string(gate->otvet);
    // Times count from this press: plain text at 0.45 s, green at 0.55 s, the asker called by 1.15
    // s, everything hidden by 1.9 s.
    gate->AnimButton(right);
    EXPECT_EQ(question(), p + "=" + answer) << "the pressed label, no colour";
    rt.run(0.45f);
    EXPECT_EQ(question(), p + "=" + answer);
    rt.run(0.1f);
    EXPECT_EQ(question(), p + "=<#8BC53FFF>" + answer + "</color>");
    EXPECT_TRUE(test::CallRecorder::calls.empty());
    rt.run(0.6f);
    EXPECT_EQ(test::CallRecorder::calls, std::vector<std::string>{"ProshliControl"});
    EXPECT_TRUE(gate->ujeNajali) << "stays set until the gate opens again";
    rt.run(0.75f);
    EXPECT_FALSE(gate->okoshko->liveSelf());
    EXPECT_FALSE(gate->fon->liveSelf());
    EXPECT_NEAR(gate->okoshko->transform().localRotationZ(), 90.f, 1e-3f);
}

TEST_F(Gate, AnAskerWithoutTheMethodJustSeesTheGateClose) {
    Node* mute = Objects::create("Mute");
    gate->PokazatParentControl(mute);
    rt.run(0.8f);
    gate->AnimButton(gate->pravilnayaKnopka);
    // 1.2 s covers the press sequence and 0.75 s the closing after it.
    rt.run(1.2f + 0.75f);
    EXPECT_TRUE(test::CallRecorder::calls.empty());
    EXPECT_FALSE(gate->okoshko->liveSelf());
}

// During the 1.1 s of a press every other press is ignored, on any button: a right answer pressed
// after a wrong one never gets through.
TEST_F(Gate, PressesDuringThePressSequenceAreIgnored) {
    // One moment before the colour appears at 0.5 s, one after it, and one just before the
    // sequence ends at 1.1 s.
    for (float later : {0.05f, 0.55f, 1.05f}) {
        open();
        int wrong = wrongButton(), right = gate->pravilnayaKnopka;
        std::string p = expression(), wrongLabel = label(wrong);
        gate->AnimButton(wrong);
        rt.run(later);
        gate->AnimButton(right);
        gate->AnimButton(wrong);
        if (later < 0.5f) {
            EXPECT_EQ(question(), p + "=" + wrongLabel) << later;
        } else if (later < 1.1f) {
            EXPECT_EQ(question(), p + "=<color=red>" + wrongLabel + "</color>") << later;
        }
        // Long enough for the wrong press to run out and the gate to accept presses again, so the
        // next round starts unlocked.
        rt.run(2.0f);
        EXPECT_TRUE(test::CallRecorder::calls.empty()) << "press at " << later << " s";
        EXPECT_TRUE(gate->okoshko->liveSelf());
    }
}

TEST_F(Gate, AfterAWrongAnswerPressesCountAgain08SecondsAfterTheRed) {
    open();
    Node* b0 = button(0);
    // The red comes 0.5 s after this press, so the first wait ends 0.05 s after the red, and the
    // next, at 1.15 s, 0.65 s after it.
    gate->AnimButton(wrongButton());
    rt.run(0.55f);
    ASSERT_NE(question().find("<color=red>"), std::string::npos);
    rt.run(0.6f);  // 0.65 s after the red: the line and the buttons flatten
    EXPECT_FLOAT_EQ(b0->transform().localScale().y, 1.f) << "the buttons flatten sideways only";
    EXPECT_LT(b0->transform().localScale().x, 1.f);
    EXPECT_LT(gate->voprosText->node()->transform().localScale().y, 1.f);
    rt.run(0.1f);  // 0.75 s after the red: a new question, presses still ignored
    // Read only now, after the question has changed; the same question must survive the ignored
    // press and be answered by the one that counts.
    std::string fresh = expression() + "=<#FFCB31FF>?</color>";
    EXPECT_EQ(question(), fresh);
    gate->AnimButton(gate->pravilnayaKnopka);
    EXPECT_EQ(question(), fresh) << "ignored";
    rt.run(0.1f);  // 0.85 s after the red
    EXPECT_FALSE(gate->ujeNajali);
    EXPECT_EQ(b0->transform().localScale(), Vec3(1, 1, 1));
    gate->AnimButton(gate->pravilnayaKnopka);
    EXPECT_NE(question(), fresh) << "taken";
    rt.run(1.2f);
    EXPECT_EQ(test::CallRecorder::calls, std::vector<std::string>{"ProshliControl"});
}

TEST_F(Gate, CloseButtonHidesTheGateAndASecondGateRemovesItself) {
    open();
    rt.tap(gate->okoshko->find("Zakrit"));
    rt.run(0.75f);
    EXPECT_FALSE(gate->okoshko->liveSelf());
    EXPECT_FALSE(gate->fon->liveSelf());
    // The second gate may already be destroyed when place returns, so its pointer is never
    // followed.
    Node* second = rt.place("ParentControl");
    rt.frames(1);
    EXPECT_EQ(ParentControl::instance(), gate);
    EXPECT_EQ(rt.count("ParentControl"), 1u);
    (void)second;
}

// A drag begun before the gate opened and let go over it does not drop onto what lies behind.
TEST_F(Gate, TheBackgroundTakesDrops) {
    // The round without the gate proves that this drag does reach the receiver; otherwise zero
    // drops behind the gate would prove nothing.
    for (bool withGate : {false, true}) {
        test::DropRecorder::drops = 0;
        Node* receiver = Objects::create("Receiver");
        receiver->add<BoxShape>()->size = {4, 4};
        receiver->add<test::DropRecorder>();
        Node* piece = Objects::create("Piece");
        piece->transform().setPosition({5, 0, 0});
        piece->add<CircleShape>()->radius = 0.8f;
        piece->add<test::DraggablePiece>();
        rt.frames(1);
        Camera* cam = Camera::main();
        ASSERT_TRUE(cam);
        Vec2 from = cam->worldToScreen({5, 0, 0}), to = cam->worldToScreen({0, 0, 0});
        rt->input().queue({InputEvent::Kind::Press, 0, from});
        rt.frames(1);
        // This move starts the drag while nothing covers the stage; the gate opens only
        // afterwards.
        rt->input().queue({InputEvent::Kind::Move, 0, from + Vec2(-40, 0)});
        rt.frames(1);
        if (withGate) open();
        rt->input().queue({InputEvent::Kind::Move, 0, to});
        rt.frames(1);
        rt->input().queue({InputEvent::Kind::Release, 0, to});
        rt.frames(1);
        EXPECT_EQ(test::DropRecorder::drops, withGate ? 0 : 1) << (withGate ? "behind the gate" : "no gate");
        // Removed at once, so the next round doesn't find two receivers lying under the same
        // point.
        Objects::destroyNow(receiver);
        Objects::destroyNow(piece);
        gate->SkritFon();
    }
}
