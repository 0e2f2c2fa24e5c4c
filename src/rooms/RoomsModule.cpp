#include "rooms/RoomsModule.h"

#include "platform/script/Registry.h"
#include "rooms/blue/sini_gnom.h"
#include "rooms/blue/sini_kaktus.h"
#include "rooms/blue/sini_krisa.h"
#include "rooms/blue/sini_lampa.h"
#include "rooms/blue/sini_mish.h"
#include "rooms/blue/sini_trusi.h"
#include "rooms/grey/Seri_gnomik.h"
#include "rooms/grey/seri_mish.h"
#include "rooms/grey/seri_okno.h"
#include "rooms/grey/seri_pechka.h"
#include "rooms/lightblue/goluboy_gnom.h"
#include "rooms/lightblue/goluboy_instrumenti.h"
#include "rooms/lightblue/goluboy_ulitka.h"
#include "rooms/lightblue/goluboy_xomyak.h"
#include "rooms/objects/DragObject.h"
#include "rooms/objects/Pristavka.h"
#include "rooms/objects/Sobachka.h"
#include "rooms/objects/Svechka.h"
#include "rooms/objects/Toaster.h"
#include "rooms/red/Krasni_Igrushki.h"
#include "rooms/red/Krasni_Okno.h"
#include "rooms/red/Krasni_Recepti.h"
#include "rooms/red/krasni_gnom.h"
#include "rooms/red/krasni_pechene.h"
#include "rooms/red/krasni_popugay.h"
#include "rooms/red/krasni_shkaf.h"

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
    // Light-blue room.
    r.add<goluboy_instrumenti>("goluboy_instrumenti");
    r.add<goluboy_ulitka>("goluboy_ulitka");
    r.add<goluboy_xomyak>("goluboy_xomyak");
    r.add<goluboy_gnom>("goluboy_gnom");
    // Blue room.
    r.add<sini_gnom>("sini_gnom");
    r.add<sini_krisa>("sini_krisa");
    r.add<sini_kaktus>("sini_kaktus");
    r.add<sini_lampa>("sini_lampa");
    r.add<sini_mish>("sini_mish");
    r.add<sini_trusi>("sini_trusi");
    // Grey room.
    r.add<Seri_gnomik>("Seri_gnomik");
    r.add<seri_mish>("seri_mish");
    r.add<seri_pechka>("seri_pechka");
    r.add<seri_okno>("seri_okno");
}

}  // namespace raduga
