#pragma once
// Pupils that follow a watched object, each from its own recorded start position.
#include <vector>

#include "platform/Api.h"

namespace raduga::rooms {

/// The offset of one pupil: (target - start) * factor, shortened to length `limit` when longer.
Vec3 pupilOffset(Vec3 start, Vec3 target, float factor, float limit);

/// One pupil, one frame, for scripts that keep each pupil's start themselves: the pupil's world
/// position becomes start + pupilOffset(start, target). A pupil that is gone is skipped.
void placePupil(const ObjRef& pupil, Vec3 start, Vec3 target, float factor, float limit);

enum class Space { World, Local };

class PupilFollower {
public:
    /// Records each pupil's start position (call before the first frame).
    void record(const std::vector<ObjRef>& pupils, Space space);
    /// One frame of following; pupils that are gone are skipped.
    void follow(Vec3 target, float factor, float limit) const;
    std::size_t size() const { return pupils_.size(); }

private:
    std::vector<ObjRef> pupils_;
    std::vector<Vec3> starts_;
    Space space_ = Space::World;
};

}  // namespace raduga::rooms
