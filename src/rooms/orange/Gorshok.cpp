/*
 * The first touch of the spout starts the scale tweens, and their ids in pauseID let later exits
 * and entries pause and resume them. Progress therefore adds up over several waterings. When an
 * orange is full-grown, Zakonchit sets zakonchili, after which watering returns false and contacts
 * change nothing.
 */
#include "rooms/orange/Gorshok.h"

#include "rooms/conventions/Contacts.h"
#include "rooms/objects/DragObject.h"

namespace raduga {

namespace {
constexpr std::string_view kSpout = "sliv";
constexpr std::size_t kEach = 3;
constexpr float kWilt = 2;
constexpr float kGrow = 3;

Node* nth(const std::vector<ObjRef>& v, std::size_t i) { return i < v.size() ? v[i].get() : nullptr; }
}  // namespace

bool Gorshok::watering(const BodyShape& other) const { return !zakonchili && rooms::touchesNamed(other, kSpout); }

void Gorshok::onZoneEnter(BodyShape& other) {
    if (!watering(other)) return;
    if (UjePolivali) {
        for (TweenId id : pauseID) Tween::resume(id);
        return;
    }
    UjePolivali = true;
    for (std::size_t i = 0; i < kEach; ++i) {
        // Oranges sit three slots after the flowers: orange 1 goes to slot 4. Past the end of a
        // shorter list nth gives null, and that slot keeps its default id.
        if (Node* f = nth(cvetki, i)) pauseID[i] = Tween::scale(f, {0, 0, 0}, kWilt).id();
        if (Node* o = nth(apelsini, i))
            pauseID[kEach + i] = Tween::scale(o, {1, 1, 1}, kGrow).then(this, "Zakonchit").id();
    }
}

void Gorshok::onZoneExit(BodyShape& other) {
    if (!watering(other)) return;
    for (TweenId id : pauseID) Tween::pause(id);
}

// Called at the end of each orange's tween; repeats only set the same values again.
void Gorshok::Zakonchit() {
    zakonchili = true;
    for (std::size_t i = 0; i < kEach; ++i)
        if (Node* o = nth(apelsini, i))
            if (auto* d = o->get<DragObject>()) d->setEnabled(true);
}

void Gorshok::reflect(TypeBuilder<Gorshok>& t) {
    t.field("cvetki", &Gorshok::cvetki)
        .field("apelsini", &Gorshok::apelsini)
        .field("UjePolivali", &Gorshok::UjePolivali)
        .field("zakonchili", &Gorshok::zakonchili);
    t.method("Zakonchit", &Gorshok::Zakonchit);
}

}  // namespace raduga
