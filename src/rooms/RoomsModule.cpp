#include "rooms/RoomsModule.h"

#include "platform/script/Registry.h"
#include "rooms/objects/DragObject.h"
#include "rooms/objects/Pristavka.h"
#include "rooms/objects/Sobachka.h"
#include "rooms/objects/Svechka.h"
#include "rooms/objects/Toaster.h"
#include "rooms/pink/rozovi_gnom.h"
#include "rooms/pink/rozovi_igrushka.h"
#include "rooms/pink/rozovi_kartinka.h"
#include "rooms/pink/rozovi_korm.h"
#include "rooms/pink/rozovi_kot.h"
#include "rooms/pink/rozovi_mish.h"
#include "rooms/pink/rozovi_sobachka.h"
#include "rooms/red/Krasni_Igrushki.h"
#include "rooms/red/Krasni_Okno.h"
#include "rooms/red/Krasni_Recepti.h"
#include "rooms/red/krasni_gnom.h"
#include "rooms/red/krasni_pechene.h"
#include "rooms/red/krasni_popugay.h"
#include "rooms/red/krasni_shkaf.h"
#include "rooms/white/beli_dirka.h"
#include "rooms/white/beli_gnom_ruka.h"
#include "rooms/white/beli_korzina.h"
#include "rooms/white/beli_notebook.h"
#include "rooms/white/beli_okno.h"
#include "rooms/white/beli_ptichka.h"
#include "rooms/white/beli_zayac.h"

namespace raduga {

void registerRoomsScripts() {
    Registry& r = Registry::instance();
    // Red room.
    r.add<krasni_gnom>("krasni_gnom");
    r.add<Krasni_Igrushki>("Krasni_Igrushki");
    r.add<Krasni_Okno>("Krasni_Okno");
    r.add<krasni_pechene>("krasni_pechene");
    r.add<krasni_popugay>("krasni_popugay");
    r.add<Krasni_Recepti>("Krasni_Recepti");
    r.add<krasni_shkaf>("krasni_shkaf");
    // Objects any room may hold.
    r.add<Toaster>("Toaster");
    r.add<Svechka>("Svechka");
    r.add<DragObject>("DragObject");
    r.add<Sobachka>("Sobachka");
    r.add<Pristavka>("Pristavka");
    // White room.
    r.add<beli_dirka>("beli_dirka");
    r.add<beli_gnom_ruka>("beli_gnom_ruka");
    r.add<beli_korzina>("beli_korzina");
    r.add<beli_notebook>("beli_notebook");
    r.add<beli_okno>("beli_okno");
    r.add<beli_ptichka>("beli_ptichka");
    r.add<beli_zayac>("beli_zayac");
    // Pink room.
    r.add<rozovi_gnom>("rozovi_gnom");
    r.add<rozovi_kot>("rozovi_kot");
    r.add<rozovi_mish>("rozovi_mish");
    r.add<rozovi_korm>("rozovi_korm");
    r.add<rozovi_igrushka>("rozovi_igrushka");
    r.add<rozovi_sobachka>("rozovi_sobachka");
    r.add<rozovi_kartinka>("rozovi_kartinka");
}

}  // namespace raduga
