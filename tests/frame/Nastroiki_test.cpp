/*
 * Checks the store links and the two settings objects that stay alive across scene loads.
 * storeLink turns a kind into an address, and openStorePage uses the kind held by the kept
 * Nastroiki object. The later tests load the same scene twice to see that duplicates disappear
 * without changing the kept objects, and feed fetched values to RemoteSettingProvider.
 */
#include "frame/Nastroiki.h"

#include <gtest/gtest.h>

#include "frame/RemoteSettingProvider.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/FrameFixture.h"

using namespace raduga;

TEST(Nastroiki, StoreLinkByKind) {
    test::GameRuntime rt;
    const std::string huawei = Nastroiki::packageId(TipPlatformiAndroid::Huawei);
    const std::string google = Nastroiki::packageId(TipPlatformiAndroid::Google);
    const std::string rustore = Nastroiki::packageId(TipPlatformiAndroid::RuStore);
    EXPECT_EQ(Nastroiki::storeLink(1), "appmarket://details?id=" + huawei);
    EXPECT_EQ(Nastroiki::storeLink(2), "https://www.rustore.ru/catalog/app/" + rustore);
    // Kinds other than 1 and 2 fall back to the Google page, negative ones included.
    for (int kind : {0, 3, -1, 99})
        EXPECT_EQ(Nastroiki::storeLink(kind), "https://play.google.com/store/apps/details?id=" + google) << kind;
    EXPECT_FALSE(huawei.empty());
}

TEST(Nastroiki, OpenStorePageUsesTheKeptObjectsStoreKind) {
    test::GameRuntime rt(test::testAssets());
    Nastroiki::openStorePage();  // no settings object yet: the Google page, no crash
    ASSERT_TRUE(rt->scenes().loadNow("FrameKeep"));
    Nastroiki::openStorePage();
    // 7 has no link of its own. The three calls therefore open the links for no object, for the
    // scene's kind 1 and for this fallback, which makes the first and last the same.
    Nastroiki::instance->tipPlatformi = static_cast<TipPlatformiAndroid>(7);
    Nastroiki::openStorePage();
    ASSERT_EQ(rt.device().urls.size(), 3u);
    EXPECT_EQ(rt.device().urls[0], Nastroiki::storeLink(0));
    EXPECT_EQ(rt.device().urls[1], Nastroiki::storeLink(1));
    EXPECT_EQ(rt.device().urls[2], Nastroiki::storeLink(0));
}

TEST(Nastroiki, AStoreBuildsOwnKindOverridesTheScenesAndAnUnknownOneDoesNot) {
    struct Case {
        const char* store;
        TipPlatformiAndroid want;
    };
    for (Case c : {Case{"RuStore", TipPlatformiAndroid::RuStore}, Case{"Google", TipPlatformiAndroid::Google},
                   Case{"", TipPlatformiAndroid::Huawei}, Case{"Amazon", TipPlatformiAndroid::Huawei}}) {
        test::GameRuntime rt(test::testAssets());
        // Must be set before the load: the kind is checked straight after it, with no frame run in
        // between.
        rt.device().store = c.store;
        ASSERT_TRUE(rt->scenes().loadNow("FrameKeep"));  // the scene says Huawei
        EXPECT_EQ(Nastroiki::instance->tipPlatformi, c.want) << c.store;
    }
}

TEST(Nastroiki, SecondLoadOfTheFirstSceneKeepsOneOfEachWithItsState) {
    test::GameRuntime rt(test::testAssets());
    ASSERT_TRUE(rt->scenes().loadNow("FrameKeep"));
    rt.frames(1);
    // Plain pointers are kept to compare identity after the second load; equal values alone would
    // not show that the same object survived.
    Nastroiki* first = Nastroiki::instance.get();
    RemoteSettingProvider* provider = RemoteSettingProvider::Instance();
    ASSERT_TRUE(first && provider);
    // The scene itself says Huawei, so a duplicate that wrote its own kind over this one would be
    // noticed.
    first->tipPlatformi = TipPlatformiAndroid::RuStore;  // state the duplicate must not touch
    provider->RequestParentalControl = false;

    ASSERT_TRUE(rt->scenes().loadNow("FrameKeep"));
    rt.frames(1);  // duplicates go at the end of their first frame
    EXPECT_EQ(rt.count("Nastroiki"), 1u);
    EXPECT_EQ(rt.count("RemoteSettingProvider"), 1u);
    EXPECT_EQ(Nastroiki::instance.get(), first);
    EXPECT_EQ(RemoteSettingProvider::Instance(), provider);
    EXPECT_EQ(first->tipPlatformi, TipPlatformiAndroid::RuStore);
    EXPECT_FALSE(provider->RequestParentalControl);
    EXPECT_TRUE(first->node()->persistent());
}

TEST(RemoteSettingProvider, TakesPrositOcenitThenRequestParentalControlOnEveryFetch) {
    test::GameRuntime rt(test::testAssets());
    // The two keys get opposite values, so the false read after the load can only have come from
    // PrositOcenit.
    Platform::remote().completeFetch(true, {{"PrositOcenit", false}, {"RequestParentalControl", true}});
    ASSERT_TRUE(rt->scenes().loadNow("FrameKeep"));
    RemoteSettingProvider* p = RemoteSettingProvider::Instance();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->RequestParentalControl) << "created with PrositOcenit";
    Platform::remote().completeFetch(false, {{"RequestParentalControl", false}});
    EXPECT_FALSE(p->RequestParentalControl);
    Platform::remote().completeFetch(false, {{"RequestParentalControl", true}});
    EXPECT_TRUE(p->RequestParentalControl);

    ASSERT_TRUE(rt->scenes().loadNow("FrameKeep"));  // the duplicate must not subscribe a second handler
    rt.frames(1);
    // The value was true before this, so false shows that the kept object still receives fetches
    // once the duplicate has gone.
    Platform::remote().completeFetch(false, {{"RequestParentalControl", false}});
    EXPECT_FALSE(RemoteSettingProvider::Instance()->RequestParentalControl);
}
