/*
 * Fills the shared Registry with the scripts of this module, pairing each class with a string
 * name. Registration is explicit, so a new script of the module needs both its include and a line
 * in the list.
 */
#include "frame/FrameModule.h"

#include "frame/BackMenu.h"
#include "frame/Fading.h"
#include "frame/FonovayaMusica.h"
#include "frame/Nastroiki.h"
#include "frame/RemoteSettingProvider.h"
#include "frame/RenderSettings.h"
#include "frame/RoomBounds.h"
#include "frame/SceneManagement.h"
#include "frame/ScreenAdaptation.h"
#include "frame/TaskReminder.h"

namespace raduga {

void registerFrameScripts() {
    Registry& r = Registry::instance();
    // Scene and template data name component types by string, so changing a name here means
    // changing it in that data too.
    r.add<Nastroiki>("Nastroiki");
    r.add<RemoteSettingProvider>("RemoteSettingProvider");
    r.add<Fading>("Fading");
    r.add<SceneManagement>("SceneManagement");
    r.add<BackMenu>("BackMenu");
    r.add<FonovayaMusica>("FonovayaMusica");
    r.add<MusicOnOff>("MusicOnOff");
    r.add<MusicaNaScene>("MusicaNaScene");
    r.add<CameraScale>("CameraScale");
    r.add<ScalableCamera>("ScalableCamera");
    r.add<ScreenRelativePosition>("ScreenRelativePosition");
    r.add<Responsive>("Responsive");
    r.add<TrailRendererControl>("TrailRendererControl");
    r.add<shadowtest>("shadowtest");
    r.add<RoomBounds>("RoomBounds");
    r.add<TaskReminder>("TaskReminder");
}

}  // namespace raduga
