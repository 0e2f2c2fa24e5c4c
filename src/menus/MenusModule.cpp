/*
 * Enters the module's script classes in the shared Registry, each under a text equal to its class
 * name, and hands the rating prompt the function that offers the rate window. A new script needs
 * its header included above and its own line in the list.
 */
#include "menus/MenusModule.h"

#include "conventions/RatePrompt.h"
#include "menus/CornerSettings.h"
#include "menus/GlavnoeMenu.h"
#include "menus/MainMenu.h"
#include "menus/Menu_Button.h"
#include "menus/MoreAppsBtn.h"
#include "menus/MoreAppsHandler.h"
#include "menus/MoreAppsScrollController.h"
#include "menus/MySliderMenu.h"
#include "menus/OkoshkoOcenit.h"
#include "menus/ParentControl.h"
#include "menus/ParentCorner.h"
#include "menus/ParentVoicePage.h"
#include "menus/ParentalControl.h"
#include "menus/PlayClock.h"
#include "menus/SliderManager.h"
#include "menus/StoreGate.h"

namespace raduga {

void registerMenusScripts() {
    Registry& r = Registry::instance();
    r.add<GlavnoeMenu>("GlavnoeMenu");
    r.add<Menu_Button>("Menu_Button");
    // The list goes by class, not by header: Menu_Button.h brings this script as well, just as
    // CornerSettings.h brings both VolumeRow and TapPickSwitch.
    r.add<MenuJelti>("MenuJelti");
    r.add<SliderManager>("SliderManager");
    r.add<MySliderMenu>("MySliderMenu");
    r.add<ParentControl>("ParentControl");
    r.add<BlockingBackdrop>("BlockingBackdrop");
    r.add<ParentalControl>("ParentalControl");
    r.add<OkoshkoOcenit>("OkoshkoOcenit");
    // Passed as a function pointer, so the code that makes the offer can call it without knowing
    // the window's class.
    setRatingOffer(&OkoshkoOcenit::PokazatOkoshkoOcenit);
    r.add<MainMenu>("MainMenu");
    r.add<MoreAppsBtn>("MoreAppsBtn");
    r.add<knopka_bolsheIgr>("knopka_bolsheIgr");
    r.add<MoreAppsHandler>("MoreAppsHandler");
    r.add<MoreAppsScrollController>("MoreAppsScrollController");
    r.add<ItemView>("ItemView");
    r.add<ItemLoader>("ItemLoader");
    r.add<ParentCorner>("ParentCorner");
    r.add<CornerButton>("CornerButton");
    r.add<VolumeRow>("VolumeRow");
    r.add<TapPickSwitch>("TapPickSwitch");
    r.add<StoreGateSwitch>("StoreGateSwitch");
    r.add<PlayClock>("PlayClock");
    r.add<ParentVoicePage>("ParentVoicePage");
    r.add<ParentVoiceRow>("ParentVoiceRow");
}

}  // namespace raduga
