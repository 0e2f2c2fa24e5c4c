#pragma once
// The end of every quiz game: the home and replay buttons come together at the centre and the
// final praise is spoken. Controllers co_await it from their own ZakonchitIgru, adding their own
// wait before it or steps after it.
#include <vector>

#include "platform/Api.h"

namespace raduga::quiz {

struct Finale {
    ObjRef knopkaDomoy;
    ObjRef knopkaObnovit;
    Ref<SoundPlayer> aus;  ///< the controller's voice source
    std::vector<const SoundClip*> massivClipovTiUmnica;
    const SoundClip* vsepravilno = nullptr;
};

/// Buttons to (-1, 0, 0) and (1, 0, 0) over 1 s with ease-out-back, wait 1 s, a random final
/// praise for its length, then the closing line. Returns once the closing line has started.
/// Takes its parts by value, as the coroutine outlives the caller's expression; pass a named
/// Finale, not a braced temporary (GCC 12 destroys such a temporary twice).
Sequence ZakonchitIgru(Finale f);

}  // namespace raduga::quiz
