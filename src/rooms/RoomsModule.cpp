#include "rooms/RoomsModule.h"

#include "platform/script/Registry.h"

namespace raduga {

void registerRoomsScripts() {
    [[maybe_unused]] Registry& r = Registry::instance();
}

}  // namespace raduga
