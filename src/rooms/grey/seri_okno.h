#pragma once
// The grey room's window: part of the picture only; it does nothing.
#include "platform/Api.h"

namespace raduga {

class seri_okno : public Script {
public:
    static void reflect(TypeBuilder<seri_okno>&) {}
};

}  // namespace raduga
