/*
 * Checks that a contact is matched by the other object's tag or by its name, each exactly and
 * without mixing the two.
 */
#include "rooms/conventions/Contacts.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;
using namespace raduga::rooms;

namespace {

struct ContactCase {
    const char* name;
    const char* otherName;
    const char* otherTag;
    bool byTag, byName;  // matches kGnomeMouthTag by tag, and the name "Lozhka" by name
};

// The third row puts the tag's text in the name, and the fourth changes only the case of both;
// neither may match.
const ContactCase kContacts[] = {
    {"the mouth zone", "Rot", "RotGnoma", true, false},
    {"an untagged spoon matched by name", "Lozhka", "Untagged", false, true},
    {"a tag is not a name", "RotGnoma", "Untagged", false, false},
    {"case matters", "lozhka", "rotgnoma", false, false},
};

class ContactTable : public test::RoomTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactTable, Matches) {
    const ContactCase& c = GetParam();
    Node* o = make(c.otherName);
    o->setTag(c.otherTag);
    BodyShape* col = box(o, {1, 1}, true);
    // Both checks run on the same shape, so each row also proves that the other check stays false.
    EXPECT_EQ(touchesTag(*col, kGnomeMouthTag), c.byTag);
    EXPECT_EQ(touchesNamed(*col, "Lozhka"), c.byName);
}

INSTANTIATE_TEST_SUITE_P(Rooms, ContactTable, ::testing::ValuesIn(kContacts), test::CaseName());

}  // namespace
