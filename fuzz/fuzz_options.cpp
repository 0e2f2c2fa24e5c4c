// The command line: arguments split at zero bytes. Every line is taken or refused with an error
// naming an option, and what is taken is in the ranges the runs rely on.
#include <cmath>
#include <string>
#include <vector>

#include "app/Options.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back().push_back(static_cast<char>(data[i]));
    }
    const ParsedCommandLine p = parseCommandLine(args);
    if (!p.error.empty()) return 0;
    const HeadlessOptions& h = p.line.headless;
    if (!(h.dt >= kMinFrameSeconds && h.dt <= 1)) __builtin_trap();
    if (!(h.screenWidth >= 16 && h.screenWidth <= 8192 && h.screenHeight >= 16 && h.screenHeight <= 8192))
        __builtin_trap();
    if (!std::isfinite(p.line.window.quitAfter) || p.line.window.quitAfter < 0) __builtin_trap();
    return 0;
}
