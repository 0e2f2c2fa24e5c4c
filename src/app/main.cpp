// raduga: the game. With no options it opens the desktop player; --headless drives a scene from a
// scenario file; --lint checks every scene and template.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/Game.h"
#include "app/Headless.h"
#include "app/Lint.h"
#ifdef RADUGA_HAS_DESKTOP
#include "desktop/DesktopPlayer.h"
#endif

namespace {

const char* kUsage =
    "usage: raduga [--assets DIR] [--scene NAME] [--fullscreen] [--startup-stats] [--quit-after S]\n"
    "       raduga --headless [--scene NAME] [--seed N] [--dt S] [--data-dir DIR] [--culture ru-RU]\n"
    "              [--now 2026-12-23T10:00:00] [--screen WxH] [--trace FILE|-] [--run FILE]\n"
    "       raduga --lint [--assets DIR]\n";

}  // namespace

int main(int argc, char** argv) {
    raduga::registerGame();
    raduga::HeadlessOptions h;
    bool headless = false, lint = false;
    std::string assets = "assets";
    std::string scene;
    bool fullscreen = false, stats = false;
    float quitAfter = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n%s", a.c_str(), kUsage);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--headless")
            headless = true;
        else if (a == "--lint")
            lint = true;
        else if (a == "--assets")
            assets = next();
        else if (a == "--scene")
            scene = next();
        else if (a == "--seed")
            h.seed = std::strtoull(next().c_str(), nullptr, 10);
        else if (a == "--dt")
            h.dt = std::strtof(next().c_str(), nullptr);
        else if (a == "--data-dir")
            h.dataDir = next();
        else if (a == "--culture")
            h.culture = next();
        else if (a == "--now")
            h.now = next();
        else if (a == "--screen") {
            std::string v = next();
            char* end = nullptr;
            h.screenWidth = std::strtof(v.c_str(), &end);
            h.screenHeight = (end && *end == 'x') ? std::strtof(end + 1, &end) : -1;
            if (!end || *end != '\0') h.screenHeight = -1;  // refused in runHeadless with its message
        } else if (a == "--trace")
            h.trace = next();
        else if (a == "--run")
            h.run = next();
        else if (a == "--fullscreen")
            fullscreen = true;
        else if (a == "--startup-stats")
            stats = true;
        else if (a == "--quit-after")
            quitAfter = std::strtof(next().c_str(), nullptr);
        else if (a == "--help" || a == "-h") {
            std::printf("%s", kUsage);
            return 0;
        } else {
            std::fprintf(stderr, "unknown option %s\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    if (lint) return raduga::lintAssets(assets) == 0 ? 0 : 1;
    if (headless) {
        h.assetRoot = assets;
        h.scene = scene;
        return raduga::runHeadless(h);
    }
#ifdef RADUGA_HAS_DESKTOP
    raduga::DesktopOptions d;
    d.assetRoot = assets;
    if (!scene.empty()) d.firstScene = scene;
    d.fullscreen = fullscreen;
    d.printStartup = stats;
    d.quitAfter = quitAfter;
    return raduga::runDesktop(d);
#else
    (void)fullscreen;
    (void)stats;
    (void)quitAfter;
    std::fprintf(stderr, "this build has no desktop player; use --headless\n");
    return 2;
#endif
}
