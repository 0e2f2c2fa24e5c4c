/*
 * Builds a small tree of sprites, raises and lowers it through one SortingLift, and compares the
 * resulting draw orders. Each row of kLift gives the scope, the number of calls and the four
 * orders expected. A raise adds 100 to the sprites in scope.
 */
#include "conventions/SortingLift.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

// A piece (order 10) with a child (11), a grandchild (12) and a hidden child (13).
struct LiftCase {
    const char* name;
    LiftScope scope;
    int raises, lowers;
    int piece, child, grandchild, hidden;
};

const LiftCase kLift[] = {
    {"own renderer only", LiftScope::Own, 1, 0, 110, 11, 12, 13},
    {"whole active tree", LiftScope::WithActiveDescendants, 1, 0, 110, 111, 112, 13},
    {"raised once however often asked", LiftScope::WithActiveDescendants, 3, 0, 110, 111, 112, 13},
    {"lowered once back to the start", LiftScope::WithActiveDescendants, 1, 2, 10, 11, 12, 13},
    {"lowering first changes nothing", LiftScope::Own, 0, 1, 10, 11, 12, 13},
};

class LiftTable : public test::RoomTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(LiftTable, Orders) {
    const LiftCase& c = GetParam();
    Node* piece = make("Piece");
    Node* child = make("Child", {}, piece);
    Node* grand = make("Grand", {}, child);
    Node* hidden = make("Hidden", {}, piece);
    SpriteView* s[] = {sprite(piece, "", 10), sprite(child, "", 11), sprite(grand, "", 12), sprite(hidden, "", 13)};
    // Its sprite is already there with order 13, so the whole-tree rows show that a node that is
    // not live is passed over.
    hidden->setLive(false);
    SortingLift lift;
    // Raises all come before lowers. In the fourth row the piece goes 10, 110, then 10 on the
    // first lower, and the second lower must not take it below that.
    for (int i = 0; i < c.raises; ++i) lift.raise(piece, c.scope);
    for (int i = 0; i < c.lowers; ++i) lift.lower(piece, c.scope);
    EXPECT_EQ(s[0]->drawOrder, c.piece);
    EXPECT_EQ(s[1]->drawOrder, c.child);
    EXPECT_EQ(s[2]->drawOrder, c.grandchild);
    EXPECT_EQ(s[3]->drawOrder, c.hidden);
}

INSTANTIATE_TEST_SUITE_P(Rooms, LiftTable, ::testing::ValuesIn(kLift), test::CaseName());

}  // namespace
