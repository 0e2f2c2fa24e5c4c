#include "platform/RegisterPlatform.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Effects.h"
#include "platform/render/Renderers.h"
#include "platform/render/Text.h"
#include "platform/script/Registry.h"

namespace raduga {

// Every runtime component type scene files may name, one line each.
void registerPlatformTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    [[maybe_unused]] Registry& r = Registry::instance();
    r.add<SpriteRenderer>("SpriteRenderer");
    r.add<SortingGroup>("SortingGroup");
    r.add<SpriteMask>("SpriteMask");
    r.add<Outline>("Outline");
    r.add<Text>("Text");
    r.add<LineRenderer>("LineRenderer");
    r.add<TrailRenderer>("TrailRenderer");
    r.add<ParticleSystem>("ParticleSystem");
    r.add<AudioSource>("AudioSource");
    r.add<Animator>("Animator");
}

}  // namespace raduga
