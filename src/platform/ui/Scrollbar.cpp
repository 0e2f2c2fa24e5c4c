/*
 * Reflects the scrollbar's value through its getter and setter, so a reflected write is clamped
 * too.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/script/TypeBuilder.h"

namespace raduga {

void Scrollbar::reflect(TypeBuilder<Scrollbar>& t) {
    t.property<float>("value", [](const Scrollbar& s) { return s.value(); }, [](Scrollbar& s, float v) { s.setValue(v); });
}

}  // namespace raduga
