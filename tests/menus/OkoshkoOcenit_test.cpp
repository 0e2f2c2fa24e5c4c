/*
 * Checks the window that asks for a rating: when it is offered, what each of its buttons stores,
 * and how rating passes through the parent gate to the store. The policy reads stored answers and
 * compares the stored date of a postponement with the clock, so the tests set the clock by hand
 * and look at both the window and Prefs. A refusal or a rating ends the offers, while the later
 * button only delays them by 48 hours.
 */
#include "menus/OkoshkoOcenit.h"

#include <gtest/gtest.h>

#include "frame/Nastroiki.h"
#include "menus/ParentStage.h"

using namespace raduga;

namespace {

// Both windows are placed before their instances are fetched, since the rating window hands its
// question to the gate. The clock starts at a fixed moment, which makes the stored dates
// predictable.
struct RateWindow : ::testing::Test {
    test::ParentStage rt;
    OkoshkoOcenit* rateWindow = nullptr;
    ParentControl* gate = nullptr;
    void SetUp() override {
        ASSERT_TRUE(rt.place("OkoshkoOcenit"));
        ASSERT_TRUE(rt.place("ParentControl"));
        rateWindow = OkoshkoOcenit::instance();
        gate = ParentControl::instance();
        ASSERT_TRUE(rateWindow && gate);
        at("2026-12-21T10:00:00");
    }
    // The parsed value is used without a check, so only valid ISO times may be passed.
    void at(const char* iso) { rt.clock().set(*Clock::parseIso(iso)); }
    bool shown() { return rateWindow->okno->liveSelf() && rateWindow->fon->liveSelf(); }
    /// The policy, then the window's opening (or nothing).
    bool offered() {
        OkoshkoOcenit::PokazatOkoshkoOcenit();
        // Read straight after the policy has decided; the frames that follow only let the opening
        // finish, so that the next press meets a window at full size.
        bool on = shown();
        rt.run(0.7f);
        return on;
    }
    void press(const char* button) {
        rt.tap(rateWindow->okno->find(button));
        rt.run(0.7f);
    }
    std::vector<std::string>& urls() { return rt.device().urls; }
};

}  // namespace

TEST_F(RateWindow, FreshInstallOffersTheWindowWithItsPop) {
    EXPECT_FALSE(shown());
    ASSERT_TRUE(offered());
    EXPECT_NEAR(rateWindow->okno->transform().localScale().x, 1.f, 1e-4f);
    EXPECT_EQ(rateWindow->m_targetObject.get(), nullptr);
    EXPECT_FALSE(rateWindow->bezControla);
}

TEST_F(RateWindow, CloseButtonStoresNoForGood) {
    ASSERT_TRUE(offered());
    press("Zakrit");
    EXPECT_FALSE(shown());
    // The scale is back at zero, from where the next opening grows it to 1.
    EXPECT_EQ(rateWindow->okno->transform().localScale(), Vec3(0, 0, 0));
    EXPECT_EQ(Prefs::getInt("NajaliNet"), 1);
    EXPECT_EQ(Prefs::getString("DataNajaliNet"), "21.12.2026 10:00:00");
    at("2027-12-21T10:00:00");
    EXPECT_FALSE(offered()) << "a year later still";
    EXPECT_TRUE(urls().empty());
}

TEST_F(RateWindow, UjeOceniliSuppressesForGood) {
    Prefs::setInt("UjeOcenili", 1);
    EXPECT_FALSE(offered());
    // The value counts and not the presence of the key: a stored 0 does not suppress the window.
    Prefs::setInt("UjeOcenili", 0);
    EXPECT_TRUE(offered());
}

// The later button at 10:00: two days later a game finished at 09:59 does not offer the window,
// one at 10:00 or after does.
TEST_F(RateWindow, LaterComesBackAfterFortyEightHours) {
    ASSERT_TRUE(offered());
    press("KnopkaPozje");
    EXPECT_FALSE(shown());
    EXPECT_EQ(Prefs::getInt("NajaliPozje"), 1);
    EXPECT_EQ(Prefs::getString("DataNajaliPozje"), "21.12.2026 10:00:00");
    EXPECT_FALSE(Prefs::has("NajaliNet"));
    struct Case {
        const char* when;
        bool offered;
    };
    // The limit is inclusive: 23 December 09:59:59 is one second short of 48 hours and offers
    // nothing, 10:00:00 is exactly 48 hours and does.
    for (Case c :
         {Case{"2026-12-22T10:00:00", false}, Case{"2026-12-23T09:59:00", false}, Case{"2026-12-23T09:59:59", false},
          Case{"2026-12-23T10:00:00", true}, Case{"2026-12-25T18:00:00", true}}) {
        at(c.when);
        EXPECT_EQ(offered(), c.offered) << c.when;
        // Closes the window without storing an answer; pressing a button here would change what
        // the next case finds.
        rateWindow->ZakritOkno();
    }
    EXPECT_EQ(Prefs::getString("DataNajaliPozje"), "21.12.2026 10:00:00") << "a readable date is kept";
}

// A date the device cannot read (written in another culture, or damaged) is replaced by now and
// the window waits two more days.
TEST_F(RateWindow, UnreadableLaterDateStartsTheTwoDaysAgain) {
    struct Case {
        const char* culture;
        const char* stored;  // nullptr: the key is missing
        const char* rewritten;
    };
    // Each date is written in the form of the other culture or is impossible: read as day and
    // month, 12/21 has no month 21, and 13/45 has neither such a month nor such a day. The last
    // column is the current time in the device's own form.
    const Case cases[] = {{"ru-RU", "12/21/2026 10:00:00 AM", "25.12.2026 10:00:00"},
                          {"en-US", "21.12.2026 10:00:00", "12/25/2026 10:00:00 AM"},
                          {"ru-RU", "вчера", "25.12.2026 10:00:00"},
                          {"en-US", "13/45/2026 10:00:00 AM", "12/25/2026 10:00:00 AM"},
                          {"ru-RU", nullptr, "25.12.2026 10:00:00"}};
    for (const Case& c : cases) {
        // The cast relies on the stage using a FixedClock; with another clock it would be invalid.
        static_cast<FixedClock&>(rt.clock()).setCulture(c.culture);
        Prefs::setInt("NajaliPozje", 1);
        if (c.stored)
            Prefs::setString("DataNajaliPozje", c.stored);
        else
            Prefs::remove("DataNajaliPozje");
        // The waiting starts at this reading and not at the stored text: from 25 December 10:00,
        // 47 hours end on the 27th at 09:00 and 48 hours at 10:00.
        at("2026-12-25T10:00:00");
        EXPECT_FALSE(offered()) << c.culture << " " << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(Prefs::getString("DataNajaliPozje"), c.rewritten);
        at("2026-12-27T09:00:00");
        EXPECT_FALSE(offered()) << "47 h later";
        at("2026-12-27T10:00:00");
        EXPECT_TRUE(offered()) << "48 h later";
        rateWindow->ZakritOkno();
    }
}

TEST_F(RateWindow, RateButtonStoresNoEvenWhenTheGateIsAbandoned) {
    ASSERT_TRUE(offered());
    press("KnopkaOcenit");
    EXPECT_FALSE(shown());
    // The refusal is stored at the press, before the gate is answered, so leaving the gate still
    // ends the offers. UjeOcenili2 is written only once the gate has been passed.
    EXPECT_EQ(Prefs::getInt("NajaliNet"), 1);
    ASSERT_TRUE(gate->okoshko->liveSelf()) << "the gate asks";
    EXPECT_EQ(gate->targetObject.get(), rateWindow->node());
    rt.tap(gate->okoshko->find("Zakrit"));
    rt.run(0.8f);
    EXPECT_FALSE(gate->okoshko->liveSelf());
    EXPECT_TRUE(urls().empty());
    EXPECT_FALSE(Prefs::has("UjeOcenili2"));
    at("2027-01-30T10:00:00");
    EXPECT_FALSE(offered());
}

TEST_F(RateWindow, PassingTheGateOpensTheGooglePageAndTellsTheTarget) {
    // False keeps the gate in the way, and the second argument is the node that is told about the
    // rating.
    rateWindow->Pokazat(false, rt.asker);
    rt.run(0.7f);
    press("KnopkaOcenit");
    // The right answer differs from one opening to another, so the button is looked up through the
    // gate's own index.
    rt.tap(gate->massivKnopok[static_cast<std::size_t>(gate->pravilnayaKnopka)].get());
    rt.run(1.2f);
    EXPECT_EQ(Prefs::getInt("UjeOcenili2"), 1);
    // Exactly one call is expected, so a repeated message to the target would fail here too.
    EXPECT_EQ(test::CallRecorder::calls, std::vector<std::string>{"NajaliOcenit"});
    ASSERT_EQ(urls().size(), 1u);
    EXPECT_EQ(urls()[0], Nastroiki::storeLink(static_cast<int>(TipPlatformiAndroid::Google)));
}

TEST_F(RateWindow, WithoutTheGateRatingGoesStraightToTheStore) {
    Node* n = Objects::create("Nastroiki");
    n->add<Nastroiki>()->tipPlatformi = TipPlatformiAndroid::Huawei;
    // Lets the new settings node wake before the window is used.
    rt.frames(1);
    // True skips the gate, so the press leads directly to the store and the gate has to stay
    // closed.
    rateWindow->PokazatOkno(true);
    rt.run(0.7f);
    press("KnopkaOcenit");
    EXPECT_FALSE(gate->okoshko->liveSelf());
    ASSERT_EQ(urls().size(), 1u);
    EXPECT_EQ(urls()[0], Nastroiki::storeLink(0)) << "the Google form whatever the store kind";
    EXPECT_EQ(Prefs::getInt("NajaliNet"), 1);
}
