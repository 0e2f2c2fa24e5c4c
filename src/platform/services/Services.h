#pragma once
// Device services behind small interfaces; headless versions live beside them, the desktop
// backend supplies its own where the player meets them (toast, dialog, open URL, quit).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Id.h"

namespace raduga {

class PrefsFile;
class HttpClient;
class DataFolder;

/// Game-wide log: plain lines at info or error level.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void info(const std::string& line);
    virtual void error(const std::string& line);
};

/// Local date and time, and its text in a culture ("ru-RU": 23.12.2026 10:00:00, "en-US": 12/23/2026 10:00:00 AM).
class Clock {
public:
    virtual ~Clock() = default;
    /// Local time as seconds since 1970-01-01 00:00 local (no time-zone arithmetic in the game).
    virtual std::int64_t nowLocal() const = 0;
    virtual std::string culture() const = 0;
    /// "2026-12-23T10:00:00" as local seconds; nullopt when malformed.
    static std::optional<std::int64_t> parseIso(const std::string& text);
    std::string format(std::int64_t t) const;
    std::optional<std::int64_t> parse(const std::string& text) const;
    static std::string format(std::int64_t t, const std::string& culture);
    static std::optional<std::int64_t> parse(const std::string& text, const std::string& culture);
};

/// A clock set by hand: headless runs and tests.
class FixedClock : public Clock {
public:
    FixedClock(std::int64_t t, std::string culture) : t_(t), culture_(std::move(culture)) {}
    std::int64_t nowLocal() const override { return t_; }
    std::string culture() const override { return culture_; }
    void advance(std::int64_t seconds) { t_ += seconds; }
    void set(std::int64_t t) { t_ = t; }
    void setCulture(std::string c) { culture_ = std::move(c); }

private:
    std::int64_t t_;
    std::string culture_;
};

/// The system's clock and locale.
class SystemClock : public Clock {
public:
    explicit SystemClock(std::string culture) : culture_(std::move(culture)) {}
    std::int64_t nowLocal() const override;
    std::string culture() const override { return culture_; }

private:
    std::string culture_;
};

/// Seeded random numbers: a scenario with a seed is repeatable, and plays the same on every
/// system (the engine is fully specified; the draws from it are made here, not by a standard
/// library's distribution, whose algorithm each library chooses).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : gen_(seed) {}
    /// Uniform over [0, n) for n >= 1: the engine's next numbers scaled by multiplication, with
    /// the few biased ones drawn again (the method libstdc++ 12 uses, so its games stay as they were).
    std::uint64_t below(std::uint64_t n);
    /// Uniform over [min, max): max is never drawn; returns min when max <= min.
    int range(int min, int max);
    /// Uniform over the closed range [min, max].
    float range(float min, float max);
    void reseed(std::uint64_t seed) { gen_.seed(seed); }

private:
    std::mt19937_64 gen_;
};

/// True for the store-page forms the game builds (prefixes are build settings), with packages of
/// [A-Za-z0-9._]+: the Google page (optionally with "&referrer=utm_source%3D" and a package), the
/// AppGallery deep link and the RuStore page. Every device opens these and nothing else.
bool isStoreLink(const std::string& url);

/// What leaves the game or talks to the person: links, quitting, toasts and the two-button dialog.
class Device {
public:
    virtual ~Device() = default;
    virtual void openUrl(const std::string& url) = 0;
    virtual void quit() = 0;
    /// Long stays about 3.5 s, short about 2 s, as the system's toasts do.
    virtual void showToast(const std::string& text, bool longDuration) = 0;
    struct Dialog {
        std::string title, message, positive, negative;
        std::function<void()> onPositive, onNegative, onCancel;
        bool cancelable = true;  ///< false: back and outside taps leave it open
    };
    virtual void showDialog(Dialog d) = 0;
    /// The dialog on screen, if any (the scenario runner answers it).
    virtual Dialog* openDialog() = 0;
    /// Answers the open dialog: "positive", "negative" or "cancel"; false when none is open.
    bool answerDialog(const std::string& which);
    virtual bool quitRequested() const = 0;
    /// Runs, on the game's thread, what the device's own threads handed back (dialog answers).
    virtual void pump() {}
    /// The store this build was made for ("Google", "Huawei", "RuStore"), where the device knows
    /// it (an Android build's flavour); empty: the scene's setting holds.
    virtual std::string storeKind() const { return {}; }

protected:
    /// Takes the open dialog off the screen (before its action runs: the action may open the next one).
    virtual void dismissDialog() = 0;
};

/// Records everything and shows nothing: tests and the scenario runner. Links that are no store
/// page are refused as on a real device (logged, not recorded).
class HeadlessDevice : public Device {
public:
    void openUrl(const std::string& url) override;
    void quit() override { quit_ = true; }
    void showToast(const std::string& text, bool longDuration) override;
    void showDialog(Dialog d) override;
    Dialog* openDialog() override { return hasDialog_ ? &dialog_ : nullptr; }
    bool quitRequested() const override { return quit_; }
    std::string storeKind() const override { return store; }
    void closeDialog() { hasDialog_ = false; }

protected:
    void dismissDialog() override { closeDialog(); }

public:
    std::vector<std::string> urls, toasts;
    std::string store;  ///< what storeKind() answers (tests of a store build)

private:
    Dialog dialog_;
    bool hasDialog_ = false;
    bool quit_ = false;
};

/// The microphone, for the grown-up's recordings in the parent's corner: one take at a time, mono.
/// What it hears stays on the device.
class Microphone {
public:
    virtual ~Microphone() = default;
    /// Starts a take. False, with a line to show, when there is no microphone or the system (or the
    /// person) refused it; nothing else changes then.
    virtual bool start(std::string& why) = 0;
    /// Ends the take and hands over what was heard since start (empty when none was running).
    virtual std::vector<float> stop() = 0;
    virtual bool listening() const = 0;
    virtual int rate() const = 0;  ///< samples per second of what stop() hands over

    /// The system's permission, where its answer comes later than the tap that asked for it (the
    /// browser's prompt: start() asks, says no for now, and the answer arrives while the game runs).
    /// Asking until then; Granted: the next start() listens; Refused: it did not (a refusal or no
    /// microphone). A microphone whose start() answers at once says Unknown.
    enum class Permission { Unknown, Asking, Granted, Refused };
    virtual Permission permission() const { return Permission::Unknown; }
};

/// A microphone that hears a prepared sound (the player's --mic file): every take is that sound.
/// Without one it is missing, as on a machine with no microphone.
class HeadlessMicrophone : public Microphone {
public:
    bool start(std::string& why) override;
    std::vector<float> stop() override;
    bool listening() const override { return listening_; }
    int rate() const override { return sampleRate; }

    bool present = false;
    std::vector<float> heard;  ///< mono, -1..1
    int sampleRate = 44100;

private:
    bool listening_ = false;
};

/// Remote boolean flags: defaults until a fetch succeeds; completion fires an event.
class RemoteSettings {
public:
    bool getBool(const std::string& key, bool def) const;
    /// Stores fetched values and fires the completion handlers.
    void completeFetch(bool fromServer, const std::map<std::string, bool>& values);
    using Handler = std::function<void(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse)>;
    HandlerId subscribe(Handler h);
    void unsubscribe(HandlerId id);

private:
    std::map<std::string, bool> values_;
    std::map<HandlerId, Handler> handlers_;
    std::uint64_t next_ = 1;
};

/// Everything above, owned by the runtime.
struct Services {
    std::unique_ptr<LogSink> log;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Rng> rng;
    std::unique_ptr<Device> device;
    std::unique_ptr<Microphone> mic;  ///< headless: a HeadlessMicrophone with nothing to hear
    std::unique_ptr<PrefsFile> prefs;
    std::unique_ptr<RemoteSettings> remote;
    std::unique_ptr<HttpClient> http;  ///< made on first use
    std::unique_ptr<DataFolder> data;  ///< files in dataDir, made on first use
    std::string dataDir;
    Services();
    ~Services();
    /// Headless set: fixed clock, recording device, prefs in dataDir.
    static std::unique_ptr<Services> headless(const std::string& dataDir, std::uint64_t seed, std::int64_t now = 0,
                                              const std::string& culture = "ru-RU");
};

}  // namespace raduga
