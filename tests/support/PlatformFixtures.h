#pragma once
// Stand-ins for drawing components in input and physics tests: the same classes the hit test reads,
// registered under test names so these tests do not depend on the drawing module's tables.
#include "platform/render/Renderers.h"
#include "platform/script/Registry.h"

namespace raduga::test {

struct TestSprite : SpriteRenderer {
    static void reflect(TypeBuilder<TestSprite>&) {}
};
struct TestSortingGroup : SortingGroup {
    static void reflect(TypeBuilder<TestSortingGroup>&) {}
};

inline void registerDrawingStandIns() {
    Registry::instance().add<TestSprite>("TestSprite");
    Registry::instance().add<TestSortingGroup>("TestSortingGroup");
}

}  // namespace raduga::test
