/*
 * Steps through massivShkurok one sprite per tap, keeping in shkuraIndex the coat to put on next.
 */
#include "rooms/white/beli_zayac.h"

namespace raduga {

void beli_zayac::start() { sr = node()->get<SpriteView>(); }

void beli_zayac::NajaliZayca() {
    // A hare with no coats keeps the one he wears.
    if (massivShkurok.empty()) return;
    const auto n = static_cast<int>(massivShkurok.size());
    // An index outside the list starts over: with 3 coats, 5 becomes 0, and the taps then give 0,
    // 1, 2, 0.
    if (shkuraIndex < 0 || shkuraIndex >= n) shkuraIndex = 0;
    if (sr) sr->sprite = massivShkurok[static_cast<std::size_t>(shkuraIndex)];
    if (++shkuraIndex >= n) shkuraIndex = 0;
}

void beli_zayac::reflect(TypeBuilder<beli_zayac>& t) {
    t.field("massivShkurok", &beli_zayac::massivShkurok).field("shkuraIndex", &beli_zayac::shkuraIndex);
    t.method("NajaliZayca", &beli_zayac::NajaliZayca);
}

}  // namespace raduga
