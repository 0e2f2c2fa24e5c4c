#include "conventions/TapGate.h"

namespace raduga {

void fireAndPlay(Animator* anim, SoundPlayer* aus, std::string_view trigger) {
    if (anim) anim->fire(trigger);
    if (aus) aus->play();
}

float clipLength(const SoundPlayer* aus) {
    if (!aus || !aus->clip) return 0;
    // A source that plays faster ends sooner; a zero or negative pitch would never end.
    return aus->pitch > 0 ? aus->clip->length / aus->pitch : aus->clip->length;
}

void clearAfterClip(Script& s, const SoundPlayer* aus, std::string_view method) {
    s.callLater(method, clipLength(aus));
}

}  // namespace raduga
