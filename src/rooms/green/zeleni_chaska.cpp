#include "rooms/green/zeleni_chaska.h"

#include "rooms/conventions/Contacts.h"
#include "rooms/green/Zeleni_chaynik.h"

namespace raduga {

namespace {
constexpr std::string_view kSpout = "chaynik";
constexpr float kPour = 30;
constexpr float kTurn = 0.5f;

void tipTeapot(const BodyShape& spout, float angle) {
    if (Node* teapot = spout.node()->parent()) Tween::spinTo(teapot, angle, kTurn);
}
}  // namespace

// A teapot flying home past the cup does not pour: it would come home tipped, its spout still in
// the cup, and never leave it.
void zeleni_chaska::onZoneEnter(BodyShape& other) {
    if (!rooms::touchesTag(other, kSpout)) return;
    Node* teapot = other.node()->parent();
    const auto* held = teapot ? teapot->get<Zeleni_chaynik>() : nullptr;
    if (held && !held->vRuke) return;
    tipTeapot(other, kPour);
}

void zeleni_chaska::onZoneExit(BodyShape& other) {
    if (rooms::touchesTag(other, kSpout)) tipTeapot(other, 0);
}

void zeleni_chaska::reflect(TypeBuilder<zeleni_chaska>&) {}

}  // namespace raduga
