#include "rooms/green/zeleni_chaska.h"

#include "rooms/conventions/Contacts.h"

namespace raduga {

namespace {
constexpr std::string_view kSpout = "chaynik";
constexpr float kPour = 30;
constexpr float kTurn = 0.5f;

void tipTeapot(const BodyShape& spout, float angle) {
    if (Node* teapot = spout.node()->parent()) Tween::spinTo(teapot, angle, kTurn);
}
}  // namespace

void zeleni_chaska::onZoneEnter(BodyShape& other) {
    if (rooms::touchesTag(other, kSpout)) tipTeapot(other, kPour);
}

void zeleni_chaska::onZoneExit(BodyShape& other) {
    if (rooms::touchesTag(other, kSpout)) tipTeapot(other, 0);
}

void zeleni_chaska::reflect(TypeBuilder<zeleni_chaska>&) {}

}  // namespace raduga
