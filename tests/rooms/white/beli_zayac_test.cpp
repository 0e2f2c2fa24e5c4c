/*
 * Taps the hare and compares his sprite after each tap with a table of expected coats. The cases
 * cover going round a list of three, a list of one, and an empty list.
 */
#include "rooms/white/beli_zayac.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct HareCase {
    const char* name;
    std::vector<const char*> coats;  // massivShkurok
    int taps;
    std::vector<const char*> worn;  // the sprite after each tap
};

const HareCase kHare[] = {
    {"three coats go round",
     {"rooms/beli/zayac_seri", "rooms/beli/zayac_korichnevi", "rooms/beli/zayac_beli"},
     5,
     {"rooms/beli/zayac_seri", "rooms/beli/zayac_korichnevi", "rooms/beli/zayac_beli", "rooms/beli/zayac_seri",
      "rooms/beli/zayac_korichnevi"}},
    {"one coat stays on", {"rooms/beli/zayac_seri"}, 2, {"rooms/beli/zayac_seri", "rooms/beli/zayac_seri"}},
    // No coats: the scene forgot them; the hare keeps what he wears rather than reading past the end.
    {"no coats keep his own", {}, 2, {"rooms/beli/zayac_beli", "rooms/beli/zayac_beli"}},
};

class HareCoats : public test::RoomTest, public ::testing::WithParamInterface<HareCase> {};

TEST_P(HareCoats, EachTapShowsTheNextCoat) {
    const HareCase& c = GetParam();
    Node* h = make("Hare");
    SpriteView* sr = sprite(h, "rooms/beli/zayac_beli");
    auto* hare = h->add<beli_zayac>();
    // Coats are shown in the order they are added here.
    for (const char* a : c.coats) hare->massivShkurok.push_back(rt->assets().get<Sprite>(a));
    frame();
    // Keeps a case's tap count and list in step, since the loop indexes the list by tap.
    ASSERT_EQ(static_cast<int>(c.worn.size()), c.taps);
    for (int i = 0; i < c.taps; ++i) {
        hare->NajaliZayca();
        // The first tap shows the first coat in the list, whatever he wore before; five taps on
        // three coats show indexes 0, 1, 2, 0, 1.
        EXPECT_EQ(sr->sprite, rt->assets().get<Sprite>(c.worn[static_cast<std::size_t>(i)])) << "tap " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(White, HareCoats, ::testing::ValuesIn(kHare), test::CaseName());

}  // namespace
