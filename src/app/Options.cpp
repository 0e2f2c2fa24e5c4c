/*
 * Turns the argument list into a CommandLine by looking each option up in a table whose rows carry
 * a function that checks the value and stores it. Parsing goes left to right and stops at the
 * first error; a second pass then refuses headless options in a window run. The helpers return
 * error texts without the option's name, which the parser puts in front. The usage text walks the
 * same rows, so their order is the order of the help.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/core/NumberText.h"

namespace raduga {

namespace {

/// Sets a field from the option's value; returns an error text without the option's name, or "".
using Apply = std::function<std::string(CommandLine&, const std::string&)>;

// A non-null value also makes the parser consume the next argument; for a flag, apply receives an
// empty string.
struct Option {
    const char* name;
    const char* value;  ///< placeholder shown in the usage; nullptr for a flag
    const char* help;
    Apply apply;
};

// Leaves out unchanged on an error. loOpen excludes lo itself: with lo 0 and loOpen false, as for
// --quit-after, "0" is accepted and "-1" refused.
std::string parseSeconds(const std::string& text, float lo, float hi, bool loOpen, float& out) {
    float v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = readNumber(text.data(), end, v);
    // NaN fails both comparisons of the range test below and would slip through it, so isfinite
    // has to stop it here.
    if (ec != std::errc() || p != end || !std::isfinite(v)) return "expects a number of seconds, not \"" + text + "\"";
    if ((loOpen ? v <= lo : v < lo) || v > hi) {
        return "expects seconds " + std::string(loOpen ? "above " : "from ") + std::to_string(lo) + " up to " +
               std::to_string(hi) + ", not " + text;
    }
    out = v;
    return {};
}

// An unsigned from_chars takes no minus sign, so "-1" is an error. The number goes straight into
// out: "12x" stores 12 before the error is returned.
std::string parseSeed(const std::string& text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    if (ec != std::errc() || p != end || text.empty())
        return "expects a whole number from 0 to 2^64-1, not \"" + text + "\"";
    return {};
}

/// "WxH" in whole pixels, each side from 16 to 8192 (a larger screen would only exhaust memory).
std::string parseScreen(const std::string& text, float& w, float& h) {
    const std::string bad = "expects WxH in pixels, each from 16 to 8192, not \"" + text + "\"";
    const auto x = text.find('x');
    if (x == std::string::npos) return bad;
    int iw = 0, ih = 0;
    const char* mid = text.data() + x;
    const char* end = text.data() + text.size();
    // Each number must end exactly where its part ends. In "1600x1000" the first stops at the x
    // and the second at the end of the text; "1600x1000x2" fails because the second stops at the
    // next x, and "x1000" because its first part is empty.
    auto [p1, e1] = std::from_chars(text.data(), mid, iw);
    auto [p2, e2] = std::from_chars(mid + 1, end, ih);
    if (e1 != std::errc() || p1 != mid || e2 != std::errc() || p2 != end) return bad;
    if (iw < 16 || iw > 8192 || ih < 16 || ih > 8192) return bad;
    w = static_cast<float>(iw);
    h = static_cast<float>(ih);
    return {};
}

/// Dots per inch, a whole number from 40 to 2000 (past those no screen a finger touches).
std::string parseDpi(const std::string& text, float& out) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || v < 40 || v > 2000)
        return "expects dots per inch, a whole number from 40 to 2000, not \"" + text + "\"";
    out = static_cast<float>(v);
    return {};
}

std::string nonEmpty(const std::string& text, std::string& out) {
    if (text.empty()) return "needs a value";
    out = text;
    return {};
}

const std::vector<Option>& options() {
    // Built on the first call and kept for the rest of the process, so the pointers that find()
    // returns stay valid.
    static const std::vector<Option> table = {
        {"--help", nullptr, "print this list and exit",
         [](CommandLine& c, const std::string&) {
             c.mode = RunMode::Help;
             return std::string();
         }},
        {"--assets", "DIR", "the asset folder (default: assets)",
         [](CommandLine& c, const std::string& v) { return nonEmpty(v, c.assets); }},
        {"--scene", "NAME", "the first scene (default: Main)",
         [](CommandLine& c, const std::string& v) {
             // The run mode may not be known yet, so the value goes to both the window and the
             // headless options.
             std::string e = nonEmpty(v, c.window.scene);
             c.headless.scene = c.window.scene;
             return e;
         }},
        {"--data-dir", "DIR",
         "where preferences and the more-games cache live (default: the per-user folder; headless: a "
         "fresh temporary one)",
         [](CommandLine& c, const std::string& v) {
             std::string e = nonEmpty(v, c.window.dataDir);
             c.headless.dataDir = c.window.dataDir;
             // A file (or a file on the way) can never hold the preferences: say so before any run.
             std::error_code ec;
             // Climbs from the folder towards the root, passing over parts that do not exist yet.
             // For "notes.txt/data", where notes.txt is a file, the first step finds nothing and
             // the second reports notes.txt.
             for (std::filesystem::path p(v); e.empty() && !p.empty(); p = p.parent_path()) {
                 if (std::filesystem::exists(p, ec) && !std::filesystem::is_directory(p, ec))
                     e = "expects a folder, but " + p.string() + " is a file";
                 // A root is its own parent, so without this break an absolute path would loop
                 // forever.
                 if (p == p.parent_path()) break;
             }
             return e;
         }},
        {"--fullscreen", nullptr, "window: start in full screen (F11 toggles)",
         [](CommandLine& c, const std::string&) {
             c.window.fullscreen = true;
             return std::string();
         }},
        {"--startup-stats", nullptr, "window: print the time to the first frame and the peak memory",
         [](CommandLine& c, const std::string&) {
             c.window.startupStats = true;
             return std::string();
         }},
        {"--quit-after", "S", "window: close after S seconds (0: run until closed)",
         [](CommandLine& c, const std::string& v) { return parseSeconds(v, 0, 86400, false, c.window.quitAfter); }},
        {"--headless", nullptr, "no window and no sound; a fixed clock drives the scenario of --run",
         [](CommandLine& c, const std::string&) {
             // Help wins wherever it stands among the options. Between --headless and --lint, the
             // later one decides.
             if (c.mode != RunMode::Help) c.mode = RunMode::Headless;
             return std::string();
         }},
        {"--run", "FILE", "headless: the scenario to play (without it: one second, then stop)",
         [](CommandLine& c, const std::string& v) { return nonEmpty(v, c.headless.run); }},
        {"--mic", "FILE", "headless: a 16-bit PCM WAV the microphone hears on every take (default: none)",
         [](CommandLine& c, const std::string& v) { return nonEmpty(v, c.headless.mic); }},
        {"--screen", "WxH", "headless: the screen the cameras and screenshots see (default: 1600x1000)",
         [](CommandLine& c, const std::string& v) {
             return parseScreen(v, c.headless.screenWidth, c.headless.screenHeight);
         }},
        {"--dpi", "N", "headless: the screen's density, which sets how far a finger slips before a drag (default: 160)",
         [](CommandLine& c, const std::string& v) { return parseDpi(v, c.headless.dpi); }},
        {"--trace", "FILE|-", "headless: write what happened as JSON lines (- for standard output)",
         [](CommandLine& c, const std::string& v) { return nonEmpty(v, c.headless.trace); }},
        {"--seed", "N", "headless: the seed of the game's random numbers (default: 0)",
         [](CommandLine& c, const std::string& v) { return parseSeed(v, c.headless.seed); }},
        {"--dt", "S", "headless: the frame time in seconds, from 0.001 up to 1 (default: 1/60)",
         [](CommandLine& c, const std::string& v) {
             return parseSeconds(v, kMinFrameSeconds, 1, false, c.headless.dt);
         }},
        {"--culture", "NAME", "headless: the culture of dates, ru-RU or en-US (default: ru-RU)",
         [](CommandLine& c, const std::string& v) { return nonEmpty(v, c.headless.culture); }},
        {"--now", "DATE", "headless: the local date and time at the start, like 2026-12-23T10:00:00",
         [](CommandLine& c, const std::string& v) { return nonEmpty(v, c.headless.now); }},
        {"--lint", nullptr, "check every scene and template of the asset folder, then exit",
         [](CommandLine& c, const std::string&) {
             if (c.mode != RunMode::Help) c.mode = RunMode::Lint;
             return std::string();
         }},
    };
    return table;
}

// Names must match whole, so "--seed=5" is unknown; the value has to be a separate argument.
const Option* find(std::string_view name) {
    if (name == "-h") name = "--help";
    for (const Option& o : options())
        if (name == o.name) return &o;
    return nullptr;
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Option* o = find(args[i]);
        if (!o) {
            r.error = "unknown option " + args[i];
            return r;
        }
        std::string value;
        if (o->value) {
            if (i + 1 >= args.size()) {
                r.error = std::string(o->name) + " needs a value (" + o->value + ")";
                return r;
            }
            // The next argument is taken as it is, even if it looks like an option: "--run --seed"
            // names a scenario "--seed".
            value = args[++i];
        }
        std::string e = o->apply(r.line, value);
        if (!e.empty()) {
            r.error = std::string(o->name) + " " + e;
            return r;
        }
    }
    // Help skips the check below, but an error met in the loop above has already been returned,
    // even with --help present.
    if (r.line.mode == RunMode::Help) return r;
    // Headless-only options in a window run would be silently ignored; say so instead.
    if (r.line.mode == RunMode::Window) {
        // This needs a second pass because --headless may come after the options that depend on
        // it. The first pass accepted these arguments, so find() cannot return nullptr as long as
        // values are skipped in the same way.
        for (std::size_t i = 0; i < args.size(); ++i) {
            const Option* o = find(args[i]);
            // The help text's prefix carries the rule: a row starting with "headless:" is refused
            // in a window run, so rewording that prefix switches the check off for the row. The
            // --headless row itself starts differently.
            if (std::string_view(o->help).starts_with("headless:")) {
                r.error = std::string(o->name) + " needs --headless";
                return r;
            }
            if (o->value) ++i;
        }
    }
    return r;
}

std::string usageText() {
    std::string s =
        "usage: raduga [OPTION]...\n"
        "  With no options: the game in a window with sound. Escape is the back key; F11 toggles full screen.\n"
        "  raduga --headless --scene Main --run scenario.txt --trace -   plays a scenario with no window.\n\n";
    for (const Option& o : options()) {
        std::string left = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
        // Help starts at column 22: "  --run FILE" has 12 characters and gets 10 spaces. A left
        // part of 22 or more keeps its own line, with the help indented on the next.
        if (left.size() < 22)
            left.resize(22, ' ');
        else
            left += "\n" + std::string(22, ' ');
        s += left + o.help + "\n";
    }
    return s;
}

}  // namespace raduga
