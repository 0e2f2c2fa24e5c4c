#pragma once
// The cookie: held at the gnome's mouth zone it is eaten bite by bite; the last bite brings a new one.
#include <vector>

#include "platform/Api.h"

namespace raduga {

class krasni_pechene : public Script, public DragStartHandler, public DragHandler, public DragEndHandler {
public:
    Ref<Animator> gnomAnim;
    std::vector<const Sprite*> massivSpritov;
    const Template* pechenePrefab = nullptr;
    Vec3 offset;

    void wake() override;
    void start() override;
    void onDragStart(PointerEvent& e) override;
    void onDragMove(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    void onZoneEnter(BodyShape& other) override;
    void onZoneExit(BodyShape& other) override;

    void VklyuchitKorm();
    void OtklyuchitKorm();
    Sequence Kushaem();
    /// Called on a freshly made cookie: takes over the gnome and the template, and fades in.
    void InitPech(Animator* pgnomAnim, const Template* ppechenePrefab);

    static void reflect(TypeBuilder<krasni_pechene>& t);

private:
    Vec3 startPos;
    float startRot = 0;
    SpriteView* sr = nullptr;
    SoundPlayer* aus = nullptr;
    int tekSprite = 0;
    TweenId straighten{};
    TweenId homeMove{}, homeTurn{};
};

}  // namespace raduga
