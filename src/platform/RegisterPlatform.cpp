#include "platform/RegisterPlatform.h"

#include "platform/script/Registry.h"

namespace raduga {

// Every runtime component type scene files may name, one line each.
void registerPlatformTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    [[maybe_unused]] Registry& r = Registry::instance();
}

}  // namespace raduga
