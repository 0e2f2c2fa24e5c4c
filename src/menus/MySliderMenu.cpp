/*
 * Keeps a target position k and a scrollbar in step. Each physics update pulls k towards the
 * centre of its element's band, rescales the thumbnails by where the bar really is, and, after an
 * arrow press, eases the bar towards k. Dragging reverses the direction: ContentDrag copies the
 * bar into k and stops the easing.
 */
#include "menus/MySliderMenu.h"

#include <algorithm>

namespace raduga {

namespace {
float clamp01f(float v) { return std::min(1.f, std::max(0.f, v)); }
}  // namespace

void MySliderMenu::start() {
    // One element gives no step; it then simply stays where it is.
    std::size_t n = LevelThumbnails.size();
    // Five elements give a step of 0.25, with centres at 0, 0.25, 0.5, 0.75 and 1.
    ScrollSteps = n > 1 ? 1.f / static_cast<float>(n - 1) : 0.f;
}

int MySliderMenu::bandOf(float v) const {
    const float s = ScrollSteps;
    for (std::size_t i = 0; i < LevelThumbnails.size(); ++i) {
        float fi = static_cast<float>(i);
        // Bands are open below and closed above, so neighbours never share a value: with a step of
        // 0.25, element 1 holds values over 0.125 up to 0.375. The first band starts below zero,
        // which lets it include 0 itself.
        if (v > s * (fi - 0.5f) && v <= clamp01f(s * (fi + 0.5f))) return static_cast<int>(i);
    }
    return -1;
}

void MySliderMenu::physicsUpdate() {
    const std::size_t n = LevelThumbnails.size();
    if (n < 2) return;
    const float s = ScrollSteps;
    for (std::size_t i = 0; i < n; ++i) {
        float fi = static_cast<float>(i);
        // Same band test as bandOf. From 0.3 with a centre at 0.25, one update gives 0.295; k
        // stays within its band, so no later pass of the loop moves it again.
        if (k > s * (fi - 0.5f) && k <= clamp01f(s * (fi + 0.5f))) k += (s * fi - k) * 0.1f;
    }
    Scrollbar* bar = HorizontalScrollBar.get();
    if (!bar) return;
    int current = bandOf(bar->value());
    if (current >= 0) {
        const float in = clamp01f(Transition_In), out = clamp01f(Transition_Out);
        for (std::size_t j = 0; j < n; ++j) {
            Node* o = LevelThumbnails[j].get();
            if (!o) continue;
            Vec3 sc = o->transform().localScale();
            bool grow = static_cast<int>(j) == current;
            float target = grow ? Element_Scale : 1.f;
            float share = grow ? in : out;
            // Covers a fixed share of the remaining distance: growing from 1 to 1.5 with a share
            // of 0.1 gives 1.05, then 1.095.
            o->transform().setLocalScale({sc.x + (target - sc.x) * share, sc.y + (target - sc.y) * share, 0});
        }
    }
    if (ButtonClicked) bar->setValue(bar->value() + (k - bar->value()) * 0.1f);
}

void MySliderMenu::NextButton() {
    k = clamp01f(k + ScrollSteps);
    ButtonClicked = true;
}

void MySliderMenu::PreviousButton() {
    k = clamp01f(k - ScrollSteps);
    ButtonClicked = true;
}

void MySliderMenu::ContentDrag() {
    // Clearing the flag keeps physicsUpdate from pulling the bar against the finger; taking over
    // its value makes the next arrow step start from there.
    ButtonClicked = false;
    if (Scrollbar* bar = HorizontalScrollBar.get()) k = clamp01f(bar->value());
}

void MySliderMenu::reflect(TypeBuilder<MySliderMenu>& t) {
    t.field("HorizontalScrollBar", &MySliderMenu::HorizontalScrollBar)
        .field("LevelThumbnails", &MySliderMenu::LevelThumbnails);
    t.field("Transition_In", &MySliderMenu::Transition_In).field("Transition_Out", &MySliderMenu::Transition_Out);
    t.field("Element_Scale", &MySliderMenu::Element_Scale).field("k", &MySliderMenu::k);
    t.field("ButtonClicked", &MySliderMenu::ButtonClicked).field("ScrollSteps", &MySliderMenu::ScrollSteps);
    t.method("NextButton", &MySliderMenu::NextButton);
    t.method("PreviousButton", &MySliderMenu::PreviousButton);
    t.method("ContentDrag", &MySliderMenu::ContentDrag);
}

}  // namespace raduga
