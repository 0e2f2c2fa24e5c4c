#pragma once
// The scales: a fruit that lands on the pan presses it down; one carried over it does not.
#include "platform/Api.h"

namespace raduga {

class Vesi : public Script {
public:
    void start() override;
    void onZoneEnter(BodyShape& other) override;
    void onZoneExit(BodyShape& other) override;
    static void reflect(TypeBuilder<Vesi>& t);

private:
    Animator* anim = nullptr;
    bool najata = false;
    Ref<BodyShape> naVesax;
};

}  // namespace raduga
