/*
 * Enters the script classes of the rooms in the shared Registry, each under a text name spelled
 * exactly like the class. registerRoomsScripts does this in one straight pass, grouped by room,
 * with no conditions and no state of its own. Each add call names a class as its template
 * argument, so the header of that class has to be included above. A new script therefore takes two
 * edits here, an include and an add call.
 */
#include "rooms/RoomsModule.h"

#include "rooms/black/cherni_chasi.h"
#include "rooms/black/cherni_gnom.h"
#include "rooms/black/cherni_gorshok.h"
#include "rooms/black/cherni_lampa.h"
#include "rooms/black/cherni_mish.h"
#include "rooms/blue/sini_gnom.h"
#include "rooms/blue/sini_kaktus.h"
#include "rooms/blue/sini_krisa.h"
#include "rooms/blue/sini_lampa.h"
#include "rooms/blue/sini_mish.h"
#include "rooms/blue/sini_trusi.h"
#include "rooms/brown/KorichneviIgrushki.h"
#include "rooms/brown/korich_gnom.h"
#include "rooms/green/Zeleni_chaynik.h"
#include "rooms/green/Zeleni_lojka.h"
#include "rooms/green/zeleni_chaska.h"
#include "rooms/green/zeleni_cvetok.h"
#include "rooms/green/zeleni_okno.h"
#include "rooms/green/zeleni_plita.h"
#include "rooms/green/zeleni_solonka.h"
#include "rooms/green/zeleni_xolodilnik.h"
#include "rooms/grey/Seri_gnomik.h"
#include "rooms/grey/seri_mish.h"
#include "rooms/grey/seri_okno.h"
#include "rooms/grey/seri_pechka.h"
#include "rooms/lightblue/goluboy_gnom.h"
#include "rooms/lightblue/goluboy_instrumenti.h"
#include "rooms/lightblue/goluboy_ulitka.h"
#include "rooms/lightblue/goluboy_xomyak.h"
#include "rooms/objects/DragObject.h"
#include "rooms/objects/TapWobble.h"
#include "rooms/orange/Banka.h"
#include "rooms/orange/Blender.h"
#include "rooms/orange/Gorshok.h"
#include "rooms/orange/SokPyet.h"
#include "rooms/orange/Vesi.h"
#include "rooms/orange/leyka.h"
#include "rooms/pink/rozovi_gnom.h"
#include "rooms/pink/rozovi_igrushka.h"
#include "rooms/pink/rozovi_kartinka.h"
#include "rooms/pink/rozovi_korm.h"
#include "rooms/pink/rozovi_kot.h"
#include "rooms/pink/rozovi_mish.h"
#include "rooms/pink/rozovi_sobachka.h"
#include "rooms/purple/FiolKot.h"
#include "rooms/purple/FiolLampa.h"
#include "rooms/purple/fiol_krasim.h"
#include "rooms/purple/fiol_mish.h"
#include "rooms/purple/fioletovi_gnom.h"
#include "rooms/purple/fioletovi_palitra.h"
#include "rooms/red/Krasni_Igrushki.h"
#include "rooms/red/Krasni_Okno.h"
#include "rooms/red/Krasni_Recepti.h"
#include "rooms/red/Pristavka.h"
#include "rooms/red/Sobachka.h"
#include "rooms/red/Svechka.h"
#include "rooms/red/Toaster.h"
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
#include "rooms/yellow/jelti_kartinka.h"
#include "rooms/yellow/jelti_knigi.h"
#include "rooms/yellow/jelti_kreslo.h"
#include "rooms/yellow/jelti_utka.h"
#include "rooms/yellow/jelti_vaza.h"

namespace raduga {

void registerRoomsScripts() {
    // Held by reference, so the calls below fill the shared instance and not a copy.
    Registry& r = Registry::instance();
    // Red room.
    r.add<krasni_gnom>("krasni_gnom");
    // The compiler checks the template argument but not the string, so a typo in the string still
    // builds and registers the class under the wrong name. Capitals vary within this room, Krasni_
    // here and krasni_ further down, so copy the spelling from the class.
    r.add<Krasni_Igrushki>("Krasni_Igrushki");
    r.add<Krasni_Okno>("Krasni_Okno");
    r.add<krasni_pechene>("krasni_pechene");
    r.add<krasni_popugay>("krasni_popugay");
    r.add<Krasni_Recepti>("Krasni_Recepti");
    r.add<krasni_shkaf>("krasni_shkaf");
    // Objects any room may hold.
    r.add<Toaster>("Toaster");
    // The header lies in rooms/red, as do those of Toaster, Sobachka and Pristavka; in this group
    // only DragObject comes from rooms/objects.
    r.add<Svechka>("Svechka");
    r.add<DragObject>("DragObject");
    r.add<Sobachka>("Sobachka");
    r.add<Pristavka>("Pristavka");
    // Yellow room.
    r.add<jelti_kartinka>("jelti_kartinka");
    r.add<jelti_knigi>("jelti_knigi");
    r.add<jelti_kreslo>("jelti_kreslo");
    r.add<jelti_utka>("jelti_utka");
    // Listed with the yellow room, though its header is in rooms/objects and its name carries no
    // colour.
    r.add<TapWobble>("TapWobble");
    r.add<jelti_vaza>("jelti_vaza");
    // Green room.
    r.add<zeleni_chaska>("zeleni_chaska");
    // Zeleni_chaynik and Zeleni_lojka take a capital, while the other names of this room do not.
    r.add<Zeleni_chaynik>("Zeleni_chaynik");
    r.add<zeleni_cvetok>("zeleni_cvetok");
    r.add<Zeleni_lojka>("Zeleni_lojka");
    r.add<zeleni_okno>("zeleni_okno");
    r.add<zeleni_plita>("zeleni_plita");
    r.add<zeleni_solonka>("zeleni_solonka");
    r.add<zeleni_xolodilnik>("zeleni_xolodilnik");
    // Orange room.
    r.add<leyka>("leyka");
    // The orange-room names have no colour prefix. This class is separate from cherni_gorshok of
    // the black room, so the two entries must not be merged or swapped.
    r.add<Gorshok>("Gorshok");
    r.add<Vesi>("Vesi");
    r.add<Blender>("Blender");
    r.add<SokPyet>("SokPyet");
    r.add<Banka>("Banka");
    // Light-blue room.
    r.add<goluboy_instrumenti>("goluboy_instrumenti");
    r.add<goluboy_ulitka>("goluboy_ulitka");
    r.add<goluboy_xomyak>("goluboy_xomyak");
    r.add<goluboy_gnom>("goluboy_gnom");
    // Blue room.
    r.add<sini_gnom>("sini_gnom");
    r.add<sini_krisa>("sini_krisa");
    // sini_kaktus holds a reference to sini_mish and reads its spustilsya flag before leaning, so
    // a change to one of these two scripts can affect the other.
    r.add<sini_kaktus>("sini_kaktus");
    r.add<sini_lampa>("sini_lampa");
    r.add<sini_mish>("sini_mish");
    r.add<sini_trusi>("sini_trusi");
    // Grey room.
    r.add<Seri_gnomik>("Seri_gnomik");
    r.add<seri_mish>("seri_mish");
    r.add<seri_pechka>("seri_pechka");
    r.add<seri_okno>("seri_okno");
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
    // A different class from the Sobachka registered among the shared objects.
    r.add<rozovi_sobachka>("rozovi_sobachka");
    r.add<rozovi_kartinka>("rozovi_kartinka");
    // Black room.
    r.add<cherni_chasi>("cherni_chasi");
    r.add<cherni_gnom>("cherni_gnom");
    r.add<cherni_gorshok>("cherni_gorshok");
    // cherni_lampa sets the sleep flag of cherni_gnom and starts and ends the scene of
    // cherni_mish, so these three belong together.
    r.add<cherni_lampa>("cherni_lampa");
    r.add<cherni_mish>("cherni_mish");
    // Purple room.
    r.add<FiolLampa>("FiolLampa");
    // Names in this room begin in three ways, Fiol, fiol_ and fioletovi_, so a name cannot be
    // worked out from the room alone.
    r.add<FiolKot>("FiolKot");
    r.add<fiol_krasim>("fiol_krasim");
    r.add<fiol_mish>("fiol_mish");
    r.add<fioletovi_gnom>("fioletovi_gnom");
    r.add<fioletovi_palitra>("fioletovi_palitra");
    // Brown room.
    r.add<KorichneviIgrushki>("KorichneviIgrushki");
    // The prefix differs from that of KorichneviIgrushki, and the string follows the class as it
    // is.
    r.add<korich_gnom>("korich_gnom");
}

}  // namespace raduga
