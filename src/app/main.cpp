// raduga: the game. With no options it opens the desktop player; --headless drives a scene from a
// scenario file; --lint checks every scene and template. `raduga --help` lists every option.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Headless.h"
#include "app/Lint.h"
#include "app/Options.h"
#ifdef RADUGA_HAS_DESKTOP
#include "player/DesktopPlayer.h"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    raduga::ParsedCommandLine parsed = raduga::parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "raduga: %s\n%s", parsed.error.c_str(), raduga::usageText().c_str());
        return 2;
    }
    raduga::CommandLine& c = parsed.line;
    if (c.mode == raduga::RunMode::Help) {
        std::printf("%s", raduga::usageText().c_str());
        return 0;
    }
    raduga::registerGame();
    if (c.mode == raduga::RunMode::Lint) return raduga::lintAssets(c.assets) == 0 ? 0 : 1;
    if (c.mode == raduga::RunMode::Headless) {
        c.headless.assetRoot = c.assets;
        return raduga::runHeadless(c.headless);
    }
#ifdef RADUGA_HAS_DESKTOP
    raduga::DesktopOptions d;
    d.assetRoot = c.assets;
    if (!c.window.scene.empty()) d.firstScene = c.window.scene;
    d.dataDir = c.window.dataDir;
    d.fullscreen = c.window.fullscreen;
    d.printStartup = c.window.startupStats;
    d.quitAfter = c.window.quitAfter;
    return raduga::runDesktop(d);
#else
    std::fprintf(stderr, "raduga: this build has no desktop player; use --headless\n");
    return 2;
#endif
}
