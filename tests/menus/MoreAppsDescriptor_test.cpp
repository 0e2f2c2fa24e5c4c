/*
 * Checks how the text of a games list becomes a descriptor, or a refusal with a reason. Good input
 * is built as JSON and dumped to text, so Parse is tested from the raw string on. Refusals are
 * matched by a fragment of the error, which ties each bad input to its own rule and not just to
 * any failure.
 */
#include "menus/MoreAppsDescriptor.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace raduga;
using nlohmann::json;

namespace {
// A complete, valid game entry; the tests spoil one field of it at a time.
json item(const std::string& id) {
    return {
        {"AppTitle", "Игра"}, {"AppDescription", "про цвета"}, {"IconUrl", "https://example.com/i.png"}, {"Id", id}};
}
}  // namespace

TEST(MoreAppsDescriptor, ReadsTheAndroidList) {
    json j = {{"Version", 7},
              {"AppsList-Android", {item("com.example.a"), item("com.example.b")}},
              {"AppsList-iOS", {item("ios.only")}}};
    std::string error;
    auto d = MoreAppsDescriptor::Parse(j.dump(), error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->Version, 7);
    EXPECT_EQ(d->AppsCount, 2);
    EXPECT_EQ(d->Items[1].Id, "com.example.b");
    EXPECT_EQ(d->Items[0].AppTitle, "Игра");
    EXPECT_EQ(d->Items[0].IconUrl, "https://example.com/i.png");
}

TEST(MoreAppsDescriptor, RefusesWhatIsMissingWrongOrPastTheLimits) {
    // Replaces one key of an otherwise valid list, so that a refusal can only come from that key.
    auto with = [](const char* key, json v) {
        json j = {{"Version", 1}, {"AppsList-Android", {item("com.example.a")}}};
        j[key] = std::move(v);
        return j.dump();
    };
    json longTitle = item("a");
    longTitle["AppTitle"] = std::string(MoreAppsDescriptor::kMaxText + 1, 'x');
    json many = json::array();
    // The loop includes kMaxApps itself and so makes one entry too many, the smallest list that
    // must be refused.
    for (int i = 0; i <= MoreAppsDescriptor::kMaxApps; ++i) many.push_back(item("a"));
    json noId = item("a");
    noId.erase("Id");
    struct Case {
        std::string text;
        const char* says;
    };
    // The version has to be a whole number that is not negative and fits its type: 4294967296 is 2
    // to the power 32, one more than 32 bits hold, and must not wrap round to 0.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {with("Version", -1), "\"Version\""},
        {with("Version", 1.5), "\"Version\""},
        {with("Version", 4294967296LL), "\"Version\""},
        {with("Version", "2"), "\"Version\""},
        {with("AppsList-Android", json::object()), "is not an array"},
        {with("AppsList-Android", many), "more than 50"},
        {with("AppsList-Android", {longTitle}), "longer than"},
        {with("AppsList-Android", {noId}), "\"Id\" is not a text"},
        {with("AppsList-Android", {42}), "item 0 is not an object"},
        // Refused before the JSON library recurses into it: a download is anyone's text.
        {"{\"Version\": 1, \"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}", "nested deeper than"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(MoreAppsDescriptor::Parse(c.text, error)) << c.text.substr(0, 80);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}
