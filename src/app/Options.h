#pragma once
// The player's command line: one table of options gives both the parser and the --help text, so
// the two cannot drift apart.
#include <string>
#include <vector>

#include "app/Headless.h"

namespace raduga {

enum class RunMode { Window, Headless, Lint, Help };

/// What the desktop player takes; kept free of SDL so the parser builds without a window.
struct WindowOptions {
    std::string scene;  ///< empty: "Main"
    std::string dataDir;
    bool fullscreen = false;
    bool startupStats = false;
    float quitAfter = 0;
};

struct CommandLine {
    RunMode mode = RunMode::Window;
    std::string assets = "assets";
    WindowOptions window;
    HeadlessOptions headless;
};

struct ParsedCommandLine {
    CommandLine line;
    std::string error;  ///< one line naming the option; empty when the line is good
};

/// Parses the arguments after the program name. Numbers must be finite and inside their option's
/// range; an unknown option, a missing value or a bad number is an error.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);

/// Every option with its value and what it does.
std::string usageText();

}  // namespace raduga
