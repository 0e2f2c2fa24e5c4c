#include "rooms/lightblue/goluboy_gnom.h"

namespace raduga {

void goluboy_gnom::start() { anim = node()->get<Animator>(); }

// No gate: the controller decides whether a clip that is playing starts again.
void goluboy_gnom::NajaliGnoma() { trigger("najali"); }

void goluboy_gnom::ZapustitAnim(std::string name) { trigger(name); }

void goluboy_gnom::reflect(TypeBuilder<goluboy_gnom>& t) {
    t.method("NajaliGnoma", &goluboy_gnom::NajaliGnoma).method("ZapustitAnim", &goluboy_gnom::ZapustitAnim);
}

}  // namespace raduga
