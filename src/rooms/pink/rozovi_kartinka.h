#pragma once
// The picture on the wall: it only hangs there.
#include "platform/Api.h"

namespace raduga {

class rozovi_kartinka : public Script {
public:
    static void reflect(TypeBuilder<rozovi_kartinka>&) {}
};

}  // namespace raduga
