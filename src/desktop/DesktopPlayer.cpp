#include "desktop/DesktopPlayer.h"
#include "desktop/Screenshot.h"

#include <cstdio>

namespace raduga {

bool saveScreenshot(Runtime&, const std::string&, std::string& err) {
    err = "screenshots are not available yet";
    return false;
}

int runDesktop(const DesktopOptions&) {
    std::fprintf(stderr, "the desktop player is not built yet; use --headless\n");
    return 2;
}

}  // namespace raduga
