#pragma once
// A little dog that walks to targetTR and back, 5 s each way, for as long as the room is open.
#include "platform/Api.h"

namespace raduga {

class Sobachka : public Script {
public:
    ObjRef targetTR;

    void start() override;
    static void reflect(TypeBuilder<Sobachka>& t);
};

}  // namespace raduga
