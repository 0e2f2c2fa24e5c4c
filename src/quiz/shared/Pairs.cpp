/*
 * Makes and removes the pictures inside slots and looks up the clip that names a colour.
 */
#include "quiz/shared/Pairs.h"

namespace raduga::quiz {

Node* makePicture(const Template* t, Node* slot) {
    if (!t || !slot) return nullptr;
    Node* o = Objects::spawn(t, slot);
    if (o) {
        // Clears an offset or turn that came with the template; the scale is left alone.
        o->transform().setLocalPosition({0, 0, 0});
        o->transform().setLocalEuler({0, 0, 0});
    }
    return o;
}

void removePicture(Node* slot, float delay) {
    // Relies on the picture being the slot's first child; an empty slot is left as it is.
    if (slot && !slot->children().empty()) Objects::destroy(slot->children().front(), delay);
}

const SoundClip* colourNameClip(const std::vector<const SoundClip*>& massivClipovCvetov, MyColors c) {
    const int i = toIndex(c);
    if (i < 0 || i >= static_cast<int>(massivClipovCvetov.size())) return nullptr;
    return massivClipovCvetov[static_cast<std::size_t>(i)];
}

}  // namespace raduga::quiz
