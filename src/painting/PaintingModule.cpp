/*
 * Puts this module's script types into the one Registry instance, each under a string equal to its
 * class name; a new script here needs its own line.
 */
#include "painting/PaintingModule.h"

#include "painting/ColormixKistiController.h"
#include "painting/KistiController.h"
#include "painting/KrasimMashinu.h"
#include "painting/RaskrasMenya.h"
#include "painting/RaskrasMenyaColormix.h"

namespace raduga {

void registerPaintingScripts() {
    Registry& r = Registry::instance();
    r.add<KistiController>("KistiController");
    r.add<RaskrasMenya>("RaskrasMenya");
    r.add<ColormixKistiController>("ColormixKistiController");
    r.add<RaskrasMenyaColormix>("RaskrasMenyaColormix");
    r.add<KrasimMashinu>("KrasimMashinu");
}

}  // namespace raduga
