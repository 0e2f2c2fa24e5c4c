#include "app/Headless.h"

#include <cstdio>

namespace raduga {

int runHeadless(const HeadlessOptions&) {
    std::fprintf(stderr, "the scenario runner is being built\n");
    return 2;
}

}  // namespace raduga
