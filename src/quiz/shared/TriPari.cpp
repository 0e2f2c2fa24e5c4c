/*
 * Makes, removes and voices what a pair of slots shows, with null or absent input giving a null, a
 * zero or no action.
 */
#include "quiz/shared/TriPari.h"

namespace raduga::quiz {

GameObject* SozdatKartinku(const Template* t, GameObject* slot) {
    if (!t || !slot) return nullptr;
    GameObject* o = Objects::instantiate(t, slot);
    if (o) {
        // Clears any offset or turn the copy brought from its template.
        o->transform().setLocalPosition({0, 0, 0});
        o->transform().setLocalEuler({0, 0, 0});
    }
    return o;
}

void UbratKartinku(GameObject* slot, float delay) {
    if (slot && !slot->children().empty()) Objects::destroy(slot->children().front(), delay);
}

// The colour's number is the index: with 5 clips, values 0 to 4 find one and 5 gives nullptr.
const AudioClip* ImyaCveta(const std::vector<const AudioClip*>& massivClipovCvetov, MyColors c) {
    const int i = toIndex(c);
    if (i < 0 || i >= static_cast<int>(massivClipovCvetov.size())) return nullptr;
    return massivClipovCvetov[static_cast<std::size_t>(i)];
}

float DlinaTekushegoKlipa(const AudioSource* aus) { return aus && aus->clip ? aus->clip->length : 0.f; }

}  // namespace raduga::quiz
