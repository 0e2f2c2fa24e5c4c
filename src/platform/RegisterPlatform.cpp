/*
 * Enters the platform's component classes in the shared registry under the names scene files use,
 * so it has to run before a scene naming one is loaded. A repeated call returns at once.
 */
#include "platform/RegisterPlatform.h"

#include "platform/anim/Animator.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Effects.h"
#include "platform/render/Renderers.h"
#include "platform/render/Text.h"
#include "platform/script/Registry.h"
#include "platform/ui/Ui.h"

namespace raduga {

// Every runtime component type scene files may name, one line each.
void registerPlatformTypes() {
    // Static, so it holds for the whole process and not per runtime.
    static bool done = false;
    if (done) return;
    done = true;
    [[maybe_unused]] Registry& r = Registry::instance();
    // The string is what scene files spell out: renaming one breaks scenes that use it.
    r.add<SpriteView>("SpriteView");
    r.add<DrawGroup>("DrawGroup");
    r.add<Cutout>("Cutout");
    r.add<Outline>("Outline");
    r.add<Text>("Text");
    r.add<Polyline>("Polyline");
    r.add<TrailLine>("TrailLine");
    r.add<Sparks>("Sparks");
    r.add<SoundPlayer>("SoundPlayer");
    r.add<Animator>("Animator");
    r.add<Camera>("Camera");
    r.add<Canvas>("Canvas");
    r.add<Image>("Image");
    r.add<Button>("Button");
    r.add<TouchBindings>("TouchBindings");
    r.add<Scrollbar>("Scrollbar");
    r.add<Scroller>("Scroller");
    r.add<PhysicsBody>("PhysicsBody");
    r.add<BoxShape>("BoxShape");
    r.add<CircleShape>("CircleShape");
    r.add<PolygonShape>("PolygonShape");
}

}  // namespace raduga
