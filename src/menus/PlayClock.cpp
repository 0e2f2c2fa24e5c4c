#include "menus/PlayClock.h"

#include <algorithm>

#include "conventions/ProgressRecord.h"

namespace raduga {

void PlayClock::wake() {
    if (instance_ && instance_ != this) {
        Objects::destroy(node());
        return;
    }
    instance_ = this;
    Objects::keepAcrossScenes(node());
    scene_ = Scenes::activeName();
}

void PlayClock::update() {
    if (instance_ != this) return;
    pending_ += std::clamp(Time::delta(), 0.f, kLongestFrame);
    // Written on every change of scene and every so often, so a killed app loses seconds at most.
    if (Scenes::activeName() != scene_ || pending_ >= kWriteEvery) {
        scene_ = Scenes::activeName();
        write();
    }
}

void PlayClock::write() {
    if (pending_ <= 0 || Platform::dataDir().empty()) return;
    ProgressRecord::shared().addPlayTime(Platform::clock().nowLocal(), pending_);
    pending_ = 0;
}

void PlayClock::onRemoved() {
    if (instance_ != this) return;
    write();
    instance_ = nullptr;
}

}  // namespace raduga
