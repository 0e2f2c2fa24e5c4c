#include "painting/PaintingModule.h"

#include "painting/KistiController.h"
#include "painting/RaskrasMenya.h"

namespace raduga {

void registerPaintingScripts() {
    Registry& r = Registry::instance();
    r.add<KistiController>("KistiController");
    r.add<RaskrasMenya>("RaskrasMenya");
}

}  // namespace raduga
