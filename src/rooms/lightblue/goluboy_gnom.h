#pragma once
// The light-blue gnome: cheers at every placed piece (the pieces fire his triggers) and at a tap.
#include <string>
#include <string_view>

#include "platform/Api.h"

namespace raduga {

class goluboy_gnom : public Script {
public:
    void start() override;
    void NajaliGnoma();
    /// For the scene only (his own clips chain into one another through it).
    void ZapustitAnim(std::string trigger);
    /// Other scripts fire triggers on his controller directly.
    void trigger(std::string_view name) const {
        if (anim) anim->fire(name);
    }
    static void reflect(TypeBuilder<goluboy_gnom>& t);

private:
    Animator* anim = nullptr;
};

}  // namespace raduga
