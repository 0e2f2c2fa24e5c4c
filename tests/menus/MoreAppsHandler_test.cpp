/*
 * Runs the page of other games against a local HTTP server and checks what ends up in the saved
 * files and in the rows on the page. A typical test saves an old state, serves a new one, calls
 * open(), then settle(), and compares files, titles, logged errors and request counts. The server
 * has to be given its answers and started before the page runs its frames. The static flag
 * _updatesChecked stands for one run of the game: clearing it imitates a later run, leaving it set
 * imitates a return to the page in the same run.
 */
#include "menus/MoreAppsHandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "menus/MoreAppsScrollController.h"
#include "platform/core/Trace.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/services/Picture.h"
#include "support/FrameFixture.h"
#include "support/LoopbackServer.h"
#include "support/Pictures.h"

using namespace raduga;
using nlohmann::json;

namespace {

// Makes the text of a list whose entry i is titled with the given word and i, and whose icon is at
// base + "/icon_i.png". Different titles show which list the page is displaying, and different
// bases give the same entry another icon address.
std::string descriptor(int version, int items, const std::string& base, const std::string& title = "Игра") {
    json list = json::array();
    for (int i = 0; i < items; ++i)
        list.push_back({{"AppTitle", title + " " + std::to_string(i)},
                        {"AppDescription", "про цвета"},
                        {"IconUrl", base + "/icon_" + std::to_string(i) + ".png"},
                        {"Id", "com.example.game" + std::to_string(i)}});
    return json{{"Version", version}, {"AppsList-Android", list}}.dump();
}

// Clears the once-a-run flag and listens to the trace before the page is loaded. The counter
// requests grows with http events on the game's side, while server.hits counts on the server's
// side, so a request that never reaches the server can still be noticed.
struct Page : ::testing::Test {
    test::GameRuntime rt;
    test::LoopbackServer server;
    std::vector<json> errors;
    int requests = 0;
    double slowestFrameMs = 0;
    void SetUp() override {
        MoreAppsHandler::_updatesChecked = false;
        rt->trace().setSink([&](const std::string& l) {
            json e = json::parse(l);
            if (e["ev"] == "log" && e["level"] == "error") errors.push_back(e["text"]);
            if (e["ev"] == "http") ++requests;
        });
    }
    // The path on disk, so that has() asks the file system directly and not the code that saved
    // the file.
    std::string file(const std::string& name) { return rt.dataDir + "/" + name; }
    bool has(const std::string& name) { return std::filesystem::exists(file(name)); }
    std::string read(const std::string& name) {
        std::string s;
        DataFiles::read(name, s);
        return s;
    }
    void save(const std::string& name, const std::string& bytes) { ASSERT_TRUE(DataFiles::write(name, bytes)); }
    /// Icons 0..n-1 on the server.
    void icons(int n) {
        // Icon i is 64 + i pixels wide, so no two have the same bytes and an icon saved under a
        // wrong index shows up in a comparison. Tests save older icons at about 10 pixels to tell
        // old from new.
        for (int i = 0; i < n; ++i)
            server.serve("/icon_" + std::to_string(i) + ".png", test::pngOf(64 + i, 64), "image/png");
    }
    MoreAppsHandler* handler() { return Objects::find("/Stranica")->get<MoreAppsHandler>(); }
    MoreAppsScrollController* list() { return Objects::find("/Stranica")->get<MoreAppsScrollController>(); }
    /// Loads the page aimed at `path` on the server, with short time-outs.
    void open(const std::string& path = "/MoreAppsLumirka.json") {
        ASSERT_TRUE(rt->scenes().loadNow("ourgames")) << rt->scenes().lastError();
        // The address and the time-outs are set after the load but before another frame runs. A
        // test that needs a different address can therefore still change it between open() and the
        // first frame.
        handler()->configFileUrl = server.url(path);
        handler()->connectTimeout = 0.3f;
        handler()->requestTimeout = 0.6f;
    }
    /// Frames until the page's downloads are over (real time, for the server thread), at most 4 s.
    void settle() {
        using C = std::chrono::steady_clock;
        auto end = C::now() + std::chrono::seconds(4);
        // Counts frames in a row in which no page is running. One busy frame sets it back to 0,
        // and 30 are required, so a page that has not started yet, or a short gap between two
        // pieces of work, does not end the wait.
        int quiet = 0;
        while (C::now() < end && quiet < 30) {
            auto t0 = C::now();
            rt.frames(1);
            // The time is taken around the frame alone, before the sleep, so the pause below does
            // not count as a slow frame.
            slowestFrameMs = std::max(slowestFrameMs, std::chrono::duration<double, std::milli>(C::now() - t0).count());
            // Frames advance game time at once, but the server thread and the time-outs need real
            // time to pass.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            quiet = MoreAppsHandler::runningPages() > 0 ? 0 : quiet + 1;
        }
    }
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        // Rows of a replaced list may still be among the children while they wait to be destroyed;
        // counting them would mix old titles with new ones. Children without an ItemView are
        // passed over.
        for (Node* row : Objects::find("/Canvas/Spisok/Content")->children())
            if (!row->destroyPending())
                if (ItemView* v = row->get<ItemView>()) out.push_back(v->appNameTMPro->text);
        return out;
    }
};

}  // namespace

TEST_F(Page, FirstRunDownloadsSavesAndListsEveryGame) {
    std::string text = descriptor(1, 3, server.url(""));
    server.serve("/MoreAppsLumirka.json", text, "application/json");
    icons(3);
    server.start();
    open();
    // One frame is enough for the built-in row, which has to be there before the server has
    // delivered a list.
    rt.frames(1);
    EXPECT_EQ(titles(), std::vector<std::string>{"Радуга цветов"}) << "the built-in row first";
    EXPECT_TRUE(Objects::find("/Canvas/Spisok")->liveSelf());
    settle();
    EXPECT_EQ(read("MoreAppsLumirka.json"), text) << "saved unchanged";
    // Comparing whole files also proves that an icon within the size limit is not encoded again.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(read(MoreAppsHandler::IconFile(i)), test::pngOf(64 + i, 64));
    EXPECT_EQ(titles(), (std::vector<std::string>{"Игра 0", "Игра 1", "Игра 2"}));
    EXPECT_EQ(list()->ItemCount(), 3);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_LT(slowestFrameMs, 100.0) << "downloads never hold up a frame";

    // The second row must open the second game: the link carries the package id of that entry,
    // com.example.game1.
    Node* row = Objects::find("/Canvas/Spisok/Content")->children()[1];
    row->get<ItemView>()->NajaliNaKnopku();
    ASSERT_EQ(rt.device().urls.size(), 1u);
    EXPECT_EQ(rt.device().urls[0],
              "https://play.google.com/store/apps/details?id=com.example.game1&referrer=utm_source%3Dru.raduga.colors");
}

TEST_F(Page, SameVersionChangesNothing) {
    // Both lists have version 4, though the served one has another title and a third game. The
    // version alone decides, so none of that may reach the files or the page.
    std::string saved = descriptor(4, 2, server.url(""), "Старая");
    save("MoreAppsLumirka.json", saved);
    // No record of icon addresses is saved with these two icons, and still they are kept while the
    // list is unchanged: the single hit expected below leaves no room for an icon request.
    save(MoreAppsHandler::IconFile(0), test::pngOf(10, 10));
    save(MoreAppsHandler::IconFile(1), test::pngOf(11, 10));
    server.serve("/MoreAppsLumirka.json", descriptor(4, 3, server.url(""), "Новая"), "application/json");
    icons(3);
    server.start();
    open();
    settle();
    EXPECT_EQ(read("MoreAppsLumirka.json"), saved);
    EXPECT_EQ(read(MoreAppsHandler::IconFile(0)), test::pngOf(10, 10));
    EXPECT_FALSE(has(MoreAppsHandler::IconFile(2)));
    EXPECT_EQ(titles(), (std::vector<std::string>{"Старая 0", "Старая 1"}));
    EXPECT_EQ(server.hits, 1) << "the descriptor only";
}

// Goes from three games to one. Icon 0 is replaced, which its size shows (64 pixels instead of
// 10), and icons 1 and 2 have no entry in the new list, so their files must go.
TEST_F(Page, NewerListWithFewerGamesDeletesTheSurplusIcons) {
    save("MoreAppsLumirka.json", descriptor(1, 3, server.url("")));
    for (int i = 0; i < 3; ++i) save(MoreAppsHandler::IconFile(i), test::pngOf(10, 10));
    std::string newer = descriptor(2, 1, server.url(""), "Новая");
    server.serve("/MoreAppsLumirka.json", newer, "application/json");
    icons(1);
    server.start();
    open();
    settle();
    EXPECT_EQ(read("MoreAppsLumirka.json"), newer);
    EXPECT_EQ(read(MoreAppsHandler::IconFile(0)), test::pngOf(64, 64)) << "downloaded again";
    EXPECT_FALSE(has(MoreAppsHandler::IconFile(1)));
    EXPECT_FALSE(has(MoreAppsHandler::IconFile(2)));
    EXPECT_EQ(titles(), std::vector<std::string>{"Новая 0"});
}

// Icons are saved no larger than the row draws them, proportions kept; a small one as it came.
// One saved larger by an earlier game is made smaller at the next visit.
TEST_F(Page, LargeIconsAreSavedAtTheSizeTheyAreDrawn) {
    save("MoreAppsLumirka.json", descriptor(1, 1, server.url("")));
    // This file maps an icon's index to the address it was fetched from. With the address matching
    // the saved list, icon 0 counts as the right one and is made smaller in place.
    save(MoreAppsHandler::kIconSourcesFile, json{{"0", server.url("/icon_0.png")}}.dump());
    save(MoreAppsHandler::IconFile(0), test::pngOf(1600, 1600));
    server.serve("/MoreAppsLumirka.json", descriptor(2, 3, server.url("")), "application/json");
    server.serve("/icon_0.png", test::pngOf(2048, 2048), "image/png");
    server.serve("/icon_1.png", test::pngOf(2048, 1024), "image/png");
    server.serve("/icon_2.png", test::pngOf(90, 64), "image/png");
    server.start();
    open();
    // A single frame, so that the size read next is that of the old icon after shrinking, not of
    // the one the newer list brings.
    rt.frames(1);
    int w = 0, h = 0;
    ASSERT_TRUE(pngSize(read(MoreAppsHandler::IconFile(0)), w, h));
    EXPECT_EQ(w, MoreAppsHandler::kIconSide) << "the icon saved earlier, made smaller in its place";
    settle();
    struct Size {
        int w, h;
    };
    // The longer side is brought down to 512 and the other follows: 2048 by 1024 is divided by 4
    // and gives 512 by 256. At 90 by 64 nothing exceeds the limit, so that icon keeps its size.
    const Size sizes[] = {{512, 512}, {512, 256}, {90, 64}};
    for (int i = 0; i < 3; ++i) {
        const std::string bytes = read(MoreAppsHandler::IconFile(i));
        ASSERT_TRUE(pngSize(bytes, w, h)) << i;
        EXPECT_EQ(w, sizes[i].w) << i;
        EXPECT_EQ(h, sizes[i].h) << i;
        EXPECT_TRUE(DataFiles::isPicture(bytes)) << i;
    }
    EXPECT_EQ(read(MoreAppsHandler::IconFile(2)), test::pngOf(90, 64)) << "a small one saved as it came";
    EXPECT_EQ(titles(), (std::vector<std::string>{"Игра 0", "Игра 1", "Игра 2"}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A newer list whose icons do not all arrive: its rows never show the old games' icons, and a
// later visit fetches the missing ones, though the list itself is no newer then.
TEST_F(Page, IconsThatDidNotArriveAreFetchedAgainAndNeverStandInForAnother) {
    save("MoreAppsLumirka.json", descriptor(1, 2, server.url(""), "Старая"));
    save(MoreAppsHandler::IconFile(0), test::pngOf(10, 10));
    save(MoreAppsHandler::IconFile(1), test::pngOf(11, 10));
    // The other base path gives each entry a new icon address, as a list of different games would.
    std::string newer = descriptor(2, 2, server.url("/new"), "Новая");
    server.serve("/MoreAppsLumirka.json", newer, "application/json");
    server.serve("/new/icon_0.png", test::pngOf(64, 64), "image/png");
    // Set by the test and read in the handler on the server's thread, hence atomic.
    std::atomic<bool> second{false};  // the second icon arrives only on the later visit
    server.svr.Get("/new/icon_1.png", [&](const httplib::Request&, httplib::Response& res) {
        res.status = second ? 200 : 503;
        res.set_content(second ? test::pngOf(65, 64) : "busy", second ? "image/png" : "text/plain");
    });
    server.start();
    open();
    settle();
    EXPECT_EQ(read("MoreAppsLumirka.json"), newer);
    EXPECT_EQ(read(MoreAppsHandler::IconFile(0)), test::pngOf(64, 64));
    EXPECT_FALSE(has(MoreAppsHandler::IconFile(1))) << "the old game's icon is gone with its list";
    // The list has two games, but a game without its icon gets no row, so only the first is shown.
    EXPECT_EQ(titles(), std::vector<std::string>{"Новая 0"});

    second = true;
    // The served list is still version 2, the same as the saved one, so the missing file is the
    // only reason left to fetch anything.
    MoreAppsHandler::_updatesChecked = false;  // a later run
    open();
    settle();
    EXPECT_EQ(read(MoreAppsHandler::IconFile(1)), test::pngOf(65, 64)) << "fetched on the later visit";
    EXPECT_EQ(titles(), (std::vector<std::string>{"Новая 0", "Новая 1"}));

    // An icon whose address the list changed is fetched again, not kept under the new title.
    MoreAppsHandler::_updatesChecked = true;  // this run checked already: only the saved list counts
    std::string moved = descriptor(2, 2, server.url("/new"), "Новая");
    json j = json::parse(moved);
    // Entry 1 now points at the picture of entry 0, which is 64 pixels wide where the saved one is
    // 65, so the file itself shows whether it was fetched again.
    j["AppsList-Android"][1]["IconUrl"] = server.url("/new/icon_0.png");
    save("MoreAppsLumirka.json", j.dump());
    const int before = server.hits;
    open();
    settle();
    // With the update check already done in this run the list is not requested, and icon 0 still
    // matches its address, which leaves one request.
    EXPECT_EQ(server.hits, before + 1) << "the one icon whose address changed";
    EXPECT_EQ(read(MoreAppsHandler::IconFile(1)), test::pngOf(64, 64));
}

TEST_F(Page, ReturningInTheSameRunMakesNoRequest) {
    server.serve("/MoreAppsLumirka.json", descriptor(1, 2, server.url("")), "application/json");
    icons(2);
    server.start();
    open();
    settle();
    int before = server.hits, traced = requests;
    // One hit for the list and one for each of its two icons. The second visit must add none,
    // since the first one set the flag and saved everything the page needs.
    ASSERT_EQ(before, 3);
    open();
    settle();
    EXPECT_EQ(server.hits, before);
    EXPECT_EQ(requests, traced);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Игра 0", "Игра 1"}));
}

TEST_F(Page, NoAddressMakesNoRequest) {
    server.start();
    // Loads the scene directly and not through open(), so the address stays as the scene has it.
    // The check still counts as done for this run, and the built-in row remains.
    ASSERT_TRUE(rt->scenes().loadNow("ourgames"));
    settle();
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(MoreAppsHandler::_updatesChecked);
    EXPECT_EQ(titles(), std::vector<std::string>{"Радуга цветов"});
}

// Every fault of the network or of the descriptor leaves the saved list as it was, in the file
// and on the page, logs an error and ends within its time-outs.
TEST_F(Page, FaultsKeepTheSavedList) {
    std::string base = server.url("");
    // A newer list that is right except for one Id given as a number, so nothing but the type can
    // be the reason to refuse it.
    json wrongType = json::parse(descriptor(2, 1, base));
    wrongType["AppsList-Android"][0]["Id"] = 42;
    server.serve("/404", "no", "text/plain", 404);
    server.serve("/500", "oops", "text/plain", 500);
    // Answers after 3 s, far beyond the 0.6 s that open() allows for a request.
    server.slow("/slow", 3.0);
    server.truncated("/truncated", 3000);
    server.serve("/garbage", "{\"Version\": 2, \"AppsList-Android\": [", "application/json");
    server.serve("/wrongtype", wrongType.dump(), "application/json");
    server.serve("/noversion", "{\"AppsList-Android\": []}", "application/json");
    // Ten bytes past the size limit.
    server.serve("/huge", std::string(MoreAppsHandler::kMaxDescriptorBytes + 10, ' '), "application/json");
    server.serve("/toomany", descriptor(2, MoreAppsDescriptor::kMaxApps + 1, base), "application/json");
    server.start();
    test::ResettingPeer peer;
    std::string closed = "http://127.0.0.1:" + std::to_string(test::closedPort()) + "/d.json";
    std::string saved = descriptor(1, 2, base, "Сохранённая");
    for (std::string path : {std::string("/404"), std::string("/500"), std::string("/slow"), std::string("/truncated"),
                             std::string("/garbage"), std::string("/wrongtype"), std::string("/noversion"),
                             std::string("/huge"), std::string("/toomany"), peer.url("/d.json"), closed}) {
        SCOPED_TRACE(path);
        // Each fault starts from the same state: a new run, no errors yet, and the list and both
        // icons saved again, so that damage done by one case cannot hide in the next.
        MoreAppsHandler::_updatesChecked = false;
        errors.clear();
        save("MoreAppsLumirka.json", saved);
        save(MoreAppsHandler::IconFile(0), test::pngOf(10, 10));
        save(MoreAppsHandler::IconFile(1), test::pngOf(11, 10));
        auto t0 = std::chrono::steady_clock::now();
        open(path);
        // The last two entries are full addresses and not paths on the server, so they replace
        // what open() built from them, still before the first frame.
        if (path[0] != '/') handler()->configFileUrl = path;
        settle();
        // The limit lies below the 3 s of the slow answer, so passing it shows that the page gave
        // up by itself and did not wait for the reply.
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(2500));
        EXPECT_EQ(read("MoreAppsLumirka.json"), saved);
        EXPECT_TRUE(has(MoreAppsHandler::IconFile(1)));
        EXPECT_EQ(titles(), (std::vector<std::string>{"Сохранённая 0", "Сохранённая 1"}));
        ASSERT_FALSE(errors.empty());
        // rfind with position 0 matches only at the start of the text, so this tests the prefix of
        // the last error.
        EXPECT_EQ(errors.back().get<std::string>().rfind("MoreAppsPage: ", 0), 0u) << errors.back();
    }
    EXPECT_LT(slowestFrameMs, 100.0);
}

TEST_F(Page, AnIconThatIsNoPictureLeavesItsGameOut) {
    server.serve("/MoreAppsLumirka.json", descriptor(1, 3, server.url("")), "application/json");
    server.serve("/icon_0.png", test::pngOf(64, 64), "image/png");
    // The server answers with success, so the bytes of the body have to give it away.
    server.serve("/icon_1.png", "<html>moved</html>", "text/html");
    server.serve("/icon_2.png", test::pngOf(66, 64), "image/png");
    server.start();
    open();
    settle();
    EXPECT_FALSE(has(MoreAppsHandler::IconFile(1))) << "not saved";
    // Icon 2 keeps its index though icon 1 is missing: the gap does not shift later icons onto
    // other games.
    EXPECT_EQ(titles(), (std::vector<std::string>{"Игра 0", "Игра 2"}));
    // Compared with the logged text letter by letter, spelling included.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "MoreAppsPage: Failded to load image"), errors.end());
}

// An icon is a PNG or nothing: a picture of any other format, however good of its kind, is never
// saved, and one an older game saved draws no picture on the page.
TEST_F(Page, IconsOfOtherFormatsAreRefusedBeforeTheyAreSaved) {
    const auto formats = test::otherFormats();
    const int n = static_cast<int>(formats.size());
    server.serve("/MoreAppsLumirka.json", descriptor(1, n, server.url("")), "application/json");
    // Each format is served as image/png under a .png name, so neither the declared type nor the
    // extension can be what gets it refused.
    for (int i = 0; i < n; ++i)
        server.serve("/icon_" + std::to_string(i) + ".png", formats[static_cast<std::size_t>(i)].second, "image/png");
    server.start();
    open();
    settle();
    for (int i = 0; i < n; ++i) {
        const char* kind = formats[static_cast<std::size_t>(i)].first;
        EXPECT_FALSE(has(MoreAppsHandler::IconFile(i))) << kind << ": not saved";
        // The same bytes are now written past the download's check, to show that loading refuses
        // them on its own as well.
        save(MoreAppsHandler::IconFile(i), formats[static_cast<std::size_t>(i)].second);
        EXPECT_EQ(DataFiles::loadSprite(MoreAppsHandler::IconFile(i)), nullptr) << kind << ": a saved one is no sprite";
    }
    EXPECT_EQ(titles(), std::vector<std::string>{"Радуга цветов"}) << "no game listed without its icon";
}

// A saved descriptor that cannot be read does not stop the page for good: a good download
// replaces it, a bad one leaves it.
TEST_F(Page, AnUnreadableSavedListRecoversOnlyWithAGoodOne) {
    server.serve("/good", descriptor(1, 1, server.url("")), "application/json");
    server.serve("/bad", "not json", "application/json");
    icons(1);
    server.start();
    save("MoreAppsLumirka.json", "{broken");
    open("/bad");
    settle();
    EXPECT_EQ(read("MoreAppsLumirka.json"), "{broken");
    EXPECT_NE(std::find(errors.begin(), errors.end(), "MoreAppsPage: desciptor is NULL"), errors.end());
    // The broken file on disk does not keep the page from asking for a new list; that request is
    // what makes recovery possible.
    EXPECT_EQ(requests, 1) << "the update check still ran";
    MoreAppsHandler::_updatesChecked = false;  // a later run
    open("/good");
    settle();
    EXPECT_EQ(read("MoreAppsLumirka.json"), descriptor(1, 1, server.url("")));
    EXPECT_EQ(titles(), std::vector<std::string>{"Игра 0"});
}

// An id goes into the link only if it looks like a package name; characters that could add a
// parameter, a path or a fragment, as well as spaces and letters outside ASCII, give an empty
// link. An empty id is not refused but stands for the game's own page.
TEST(MoreAppsLink, OnlyPackagesMakeLinks) {
    test::GameRuntime rt;
    struct Case {
        const char* id;
        const char* link;  // "" refused
    };
    const Case cases[] = {
        {"com.example.game",
         "https://play.google.com/store/apps/details?id=com.example.game&referrer=utm_source%3Dru.raduga.colors"},
        {"", "https://play.google.com/store/apps/details?id=ru.raduga.colors&referrer=utm_source%3Dru.raduga.colors"},
        {"evil&referrer=x", ""},
        {"a/../b", ""},
        {"game#top", ""},
        {"игра", ""},
        {"com.example game", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(MoreAppsHandler::SsylkaMagazina(c.id), c.link) << c.id;
        // The device gathers opened addresses across cases, so the list is emptied to count those
        // of this case alone.
        rt.device().urls.clear();
        MoreAppsHandler::OpenStore(c.id);
        EXPECT_EQ(rt.device().urls.size(), c.link[0] ? 1u : 0u) << c.id;
    }
}
