#pragma once
// One colourable region of a picture: takes its colour when touched with its own paint.
#include "frame/MyColors.h"
#include "platform/Api.h"

namespace raduga {

class RaskrasMenya : public Script, public PressHandler {
public:
    // Set in the scene.
    MyColors kistColor = MyColors::NOCOLOR;  ///< the paint that colours this region
    Color moyCvet{1, 1, 1, 1};               ///< the region's final colour

    void wake() override;
    void onPress(PointerEvent& e) override;
    /// Back to uncoloured; sent by name by the refresh.
    void Ochistit();

    bool isColoured() const { return raskrashen; }
    static void reflect(TypeBuilder<RaskrasMenya>& t);

private:
    static constexpr float kColourTime = 0.6f;
    static constexpr float kOverlayOutTime = 0.4f;
    static constexpr float kClearTime = 0.5f;
    static constexpr float kOverlayInTime = 0.3f;

    Node* overlay() const;

    bool raskrashen = false;
    Color startColor{1, 1, 1, 1};
};

}  // namespace raduga
