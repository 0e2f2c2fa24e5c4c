#pragma once
// The hare: every tap puts on the next of his coats, round and round.
#include <vector>

#include "platform/Api.h"

namespace raduga {

class beli_zayac : public Script {
public:
    std::vector<const Sprite*> massivShkurok;

    void start() override;
    void NajaliZayca();
    static void reflect(TypeBuilder<beli_zayac>& t);

private:
    SpriteView* sr = nullptr;
    int shkuraIndex = 0;
};

}  // namespace raduga
