/*
 * Drag and feeding run apart: the drag handlers only move the box, while contact with the tagged
 * feeding place turns feeding on and off. Release therefore does not stop the food itself; the
 * slide home does, by carrying the box out of the place. VklyuchitKorm and OtklyuchitKorm mirror
 * each other in tilt, food, fish animation and sound.
 */
#include "rooms/pink/rozovi_korm.h"

#include "conventions/Pointer.h"
#include "rooms/conventions/Contacts.h"
#include "rooms/conventions/Shown.h"

namespace raduga {

namespace {
constexpr std::string_view kFeedPlaceTag = "MestoKormaRibki";
constexpr float kHome = 0.5f;
constexpr float kTip = 0.5f;
constexpr float kTipAngle = 35;
}  // namespace

void rozovi_korm::start() {
    startPos = transform().position();
    aus = node()->get<SoundPlayer>();
}

// Nothing shows at the press; only a box caught on its way home stops there, so the way home
// does not pull it out of the hand.
void rozovi_korm::onDragStart(PointerEvent&) { Tween::cancel(homeward); }

void rozovi_korm::onDragMove(PointerEvent& e) {
    transform().setPosition(raduga::centreOnPointer(raduga::pointerToWorld(e)));
}

// The id is kept so that a new press cancels this slide alone and leaves a tilt still turning.
void rozovi_korm::onDragEnd(PointerEvent&) { homeward = Tween::move(node(), startPos, kHome).id(); }

void rozovi_korm::onZoneEnter(BodyShape& other) {
    if (rooms::touchesTag(other, kFeedPlaceTag)) VklyuchitKorm();
}

void rozovi_korm::onZoneExit(BodyShape& other) {
    if (rooms::touchesTag(other, kFeedPlaceTag)) OtklyuchitKorm();
}

void rozovi_korm::VklyuchitKorm() {
    Tween::spinTo(node(), kTipAngle, kTip);
    rooms::setShown(korm, true);
    if (Animator* a = ribkaAnim.get()) a->fire("eda");
    if (aus) aus->play();
}

void rozovi_korm::OtklyuchitKorm() {
    // Turns to the fixed angle 0, so leaving in the middle of the 0.5 s tip still ends upright.
    Tween::spinTo(node(), 0, kTip);
    rooms::setShown(korm, false);
    if (Animator* a = ribkaAnim.get()) a->fire("off");
    if (aus) aus->stop();
}

void rozovi_korm::reflect(TypeBuilder<rozovi_korm>& t) {
    t.field("korm", &rozovi_korm::korm).field("ribkaAnim", &rozovi_korm::ribkaAnim);
    t.method("VklyuchitKorm", &rozovi_korm::VklyuchitKorm).method("OtklyuchitKorm", &rozovi_korm::OtklyuchitKorm);
}

}  // namespace raduga
