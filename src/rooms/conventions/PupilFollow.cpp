/*
 * Places pupils at a scaled, length-limited offset from a fixed start. Measuring from the start
 * and not from the current position keeps offsets from adding up over frames.
 */
#include "rooms/conventions/PupilFollow.h"

namespace raduga::rooms {

Vec3 pupilOffset(Vec3 start, Vec3 target, float factor, float limit) {
    Vec3 d = (target - start) * factor;
    float sq = d.x * d.x + d.y * d.y + d.z * d.z;
    // From start 0 to target (30, 40, 0) with factor 0.1 and limit 2, d is (3, 4, 0), sq is 25
    // against 4, and scaling by 2/5 gives (1.2, 1.6, 0).
    if (sq > limit * limit && sq > 0) d = d * (limit / std::sqrt(sq));
    return d;
}

void placePupil(const ObjRef& pupil, Vec3 start, Vec3 target, float factor, float limit) {
    if (Node* o = pupil.get()) o->transform().setPosition(start + pupilOffset(start, target, factor, limit));
}

void PupilFollower::record(const std::vector<ObjRef>& pupils, Space space) {
    space_ = space;
    pupils_ = pupils;
    starts_.clear();
    for (const ObjRef& p : pupils_) {
        Node* o = p.get();
        // A missing pupil still gets an entry, because follow pairs the two vectors by index.
        starts_.push_back(!o                       ? Vec3{}
                          : space_ == Space::World ? o->transform().position()
                                                   : o->transform().localPosition());
    }
}

void PupilFollower::follow(Vec3 target, float factor, float limit) const {
    for (std::size_t i = 0; i < pupils_.size(); ++i) {
        Node* o = pupils_[i].get();
        if (!o) continue;
        Vec3 p = starts_[i] + pupilOffset(starts_[i], target, factor, limit);
        if (space_ == Space::World)
            o->transform().setPosition(p);
        else
            o->transform().setLocalPosition(p);
    }
}

}  // namespace raduga::rooms
