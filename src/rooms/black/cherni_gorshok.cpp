/*
 * Grows two flowers in turn, tying the running tween to contact with the can: entering starts or
 * resumes it, leaving pauses it.
 */
#include "rooms/black/cherni_gorshok.h"

#include "rooms/conventions/Contacts.h"

namespace raduga {

namespace {
constexpr std::string_view kSliv = "sliv";
constexpr float kFlower = 3;
constexpr float kSmallFlower = 1;
}  // namespace

void cherni_gorshok::onZoneEnter(BodyShape& other) {
    if (!rooms::touchesNamed(other, kSliv)) return;
    if (UjePolivali) {
        Tween::resume(pauseID);
        return;
    }
    UjePolivali = true;
    // Full growth of both takes 4 s of contact, 3 s here and 1 s in EstCvetok.
    if (Node* c = cvetok.get()) pauseID = Tween::scale(c, {1, 1, 1}, kFlower).then(this, "EstCvetok").id();
}

void cherni_gorshok::onZoneExit(BodyShape& other) {
    if (rooms::touchesNamed(other, kSliv)) Tween::pause(pauseID);
}

void cherni_gorshok::EstCvetok() {
    // Reusing pauseID makes the same pause and resume calls act on the small flower from now on.
    if (Node* c = cvetochek.get()) pauseID = Tween::scale(c, {1, 1, 1}, kSmallFlower).id();
}

void cherni_gorshok::reflect(TypeBuilder<cherni_gorshok>& t) {
    t.field("cvetok", &cherni_gorshok::cvetok).field("cvetochek", &cherni_gorshok::cvetochek);
    t.field("UjePolivali", &cherni_gorshok::UjePolivali);
    t.method("EstCvetok", &cherni_gorshok::EstCvetok);
}

}  // namespace raduga
