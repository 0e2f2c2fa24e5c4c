#pragma once
// A scrollbar's position: a value from 0 to 1 that a scroll view follows and scripts may drive.
#include "platform/core/Component.h"

namespace raduga {

template <class T> class TypeBuilder;

class Scrollbar : public Component {
public:
    float value() const { return value_; }
    /// Kept within [0, 1].
    void setValue(float v) { value_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    static void reflect(TypeBuilder<Scrollbar>& t);

private:
    float value_ = 0;
};

}  // namespace raduga
