#pragma once
// Centring for a scroll view driven by a horizontal scrollbar: the arrows step one element, the
// value settles on the nearest element, and the element at the current position is enlarged.
#include <vector>

#include "platform/Api.h"

namespace raduga {

class MySliderMenu : public Script {
public:
    Ref<Scrollbar> HorizontalScrollBar;
    std::vector<ObjRef> LevelThumbnails;
    float Transition_In = 0.1f;
    float Transition_Out = 0.1f;
    float Element_Scale = 1.5f;
    float k = 0;
    bool ButtonClicked = false;
    float ScrollSteps = 0;

    void start() override;
    void physicsUpdate() override;
    void NextButton();
    void PreviousButton();
    void ContentDrag();

    /// Index of the element whose band holds v, or -1.
    int bandOf(float v) const;
    static void reflect(TypeBuilder<MySliderMenu>& t);
};

}  // namespace raduga
