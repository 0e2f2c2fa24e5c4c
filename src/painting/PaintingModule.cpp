#include "painting/PaintingModule.h"

#include "platform/script/Registry.h"

namespace raduga {

void registerPaintingScripts() {
    [[maybe_unused]] Registry& r = Registry::instance();
}

}  // namespace raduga
