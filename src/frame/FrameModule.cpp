#include "frame/FrameModule.h"

#include "platform/script/Registry.h"

namespace raduga {

void registerFrameScripts() {
    [[maybe_unused]] Registry& r = Registry::instance();
}

}  // namespace raduga
