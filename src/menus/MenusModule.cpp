#include "menus/MenusModule.h"

#include "menus/GlavnoeMenu.h"
#include "menus/Menu_Button.h"
#include "menus/MySliderMenu.h"
#include "menus/SliderManager.h"

namespace raduga {

void registerMenusScripts() {
    Registry& r = Registry::instance();
    r.add<GlavnoeMenu>("GlavnoeMenu");
    r.add<Menu_Button>("Menu_Button");
    r.add<MenuJelti>("MenuJelti");
    r.add<SliderManager>("SliderManager");
    r.add<MySliderMenu>("MySliderMenu");
}

}  // namespace raduga
