/*
 * Checks which dragged objects droppedPiece accepts for a target: it returns the dragged script
 * when a plain piece meets a target, and null otherwise. Each row builds a target and a dragged
 * node in a fresh runtime, then hands them over in a PointerEvent.
 */
#include "rooms/conventions/DropTarget.h"

#include <gtest/gtest.h>

#include "rooms/CaseName.h"
#include "support/TestRuntime.h"

using namespace raduga;
using namespace raduga::rooms;

namespace {

class Piece : public Script {
public:
    bool etoTen = false;
    static void reflect(TypeBuilder<Piece>& t) { t.field("etoTen", &Piece::etoTen); }
};
// Has the same etoTen field as Piece, so its refusal must rest on the class and not on the field.
class Other : public Script {
public:
    bool etoTen = false;
    static void reflect(TypeBuilder<Other>& t) { t.field("etoTen", &Other::etoTen); }
};

enum class Dragged { Nothing, Plain, OtherClass, Piece, TargetPiece, Itself };

struct DropCase {
    const char* name;
    bool targetIsTarget;
    Dragged dragged;
    bool accepted;
};

const DropCase kDrops[] = {
    {"a piece on a target", true, Dragged::Piece, true},
    {"nothing dragged", true, Dragged::Nothing, false},
    {"an object with no script", true, Dragged::Plain, false},
    {"a script of another class", true, Dragged::OtherClass, false},
    {"a target dragged onto a target", true, Dragged::TargetPiece, false},
    {"the target onto itself", true, Dragged::Itself, false},
    {"a piece onto a piece", false, Dragged::Piece, false},
};

class DropTable : public ::testing::TestWithParam<DropCase> {};

TEST_P(DropTable, Accepts) {
    const DropCase& c = GetParam();
    test::TestRuntime rt;
    Registry::instance().add<Piece>("Piece");
    Registry::instance().add<Other>("Other");
    Node* t = Objects::create("Target");
    Piece* target = t->add<Piece>();
    target->etoTen = c.targetIsTarget;

    Node* d = Objects::create("Dragged");
    Piece* piece = nullptr;
    switch (c.dragged) {
        case Dragged::Piece:
            piece = d->add<Piece>();
            break;
        case Dragged::TargetPiece:
            piece = d->add<Piece>();
            piece->etoTen = true;
            break;
        case Dragged::OtherClass:
            d->add<Other>();
            break;
        // Nothing, Plain and Itself leave this node without a script. For Nothing and Itself the
        // event does not point at it at all.
        default:
            break;
    }
    PointerEvent e;
    e.dragged = c.dragged == Dragged::Nothing ? nullptr : c.dragged == Dragged::Itself ? t : d;
    Piece* got = droppedPiece(*target, e);
    // Compares pointers: the result must be the very script on the dragged node, not the target's.
    if (c.accepted)
        EXPECT_EQ(got, piece);
    else
        EXPECT_EQ(got, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rooms, DropTable, ::testing::ValuesIn(kDrops), test::CaseName());

}  // namespace
