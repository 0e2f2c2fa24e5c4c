#pragma once
// One region of a mixing picture: the first of its two paints tints it, the second gives the mixed colour.
#include "frame/MyColors.h"
#include "platform/Api.h"

namespace raduga {

class RaskrasMenyaColormix : public Script, public PressHandler {
public:
    // Set in the scene.
    MyColors kistColor1 = MyColors::NOCOLOR;   ///< one paint the region needs
    MyColors kistColor2 = MyColors::NOCOLOR;   ///< the other
    MyColors kistMyColor = MyColors::NOCOLOR;  ///< the colour they make, whose name is spoken
    Color cvet1{1, 1, 1, 1};                   ///< tint after only the first paint
    Color cvet2{1, 1, 1, 1};                   ///< tint after only the second paint
    Color moyCvet{1, 1, 1, 1};                 ///< the mixed colour

    void wake() override;
    void onPress(PointerEvent& e) override;
    /// Back to unpainted; sent by name by the refresh.
    void Ochistit();

    bool isFinished() const { return raskrashen; }
    bool hasFirst() const { return cvet1raskrashen; }
    bool hasSecond() const { return cvet2raskrashen; }
    static void reflect(TypeBuilder<RaskrasMenyaColormix>& t);

private:
    static constexpr float kTintTime = 1.0f;
    static constexpr float kFinishTime = 0.8f;
    static constexpr float kClearTime = 0.5f;

    void tint(Color c);
    void finish();
    void colourTo(Color c, float seconds);
    void outlineTo(float alpha, float seconds);

    bool raskrashen = false;
    bool cvet1raskrashen = false;
    bool cvet2raskrashen = false;
    Color startColor{1, 1, 1, 1};
    TweenId colourTween{};
    TweenId outlineTween{};
};

}  // namespace raduga
