#pragma once
// The scales: a fruit that lands on the pan presses it down; one carried over it does not.
#include "platform/Api.h"

namespace raduga {

class Vesi : public Script {
public:
    void start() override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;
    static void reflect(TypeBuilder<Vesi>& t);

private:
    Animator* anim = nullptr;
    bool najata = false;
    Ref<Collider2D> naVesax;
};

}  // namespace raduga
