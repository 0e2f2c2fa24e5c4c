/*
 * Drives the two-digit sum gate directly, without loading a scene. The fixture builds the node
 * tree, wires the gate's fields by hand and runs one frame before any test body. Tests then ask a
 * question, press digits, advance the runtime's time and read the result from the gate's fields
 * and the shared list of recorded calls.
 */
#include "menus/ParentalControl.h"

#include <gtest/gtest.h>

#include <random>

#include "menus/ParentStage.h"

using namespace raduga;

namespace {

// The keypad gate built by hand: no scene of the game carries one.
struct Keypad : ::testing::Test {
    test::ParentStage rt;
    ParentalControl* gate = nullptr;
    Text* text(Node* parent, const char* name) {
        Node* o = Objects::create(name, parent);
        return o->add<Text>();
    }
    void SetUp() override {
        Node* root = Objects::create("Keypad");
        root->add<SoundPlayer>();
        gate = root->add<ParentalControl>();
        Node* backdrop = Objects::create("Fon", root);
        Node* window = Objects::create("Okno", root);
        backdrop->setLive(false);
        // Hidden from the start, so a live window later proves that Pokazat opened it.
        window->setLive(false);
        gate->fon = backdrop;
        gate->okno = window;
        gate->vopros1 = text(window, "A");
        gate->vopros2 = text(window, "B");
        gate->otvet = text(window, "Otvet");
        for (int i = 0; i < 10; ++i) gate->knopki.push_back(Objects::create("Key" + std::to_string(i), window));
        rt.frames(1);
        ASSERT_EQ(ParentalControl::instance(), gate);
    }
    /// Types the digits of n.
    void type(int n) {
        // Digits go in reading order: 17 is pressed as 1, then 7. Only non-negative numbers work,
        // since a minus sign would become key -3.
        for (char ch : std::to_string(n)) gate->NajaliKnopku(ch - '0');
    }
};

}  // namespace

TEST_F(Keypad, QuestionsAreTwoDigitSums) {
    for (int n = 0; n < 2000; ++n) {
        gate->NoviVopros();
        int a = std::stoi(gate->vopros1->text), b = std::stoi(gate->vopros2->text);
        ASSERT_EQ(gate->verniOtvet, a + b);
        ASSERT_GE(a, 2);
        ASSERT_LT(a, 18);
        // Exactly one operand has two digits, which gives the bounds below: the least sum is 2 +
        // 10 = 12.
        if (a <= 9)
            ASSERT_GE(b, 10);
        else
            ASSERT_LT(b, 10);
        ASSERT_GE(gate->verniOtvet, 12);
        ASSERT_LE(gate->verniOtvet, 26);
        ASSERT_EQ(gate->otvet->text, "?");
        ASSERT_EQ(gate->pervayaCifra, -1);
    }
}

// Whatever the first digit, it only waits for the second; the second always judges.
TEST_F(Keypad, FirstDigitNeverJudgesSecondAlways) {
    gate->Pokazat(rt.asker);
    for (int digit = 0; digit <= 9; ++digit) {
        gate->NoviVopros();
        gate->NajaliKnopku(digit);
        EXPECT_FALSE(gate->ujeNajali) << digit;
        EXPECT_EQ(gate->otvet->text, std::to_string(digit));
        EXPECT_EQ(gate->otvet->color, Color::white());
        // Tries 03, 14, 25, up to 92. Only 14 and 25 lie within the 12 to 26 range, so most rounds
        // are sure to be wrong.
        gate->NajaliKnopku((digit + 3) % 10);
        EXPECT_TRUE(gate->ujeNajali) << "judged";
        bool right = digit * 10 + (digit + 3) % 10 == gate->verniOtvet;
        EXPECT_EQ(gate->otvet->color, right ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1));
        gate->NajaliKnopku(1);
        EXPECT_EQ(gate->otvet->text, std::to_string(digit * 10 + (digit + 3) % 10)) << "a third key is ignored";
        // A right sum leads to a recorded call, so the empty-list check after the loop holds only
        // when every round was wrong.
        if (right) return;
        rt.run(0.75f);
        EXPECT_FALSE(gate->ujeNajali) << "a new question after a wrong sum";
        EXPECT_EQ(gate->otvet->text, "?");
    }
    EXPECT_TRUE(test::CallRecorder::calls.empty());
}

TEST_F(Keypad, RightSumCallsProshliProverkuAndCloses) {
    gate->Pokazat(rt.asker);
    EXPECT_TRUE(gate->okno->liveSelf());
    rt.run(0.7f);
    type(gate->verniOtvet);
    EXPECT_EQ(gate->otvet->color, Color(0, 1, 0, 1));
    // Brackets the delay: no call 0.45 after the second digit, one call by 0.55, and everything
    // hidden by 1.1.
    rt.run(0.45f);
    EXPECT_TRUE(test::CallRecorder::calls.empty());
    rt.run(0.1f);
    EXPECT_EQ(test::CallRecorder::calls, std::vector<std::string>{"ProshliProverku"});
    rt.run(0.55f);
    EXPECT_FALSE(gate->okno->liveSelf());
    EXPECT_FALSE(gate->fon->liveSelf());
}

// A child pressing keys at random: two digits a try, 1,000 tries. Each try is one of a hundred
// two-digit answers, so about ten pass; the three-answer gate lets one try in three through.
TEST_F(Keypad, RandomPressesRarelyPass) {
    std::mt19937 presser(20270103);
    std::uniform_int_distribution<int> digit(0, 9);
    int passed = 0;
    for (int n = 0; n < 1000; ++n) {
        if (!gate->okno->liveSelf()) gate->Pokazat(rt.asker);
        gate->NajaliKnopku(digit(presser));
        gate->NajaliKnopku(digit(presser));
        rt.run(1.1f, 0.1f);
        // Calls accumulate over the tries, so the size is already the running total.
        passed = static_cast<int>(test::CallRecorder::calls.size());
    }
    // Twice the expected ten leaves room for chance, yet stays far below the roughly 333 of a
    // one-in-three gate.
    EXPECT_LE(passed, 20) << "random presses passed " << passed << " times in 1000";
    RecordProperty("passed", passed);
}
