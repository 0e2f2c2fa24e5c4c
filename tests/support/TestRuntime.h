#pragma once
// A headless runtime in a fresh temporary data folder, for one test.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/Game.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"

namespace raduga::test {

/// A fresh folder for one test's files, inside one folder per test process that goes when it exits.
inline std::string tempDir(const std::string& tag) {
    static TempFolder root("test");
    static int n = 0;
    auto dir = std::filesystem::path(root.path()) / (tag + "-" + std::to_string(n++));
    std::filesystem::create_directories(dir);
    return dir.string();
}

struct TestRuntime {
    std::string dataDir;
    std::unique_ptr<Runtime> rt;
    explicit TestRuntime(std::string assetRoot = std::string(RADUGA_SOURCE_DIR) + "/assets", std::uint64_t seed = 1) {
        registerGame();  // every runtime type and game script, as the player has them
        dataDir = tempDir("rt");
        RuntimeOptions o;
        o.assetRoot = std::move(assetRoot);
        o.seed = seed;
        rt = std::make_unique<Runtime>(o, Services::headless(dataDir, seed, 0, "ru-RU"));
    }
    /// The runtime goes first (it may still write its preferences), then its data folder.
    ~TestRuntime() {
        rt.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        std::filesystem::remove(std::filesystem::path(dataDir).parent_path(), ec);  // once it is empty
    }
    TestRuntime(const TestRuntime&) = delete;
    TestRuntime& operator=(const TestRuntime&) = delete;
    Runtime& operator*() { return *rt; }
    Runtime* operator->() { return rt.get(); }
    /// Runs frames of 1/60 s until `seconds` of game time have passed.
    void run(float seconds, float dt = 1.0f / 60.0f) {
        double end = rt->time() + static_cast<double>(seconds) - 1e-6;
        while (rt->time() < end) rt->frame(dt);
    }
    /// Runs frames until the condition holds; false if it did not within `limit` seconds of game time.
    bool runUntil(const std::function<bool()>& done, float limit, float dt = 1.0f / 60.0f) {
        const double end = rt->time() + static_cast<double>(limit);
        while (!done()) {
            if (rt->time() > end) return false;
            rt->frame(dt);
        }
        return true;
    }
};

}  // namespace raduga::test
