#include "app/Headless.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/audio/Recording.h"
#include "platform/core/Trace.h"
#include "platform/runtime/Runtime.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/services/PrefsFile.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"
#ifdef RADUGA_HAS_DESKTOP
#include "player/Screenshot.h"
#endif

namespace raduga {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

/// Interrupt, terminate and hang-up stop the run between frames, so it ends the usual way and
/// removes its temporary data folder; the old handlers come back when the run ends.
struct StopOnSignals {
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction old[3]{};
    StopOnSignals() {
        stopSignal = 0;
        struct sigaction sa {};
        sa.sa_handler = [](int sig) { stopSignal = sig; };
        sigemptyset(&sa.sa_mask);
        for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &sa, &old[i]);
    }
    ~StopOnSignals() {
        for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &old[i], nullptr);
    }
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;
};

}  // namespace

int runHeadless(const HeadlessOptions& o) {
    namespace fs = std::filesystem;
    std::int64_t now = 0;
    if (auto t = Clock::parseIso(o.now.empty() ? "2026-01-01T10:00:00" : o.now))
        now = *t;
    else {
        std::fprintf(stderr, "--now expects a local date and time like 2026-12-23T10:00:00\n");
        return 2;
    }
    if (!(o.dt >= kMinFrameSeconds && o.dt <= 1)) {
        std::fprintf(stderr, "--dt expects seconds from 0.001 up to 1\n");
        return 2;
    }
    // The size reaches every camera and canvas; a huge one would only exhaust memory in a screenshot.
    if (!(o.screenWidth >= 16 && o.screenWidth <= 8192 && o.screenHeight >= 16 && o.screenHeight <= 8192)) {
        std::fprintf(stderr, "--screen expects WxH, each between 16 and 8192 pixels\n");
        return 2;
    }
    StopOnSignals signals;
    // Without --data-dir the run keeps its preferences in a folder of its own that goes when it ends.
    std::unique_ptr<TempFolder> ownData;
    std::string dataDir = o.dataDir;
    if (dataDir.empty()) {
        ownData = std::make_unique<TempFolder>("headless");
        dataDir = ownData->path();
    }
    std::error_code dirError;
    fs::create_directories(dataDir, dirError);
    if (!fs::is_directory(dataDir, dirError)) {
        std::fprintf(stderr, "cannot make the data folder %s\n", dataDir.c_str());
        return 2;
    }
    // A data folder made for this run goes with it (after the runtime, declared below, has closed
    // its files): runs leave nothing behind in the temporary folder.
    struct RemoveAfter {
        std::string dir;
        ~RemoveAfter() {
            std::error_code ec;
            if (!dir.empty()) std::filesystem::remove_all(dir, ec);
        }
    } made{o.dataDir.empty() ? dataDir : std::string()};

    std::unique_ptr<std::ofstream> traceFile;
    std::function<void(const std::string&)> sink;
    if (o.trace == "-")
        sink = [](const std::string& l) {
            std::fwrite(l.data(), 1, l.size(), stdout);
            std::fputc('\n', stdout);
        };
    else if (!o.trace.empty()) {
        traceFile = std::make_unique<std::ofstream>(o.trace);
        if (!*traceFile) {
            std::fprintf(stderr, "cannot write the trace to %s\n", o.trace.c_str());
            return 2;
        }
        std::ofstream* f = traceFile.get();
        sink = [f](const std::string& l) {
            *f << l << '\n';
            f->flush();
        };
    }

    auto services = Services::headless(dataDir, o.seed, now, o.culture);
    if (!o.mic.empty()) {
        std::ifstream in(o.mic, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        Take heard;
        std::string why = in ? "" : "cannot be read";
        if (!in || !readWav(bytes.str(), heard, why)) {
            std::fprintf(stderr, "--mic %s: %s\n", o.mic.c_str(), why.c_str());
            return 2;
        }
        auto mic = std::make_unique<HeadlessMicrophone>();
        mic->present = true;
        mic->heard = std::move(heard.samples);
        mic->sampleRate = heard.rate;
        services->mic = std::move(mic);
    }

    RuntimeOptions ro;
    ro.assetRoot = o.assetRoot;
    ro.seed = o.seed;
    ro.screenWidth = o.screenWidth;
    ro.screenHeight = o.screenHeight;
    ro.dpi = o.dpi;
    Runtime rt(ro, std::move(services));
    if (sink) {
        rt.trace().setSink(sink);
        rt.services().prefs->onChange = [](const std::string& key, const std::string& valueJson, bool written) {
            nlohmann::json f{{"key", key}, {"value", nlohmann::json::parse(valueJson, nullptr, false)}};
            if (!written) f["failed"] = true;  // the store holds it, the file does not
            trace("pref", nullptr, f);
        };
    }
    std::string first = o.scene.empty() ? "Main" : o.scene;
    if (!rt.scenes().loadNow(first)) {
        std::fprintf(stderr, "%s\n", rt.scenes().lastError().c_str());
        return 1;
    }
    ScenarioRunner runner(rt, o.dt);
    runner.stopFlag = &stopSignal;
#ifdef RADUGA_HAS_DESKTOP
    runner.screenshot = [](Runtime& r, const std::string& path, std::string& err) {
        return saveScreenshot(r, path, err);
    };
#endif
    // A trace that did not reach its file (a full disk, a closed pipe) fails the run like any error.
    auto traced = [&](int rc) {
        if (stopSignal) rc = 128 + stopSignal;  // as the shell reports a run a signal ended
        const bool lost =
            traceFile ? !traceFile->flush() : o.trace == "-" && (std::fflush(stdout) != 0 || std::ferror(stdout));
        if (!lost) return rc;
        std::fprintf(stderr, "cannot write the trace to %s\n", o.trace == "-" ? "standard output" : o.trace.c_str());
        return rc == 0 ? 1 : rc;
    };
    if (o.run.empty()) {
        runner.runSeconds(1.0f);
        return traced(0);
    }
    std::error_code ec;
    std::ifstream in(o.run);
    if (fs::is_directory(o.run, ec) || !in) {
        std::fprintf(stderr, "cannot read the scenario %s\n", o.run.c_str());
        return 2;
    }
    if (!runner.run(in, o.run)) {
        std::fprintf(stderr, "%s\n", runner.error().c_str());
        return traced(1);
    }
    return traced(0);
}

}  // namespace raduga
