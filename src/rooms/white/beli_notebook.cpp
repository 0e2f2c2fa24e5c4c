#include "rooms/white/beli_notebook.h"

#include "rooms/conventions/Shown.h"

namespace raduga {

void beli_notebook::start() { aus = node()->get<SoundPlayer>(); }

void beli_notebook::NajaliEmblemu() {
    const bool nowShown = !rooms::isShown(emblema);
    rooms::setShown(emblema, nowShown);
    // Hiding it lets a chime that still plays ring out.
    if (nowShown && aus) {
        aus->stop();
        aus->play();
    }
}

void beli_notebook::reflect(TypeBuilder<beli_notebook>& t) {
    t.field("emblema", &beli_notebook::emblema);
    t.method("NajaliEmblemu", &beli_notebook::NajaliEmblemu);
}

}  // namespace raduga
