/*
 * Fills the shared Registry with the built-in component classes, each under a text name spelled
 * like its class. The class itself goes in as the template parameter, so a new component needs its
 * header included above.
 */
#include "platform/RegisterPlatform.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Effects.h"
#include "platform/render/Renderers.h"
#include "platform/render/Text.h"
#include "platform/script/Registry.h"
#include "platform/ui/Ui.h"

namespace raduga {

// Every runtime component type scene files may name, one line each.
void registerPlatformTypes() {
    static bool done = false;
    if (done) return;
    // Set before the first add, so a second call, even one made while the list is still being
    // filled, returns at once and no name is added twice from here.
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
    r.add<Camera>("Camera");
    r.add<Canvas>("Canvas");
    r.add<Image>("Image");
    r.add<Button>("Button");
    r.add<EventTrigger>("EventTrigger");
    r.add<Scrollbar>("Scrollbar");
    r.add<ScrollRect>("ScrollRect");
    r.add<Rigidbody2D>("Rigidbody2D");
    r.add<BoxCollider2D>("BoxCollider2D");
    r.add<CircleCollider2D>("CircleCollider2D");
    r.add<PolygonCollider2D>("PolygonCollider2D");
}

}  // namespace raduga
