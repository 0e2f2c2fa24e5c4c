/*
 * Colours three pictures in, part by part. Each tap handler looks for the first part whose flag is
 * clear and hands it to paint(), which sets that flag, plays the sound and fades the part up. The
 * order of the if-chains is therefore the order of the parts. Only the landscape has a path that
 * clears its flags again.
 */
#include "rooms/purple/fiol_krasim.h"

namespace raduga {

namespace {
constexpr float kFade = 0.5f;
constexpr float kLandscapeStays = 5;
}  // namespace

void fiol_krasim::start() { aus = node()->get<SoundPlayer>(); }

void fiol_krasim::paint(const ObjRef& part, bool& vklyuchen) {
    // Set before the fade, not after it, so a second tap within the 0.5 s moves on to the next
    // part.
    vklyuchen = true;
    if (aus) aus->play();
    if (Node* o = part.get()) Tween::alpha(o, 1, kFade);
}

// Once the house is in, taps wait for the fade-out: the flags stay set until then.
void fiol_krasim::NajaliKartinku() {
    if (!solnceVklyuchen) {
        paint(solnce, solnceVklyuchen);
    } else if (!derevoVklyuchen) {
        paint(derevo, derevoVklyuchen);
    } else if (!domikVklyuchen) {
        paint(domik, domikVklyuchen);
        // Counted from the tap on the house: its own fade takes 0.5 s of the 5, so the full
        // landscape stands for about 4.5 s.
        callLater("ViklyuchitSolnce", kLandscapeStays);
    }
}

void fiol_krasim::ViklyuchitSolnce() {
    for (const ObjRef* part : {&solnce, &derevo, &domik})
        if (Node* o = part->get()) Tween::alpha(o, 0, kFade);
    solnceVklyuchen = derevoVklyuchen = domikVklyuchen = false;
}

void fiol_krasim::NajaliBloknot() {
    if (!malchikVklyuchen) {
        paint(malchik, malchikVklyuchen);
    } else if (!maykaVklyuchen) {
        paint(mayka, maykaVklyuchen);
    }
}

void fiol_krasim::NajaliKota() {
    if (!kraskaKotaVklyuchen) paint(kraskaKota, kraskaKotaVklyuchen);
}

void fiol_krasim::reflect(TypeBuilder<fiol_krasim>& t) {
    t.field("solnce", &fiol_krasim::solnce)
        .field("derevo", &fiol_krasim::derevo)
        .field("domik", &fiol_krasim::domik)
        .field("malchik", &fiol_krasim::malchik)
        .field("mayka", &fiol_krasim::mayka)
        .field("kraskaKota", &fiol_krasim::kraskaKota)
        .field("solnceVklyuchen", &fiol_krasim::solnceVklyuchen)
        .field("derevoVklyuchen", &fiol_krasim::derevoVklyuchen)
        .field("domikVklyuchen", &fiol_krasim::domikVklyuchen)
        .field("malchikVklyuchen", &fiol_krasim::malchikVklyuchen)
        .field("maykaVklyuchen", &fiol_krasim::maykaVklyuchen)
        .field("kraskaKotaVklyuchen", &fiol_krasim::kraskaKotaVklyuchen);
    // ViklyuchitSolnce is also started by its name in callLater, so the two strings must stay
    // equal.
    t.method("NajaliKartinku", &fiol_krasim::NajaliKartinku)
        .method("NajaliBloknot", &fiol_krasim::NajaliBloknot)
        .method("NajaliKota", &fiol_krasim::NajaliKota)
        .method("ViklyuchitSolnce", &fiol_krasim::ViklyuchitSolnce);
}

}  // namespace raduga
