/*
 * Folds the enabled flag, the object's activity and its waking into one effective state, and calls
 * the hook only when that state flips.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace raduga {

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    refreshEffective();
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::refreshEffective() {
    bool now = isActiveAndEnabled() && owner_->awakened_ && readyToEnable();
    if (now == effectiveOn_) return;
    // Stored before the hook runs, so a nested refresh compares against the new state.
    effectiveOn_ = now;
    onEffectiveEnableChanged(now);
}

}  // namespace raduga
