#include "platform/input/Input.h"

#include "platform/core/Runtime.h"
#include "platform/input/PointerRouter.h"

namespace raduga {
// Placeholder until pointer routing lands: events are consumed and the back key is kept.
void Input::process() {
    back_ = false;
    for (const InputEvent& e : queued_) {
        if (e.kind == InputEvent::Kind::Back) back_ = true;
        else Runtime::current().pointer().route(e);
    }
    queued_.clear();
}
int Input::touchCount() { return 0; }
Touch Input::getTouch(int) { return {}; }
bool Input::backPressed() { return Runtime::current().input().back_; }
void PointerRouter::route(const InputEvent&) {}
void PointerRouter::onObjectDestroyed(GameObject&) {}
}  // namespace raduga
