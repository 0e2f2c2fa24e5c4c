#include "platform/services/Services.h"

#include <cstdio>
#include <ctime>

#include "StorePages.h"
#include "platform/core/Trace.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Http.h"
#include "platform/services/PrefsFile.h"

namespace raduga {

void LogSink::info(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }
void LogSink::error(const std::string& line) { std::fprintf(stderr, "error: %s\n", line.c_str()); }

// ---- date and time text ----

namespace {
struct Civil {
    int y, mo, d, h, mi, s;
};

// Days from 1970-01-01 for a proleptic Gregorian date (Howard Hinnant's algorithm).
std::int64_t daysFromCivil(int y, int m, int d) {
    // The year is counted from March, so the leap day falls at its end and needs no special case.
    // For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080
    // - 719468 gives 0.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

Civil civilFrom(std::int64_t t) {
    // Rounds down for negative times too, which plain division would not. For t = -1, days is -1
    // and secs 86399, so the result is 1969-12-31 23:59:59.
    std::int64_t days = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    std::int64_t secs = t - days * 86400;
    std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing, so the last day of a 400-year era stays in year
    // 399: (146096 - 100 + 4 - 1) / 365 = 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March = 0. Day 306 gives mp = 1532 / 153 = 10, which the lines below turn
    // into day 1 of month 1; January and February then add one to the year.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    auto y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
    return {y,
            static_cast<int>(m),
            static_cast<int>(d),
            static_cast<int>(secs / 3600),
            static_cast<int>(secs / 60 % 60),
            static_cast<int>(secs % 60)};
}

/// Local seconds since 1970-01-01 00:00 of a date and time.
std::int64_t secondsOf(const Civil& c) {
    return daysFromCivil(c.y, c.mo, c.d) * 86400 + std::int64_t{c.h} * 3600 + std::int64_t{c.mi} * 60 + c.s;
}

bool valid(const Civil& c) {
    static const int mdays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (c.mo < 1 || c.mo > 12) return false;
    const bool leap = (c.y % 4 == 0 && c.y % 100 != 0) || c.y % 400 == 0;
    const int last = mdays[c.mo - 1] + (c.mo == 2 && leap ? 1 : 0);
    // A second of 60 is refused, and years must lie within 1 to 9999.
    return c.d >= 1 && c.d <= last && c.h >= 0 && c.h < 24 && c.mi >= 0 && c.mi < 60 && c.s >= 0 && c.s < 60 &&
           c.y > 0 && c.y < 10000;
}
}  // namespace

std::string Clock::format(std::int64_t t) const { return format(t, culture()); }
std::optional<std::int64_t> Clock::parse(const std::string& text) const { return parse(text, culture()); }

std::string Clock::format(std::int64_t t, const std::string& culture) {
    Civil c = civilFrom(t);
    char buf[64];
    if (culture == "en-US") {
        // Hours 0 and 12 both show as 12, told apart by AM and PM; 13 shows as 1 PM.
        int h12 = c.h % 12 == 0 ? 12 : c.h % 12;
        std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", c.mo, c.d, c.y, h12, c.mi, c.s,
                      c.h < 12 ? "AM" : "PM");
    } else {  // ru-RU and every other culture we have no rule for
        std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", c.d, c.mo, c.y, c.h, c.mi, c.s);
    }
    return buf;
}

std::optional<std::int64_t> Clock::parse(const std::string& text, const std::string& culture) {
    Civil c{};
    // Filled only when something follows the expected text. The scan then counts one field more
    // and the comparison fails, so trailing characters, even a space, make the text malformed.
    char tail = 0;
    if (culture == "en-US") {
        char ampm[3] = {0};
        if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d %2s%c", &c.mo, &c.d, &c.y, &c.h, &c.mi, &c.s, ampm, &tail) !=
            7)
            return std::nullopt;
        std::string ap(ampm);
        if ((ap != "AM" && ap != "PM") || c.h < 1 || c.h > 12) return std::nullopt;
        // The inverse of format(): 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
        c.h = c.h % 12 + (ap == "PM" ? 12 : 0);
    } else {
        if (std::sscanf(text.c_str(), "%d.%d.%d %d:%d:%d%c", &c.d, &c.mo, &c.y, &c.h, &c.mi, &c.s, &tail) != 6)
            return std::nullopt;
    }
    if (!valid(c)) return std::nullopt;
    return secondsOf(c);
}

std::int64_t SystemClock::nowLocal() const {
    std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    // The broken-down local time is counted as if it had no zone, so the value jumps when the
    // local clock is changed, for instance for summer time.
    return secondsOf({lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday, lt.tm_hour, lt.tm_min, lt.tm_sec});
}

std::optional<std::int64_t> Clock::parseIso(const std::string& text) {
    Civil c{};
    char tail = 0;
    // A zone suffix or a fraction is refused: the "Z" of "2026-12-23T10:00:00Z" lands in tail and
    // makes the count 7.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%c", &c.y, &c.mo, &c.d, &c.h, &c.mi, &c.s, &tail) != 6)
        return std::nullopt;
    if (!valid(c)) return std::nullopt;
    return secondsOf(c);
}

// ---- random ----

namespace {

// The full 128-bit product of two 64-bit numbers, by halves: no __int128 on 32-bit targets.
void multiply(std::uint64_t a, std::uint64_t b, std::uint64_t& high, std::uint64_t& low) {
    const std::uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32, bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
    const std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    // Three values below 2^32 cannot overflow 64 bits; what exceeds 32 bits is the carry added to
    // high.
    const std::uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
    low = (mid << 32) | (ll & 0xFFFFFFFFu);
    high = hh + (lh >> 32) + (hl >> 32) + (mid >> 32);
}

}  // namespace

std::uint64_t Rng::below(std::uint64_t n) {
    std::uint64_t high = 0, low = 0;
    multiply(gen_(), n, high, low);
    // The high word is the result, and only a low word below n can be biased, so the costly
    // remainder is mostly avoided. For n = 6 the threshold is 2^64 mod 6 = 4, and low words 0 to 3
    // are drawn again. An n of 0 skips this branch and gives 0.
    if (low < n) {
        const std::uint64_t threshold = (0 - n) % n;
        while (low < threshold) multiply(gen_(), n, high, low);
    }
    return high;
}

int Rng::range(int min, int max) {
    // An empty range takes no number from the engine, so later draws do not shift.
    if (max <= min) return min;
    // Widened before subtracting, because the distance between two ints may not fit an int. For
    // range(3, 7) the span is 4, below() gives 0 to 3 and the result is 3 to 6.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(below(span)));
}

float Rng::range(float min, float max) {
    if (max <= min) return min;
    // Closed range: the top value is reachable, as the game's draws expect.
    const auto step = static_cast<float>(below((1u << 24) + 1));
    return min + (max - min) * (step / static_cast<float>(1u << 24));
}

// ---- device ----

namespace {
bool isPackage(std::string_view p) {
    // A bare prefix with no package after it is not a store link.
    if (p.empty()) return false;
    for (char ch : p)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '.' ||
              ch == '_'))
            return false;
    return true;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}
}  // namespace

bool isStoreLink(const std::string& url) {
    std::string_view u = url;
    for (std::string_view prefix : {store::kHuawei, store::kRuStore})
        if (startsWith(u, prefix)) return isPackage(u.substr(prefix.size()));
    std::string_view google = store::kGoogle;
    if (!startsWith(u, google)) return false;
    std::string_view rest = u.substr(google.size());
    // A row of the more-games page tells the store which game sent the parent.
    constexpr std::string_view kReferrer = "&referrer=utm_source%3D";
    std::size_t at = rest.find(kReferrer);
    if (at == std::string_view::npos) return isPackage(rest);
    // Both parts must be plain package names. As '&' is not a package character, a further
    // parameter on either side makes the link fail.
    return isPackage(rest.substr(0, at)) && isPackage(rest.substr(at + kReferrer.size()));
}

bool Device::answerDialog(const std::string& which) {
    Dialog* d = openDialog();
    if (!d) return false;
    // Copied out of the dialog, since the action may show another one in the same storage. An
    // unknown word picks onCancel here, but the next line turns it away before anything is
    // dismissed or run.
    std::function<void()> fn = which == "positive" ? d->onPositive : which == "negative" ? d->onNegative : d->onCancel;
    if (which != "positive" && which != "negative" && which != "cancel") return false;
    if (which == "cancel" && !d->cancelable) return false;
    dismissDialog();
    if (fn) fn();
    return true;
}

void HeadlessDevice::openUrl(const std::string& url) {
    if (!isStoreLink(url)) {
        std::string line = "open url refused: " + url + " is not a store page of the game";
        // The device holds no LogSink, so it writes the line in the form LogSink::error uses.
        std::fprintf(stderr, "error: %s\n", line.c_str());
        if (tracing()) trace("log", nullptr, {{"level", "error"}, {"text", line}});
        return;
    }
    urls.push_back(url);
    if (tracing()) trace("url", nullptr, {{"url", url}});
}

bool HeadlessMicrophone::start(std::string& why) {
    if (!present) {
        why = "no microphone";
        return false;
    }
    // Starting again during a take succeeds and changes nothing.
    listening_ = true;
    return true;
}

std::vector<float> HeadlessMicrophone::stop() {
    if (!listening_) return {};
    listening_ = false;
    // Returns a copy, so the next take hears the same sound.
    return heard;
}

void HeadlessDevice::showToast(const std::string& text, bool longDuration) {
    toasts.push_back(text);
    if (tracing()) trace("toast", nullptr, {{"text", text}, {"long", longDuration}});
}

void HeadlessDevice::showDialog(Dialog d) {
    if (tracing())
        trace("dialog", nullptr,
              {{"title", d.title}, {"message", d.message}, {"positive", d.positive}, {"negative", d.negative}});
    // Moved only after the trace has read its texts. A dialog already open is replaced without any
    // of its actions being run.
    dialog_ = std::move(d);
    hasDialog_ = true;
}

// ---- remote settings ----

bool RemoteSettings::getBool(const std::string& key, bool def) const {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second;
}

void RemoteSettings::completeFetch(bool fromServer, const std::map<std::string, bool>& values) {
    bool changed = false;
    for (auto& [k, v] : values) {
        auto it = values_.find(k);
        // A key seen for the first time counts as a change, even if its value equals the default
        // that callers pass. Keys absent from this fetch keep their old values.
        if (it == values_.end() || it->second != v) changed = true;
        values_[k] = v;
    }
    auto copy = handlers_;  // a handler may unsubscribe
    // Because the round runs over the copy, a handler removed during it is still called this time,
    // and one added during it waits for the next fetch.
    for (auto& [id, h] : copy) h(fromServer, changed, fromServer ? 200 : 0);
}

HandlerId RemoteSettings::subscribe(Handler h) {
    // Ids count up from 1 and are not reused, so an old id cannot remove a newer handler.
    handlers_[HandlerId(next_)] = std::move(h);
    return HandlerId(next_++);
}

void RemoteSettings::unsubscribe(HandlerId id) { handlers_.erase(id); }

// ---- the set ----

Services::Services() = default;
// Constructor and destructor are defined here because the header only forward-declares some of the
// owned types, and unique_ptr needs the complete type to delete one.
Services::~Services() = default;

std::unique_ptr<Services> Services::headless(const std::string& dataDir, std::uint64_t seed, std::int64_t now,
                                             const std::string& culture) {
    auto s = std::make_unique<Services>();
    s->log = std::make_unique<LogSink>();
    s->clock = std::make_unique<FixedClock>(now, culture);
    s->rng = std::make_unique<Rng>(seed);
    s->device = std::make_unique<HeadlessDevice>();
    s->mic = std::make_unique<HeadlessMicrophone>();
    s->dataDir = dataDir;
    LogSink* log = s->log.get();
    // The callback keeps a bare pointer to the log. Services declares log before prefs, so prefs
    // is destroyed first; replacing log while prefs lives would leave the pointer dangling.
    s->prefs = std::make_unique<PrefsFile>(dataDir + "/prefs.json", [log](const std::string& e) { log->error(e); });
    s->remote = std::make_unique<RemoteSettings>();
    return s;
}

}  // namespace raduga
