#include "rooms/objects/Pristavka.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct ConsoleTest : test::RoomTest {};

TEST_F(ConsoleTest, OnlyTheFirstTapOfAVisitLightsTheButton) {
    GameObject* console = make("Console");
    GameObject* button = make("Knopka", {}, console);
    button->setActive(false);
    auto* p = console->add<Pristavka>();
    p->knopka = button;
    frame();
    p->NajaliNaKnopku();
    EXPECT_TRUE(button->activeSelf());
    button->setActive(false);  // whatever else switches it off, a second tap does not bring it back
    p->NajaliNaKnopku();
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace
