#pragma once
// The current frame as a PNG, drawn by SDL's software renderer with no display.
#include <string>

namespace raduga {
class Runtime;
bool saveScreenshot(Runtime& rt, const std::string& path, std::string& err);
}  // namespace raduga
