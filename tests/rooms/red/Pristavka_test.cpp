#include "rooms/red/Pristavka.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct ConsoleTest : test::RoomTest {};

TEST_F(ConsoleTest, OnlyTheFirstTapOfAVisitLightsTheButton) {
    Node* console = make("Console");
    Node* button = make("Knopka", {}, console);
    button->setLive(false);
    auto* p = console->add<Pristavka>();
    p->knopka = button;
    frame();
    p->NajaliNaKnopku();
    EXPECT_TRUE(button->liveSelf());
    button->setLive(false);  // whatever else switches it off, a second tap does not bring it back
    p->NajaliNaKnopku();
    EXPECT_FALSE(button->liveSelf());
}

}  // namespace
