#include "menus/MenusModule.h"

#include "platform/script/Registry.h"

namespace raduga {

void registerMenusScripts() {
    [[maybe_unused]] Registry& r = Registry::instance();
}

}  // namespace raduga
