// Scenario lines against the game's main menu, so selectors resolve to its objects and scripts: a
// bad line is an error, never a crash or an endless run.
#include <sstream>

#include "FuzzSupport.h"
#include "app/Game.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (registerGame(), true);
    (void)registered;
    Runtime& rt = fuzz::runtime();
    if (!rt.scenes().loadNow("Main")) __builtin_trap();
    std::string text(reinterpret_cast<const char*>(data), size);
    // Ten million frames are legal and only slow (a wait is at most 86400 frames of 1 s): keep the
    // fuzzer's time for parsing.
    for (auto p = text.find("frames"); p != std::string::npos; p = text.find("frames", p + 1)) text[p] = 'F';
    std::istringstream in(text);
    ScenarioRunner runner(rt, 1.0f);
    runner.run(in, "fuzz.txt");
    return 0;
}
