/*
 * Tells a component when it starts or stops taking part, working it out from its own flag and its
 * object's state.
 */
#include "platform/core/Component.h"

#include "platform/core/Node.h"

namespace raduga {

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    refreshEffective();
}

bool Component::isLive() const { return enabled_ && owner_ && owner_->liveInTree(); }

void Component::refreshEffective() {
    bool now = isLive() && owner_->awakened_ && readyToEnable();
    if (now == effectiveOn_) return;
    // Stored first, so a refresh made from inside the hook sees the new state.
    effectiveOn_ = now;
    onEffectiveEnableChanged(now);
}

}  // namespace raduga
