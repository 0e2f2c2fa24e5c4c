#include "frame/FrameModule.h"

#include "frame/BackMenu.h"
#include "frame/Fading.h"
#include "frame/Nastroiki.h"
#include "frame/RemoteSettingProvider.h"
#include "frame/SceneManagement.h"
#include "platform/script/Registry.h"

namespace raduga {

void registerFrameScripts() {
    Registry& r = Registry::instance();
    r.add<Nastroiki>("Nastroiki");
    r.add<RemoteSettingProvider>("RemoteSettingProvider");
    r.add<Fading>("Fading");
    r.add<SceneManagement>("SceneManagement");
    r.add<BackMenu>("BackMenu");
}

}  // namespace raduga
