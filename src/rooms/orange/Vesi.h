#pragma once
// The scales: a fruit that lands on the pan presses it down; one carried over it does not.
#include "platform/Api.h"

namespace raduga {

class Vesi : public Script {
public:
    void start() override;
    void onZoneEnter(BodyShape& other) override;
    void onZoneStay(BodyShape& other) override;
    void onZoneExit(BodyShape& other) override;
    static void reflect(TypeBuilder<Vesi>& t);

private:
    Animator* anim = nullptr;
    bool najata = false;
    Ref<BodyShape> naVesax;
    Ref<BodyShape> vRuke;  ///< a fruit over the pan still in hand
    void press(BodyShape& other);
};

}  // namespace raduga
