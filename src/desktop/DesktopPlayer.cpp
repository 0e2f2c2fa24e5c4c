#include "desktop/DesktopPlayer.h"

#include <cstdio>

namespace raduga {

int runDesktop(const DesktopOptions&) {
    std::fprintf(stderr, "the desktop player is not built yet; use --headless\n");
    return 2;
}

}  // namespace raduga
