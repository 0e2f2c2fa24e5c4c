/*
 * Checks a menu that scrolls by a target value k between 0 and 1. The buttons move k by one step
 * and the scrollbar follows it; a drag works the other way, taking k from the scrollbar and
 * letting it settle on the nearest element. ButtonClicked tells the two modes apart.
 */
#include "menus/MySliderMenu.h"

#include <gtest/gtest.h>

#include "support/FrameFixture.h"

using namespace raduga;

namespace {
struct ScrollMenu : ::testing::Test {
    test::GameRuntime rt;
    MySliderMenu* m = nullptr;
    Scrollbar* bar = nullptr;
    std::vector<Node*> items;
    // The holder stays off until the scrollbar and all items are assigned, and the frame at the
    // end lets the menu work out its steps from them.
    void make(int n) {
        Node* holder = Objects::create("Holder");
        holder->setLive(false);  // wired before it wakes
        Node* view = Objects::create("View", holder);
        bar = view->add<Scrollbar>();
        m = view->add<MySliderMenu>();
        m->HorizontalScrollBar = bar;
        for (int i = 0; i < n; ++i) {
            items.push_back(Objects::create("Item" + std::to_string(i), holder));
            m->LevelThumbnails.push_back(items.back());
        }
        holder->setLive(true);
        rt->frame(0.02f);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) rt->frame(0.02f);  // one physics step each
    }
};
}  // namespace

TEST_F(ScrollMenu, FiveElementsStepByAQuarterAndStopAtTheEnds) {
    make(5);
    // Five elements have four gaps between them, so a step is 1/4.
    EXPECT_FLOAT_EQ(m->ScrollSteps, 0.25f);
    m->NextButton();
    EXPECT_FLOAT_EQ(m->k, 0.25f);
    EXPECT_TRUE(m->ButtonClicked);
    m->k = 1;
    m->NextButton();
    EXPECT_FLOAT_EQ(m->k, 1.f);
    m->k = 0;
    m->PreviousButton();
    EXPECT_FLOAT_EQ(m->k, 0.f);
}

TEST_F(ScrollMenu, TheScrollbarFollowsTheTargetAndTheCurrentElementGrows) {
    make(5);
    m->NextButton();
    m->NextButton();  // towards the third element
    steps(200);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3f);
    EXPECT_NEAR(items[2]->transform().localScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(items[0]->transform().localScale().x, 1.f, 1e-3f);
    EXPECT_FLOAT_EQ(items[2]->transform().localScale().z, 0.f);
}

TEST_F(ScrollMenu, AfterADragTheTargetSnapsToTheNearestElement) {
    make(5);
    bar->setValue(0.3f);  // the user dragged the content here
    m->ContentDrag();
    EXPECT_FALSE(m->ButtonClicked);
    EXPECT_FLOAT_EQ(m->k, 0.3f);
    steps(1);
    // From 0.3 towards the element at 0.25, one step covers a tenth of the distance of 0.05 and
    // gives 0.295.
    EXPECT_NEAR(m->k, 0.3f + (0.25f - 0.3f) * 0.1f, 1e-5f) << "a tenth of the way per step";
    steps(200);
    EXPECT_NEAR(m->k, 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(bar->value(), 0.3f) << "a dragged scrollbar is left to the finger";
    // The edge between elements 0 and 1 lies halfway, at 0.125.
    EXPECT_EQ(m->bandOf(0.125f), 0) << "the lower edge belongs to the band below";
    EXPECT_EQ(m->bandOf(0.126f), 1);
}
