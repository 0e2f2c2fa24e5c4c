#include <gtest/gtest.h>

#include "platform/Api.h"
#include "platform/time/Scheduler.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// Outlives the single test, so SetUp clears it.
std::vector<std::string> g_events;

class Steps : public Script {
public:
    int counter = 0;
    void update() override { g_events.push_back("update"); }
    Sequence Waits(float s) {
        g_events.push_back("begin " + std::to_string(Time::now()));
        co_await wait(s);
        g_events.push_back("after " + std::to_string(Time::now()));
    }
    Sequence Counting() {
        for (;;) {
            ++counter;
            co_await nextFrame();
        }
    }
    Sequence Child() {
        g_events.push_back("child start");
        co_await wait(0.1f);
        g_events.push_back("child end");
    }
    Sequence Parent() {
        g_events.push_back("parent start");
        co_await Child();
        g_events.push_back("parent end");
    }
    Sequence FrameEnd() {
        co_await frameEnd();
        g_events.push_back("end of frame");
    }
    void Mark() { g_events.push_back("invoked"); }
    static void reflect(TypeBuilder<Steps>& t) {
        t.field("counter", &Steps::counter);
        t.method("Waits", &Steps::Waits).method("Counting", &Steps::Counting).method("Mark", &Steps::Mark);
    }
};

struct SequenceTest : ::testing::Test {
    void SetUp() override {
        Registry::instance().add<Steps>("Steps");
        g_events.clear();
        obj = Objects::create("S");
        s = obj->add<Steps>();
    }
    test::TestRuntime rt;
    Node* obj = nullptr;
    Steps* s = nullptr;
};

TEST_F(SequenceTest, WaitResumesOnFirstFrameAtOrAfterDue) {
    const float dt = 0.1f;
    s->startSequence(s->Waits(0.25f));  // started at t = 0
    ASSERT_EQ(g_events.size(), 1u) << "a sequence runs at once up to its first wait";
    // These frames land at 0.1 and 0.2, both short of 0.25.
    for (int i = 0; i < 2; ++i) rt->frame(dt);
    EXPECT_EQ(g_events.back(), "update") << "not yet at t = 0.2";
    rt->frame(dt);  // t = 0.3, the first frame at or after 0.25
    EXPECT_EQ(g_events.back(), "after 0.300000");
}

TEST_F(SequenceTest, FrameOrderUpdateThenSequencesThenInvokeThenEndOfFrame) {
    rt->frame(0.1f);
    g_events.clear();
    s->startSequence(s->Waits(0.05f));
    s->callLater("Mark", 0.05f);
    s->startSequence(s->FrameEnd());
    g_events.clear();
    rt->frame(0.1f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"update", "after 0.200000", "invoked", "end of frame"}));
}

TEST_F(SequenceTest, StopByNameEndsExactlyTheNamedSequence) {
    Steps* other = Objects::create("T")->add<Steps>();
    s->startSequence("Counting");
    // Runs the same method under another name, which shows that stopping goes by the name given at
    // the start and not by the method.
    auto keep = s->startSequence(s->Counting(), "Other");
    other->startSequence("Counting");
    rt.run(0.1f);
    int before = s->counter, otherBefore = other->counter;
    s->stopSequence(std::string_view("Counting"));
    rt.run(0.1f);
    EXPECT_GT(s->counter, before) << "the sequence started under another name goes on";
    EXPECT_GT(other->counter, otherBefore) << "another script's sequence of the same name goes on";
    // The handle from startSequence stops the remaining sequence without using its name.
    s->stopSequence(keep);
    int stopped = s->counter;
    rt.run(0.1f);
    EXPECT_EQ(s->counter, stopped);
}

TEST_F(SequenceTest, AwaitingAnotherSequenceAndEndingWithTheObject) {
    s->startSequence(s->Parent());
    // Parent and Child both run up to the first wait inside startSequence, before any frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"parent start", "child start"}));
    rt.run(0.2f);
    std::vector<std::string> story;
    for (auto& e : g_events)
        if (e != "update") story.push_back(e);
    EXPECT_EQ(story, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));

    s->startSequence("Counting");
    rt.run(0.05f);
    Objects::destroy(obj);
    // destroy takes effect at the end of a frame, so one must pass before the count is read.
    rt->frame(1.f / 60);
    EXPECT_EQ(rt->sequences().count(), 0u) << "sequences end with their object";
}

TEST_F(SequenceTest, ScheduledCallsCancelByNameAndEndWithTheObject) {
    s->callLater("Mark", 0.5f);
    s->callLater("Mark", 0.7f);
    EXPECT_TRUE(s->callPending("Mark"));
    rt.run(0.55f);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "invoked"), 1);
    s->cancelCalls("Mark");
    rt.run(0.5f);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "invoked"), 1);
    s->callLater("Mark", 0.1f);
    s->callLater("NoSuchMethod", 0.1f);  // a missing method is silently nothing
    Objects::destroy(obj);
    rt.run(0.3f);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "invoked"), 1);
}

}  // namespace
