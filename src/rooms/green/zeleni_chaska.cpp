/*
 * Tilts the teapot to 30 degrees when its spout enters the trigger and back to 0 when it leaves.
 */
#include "rooms/green/zeleni_chaska.h"

#include "rooms/conventions/Contacts.h"

namespace raduga {

namespace {
constexpr std::string_view kSpout = "chaynik";
constexpr float kPour = 30;
constexpr float kTurn = 0.5f;

void tipTeapot(const Collider2D& spout, float angle) {
    // The tag sits on the spout, but its parent has to turn; a spout with no parent is ignored.
    if (GameObject* teapot = spout.gameObject()->parent()) Tween::rotateZ(teapot, angle, kTurn);
}
}  // namespace

void zeleni_chaska::onTriggerEnter2D(Collider2D& other) {
    if (rooms::touchesTag(other, kSpout)) tipTeapot(other, kPour);
}

void zeleni_chaska::onTriggerExit2D(Collider2D& other) {
    if (rooms::touchesTag(other, kSpout)) tipTeapot(other, 0);
}

void zeleni_chaska::reflect(TypeBuilder<zeleni_chaska>&) {}

}  // namespace raduga
