/*
 * Loads, checks, updates and rewrites a JSON record of quiz answers, weekly tallies and daily play
 * time. The constructor reads the answers first, then weeks and play, because a file without weeks
 * has them rebuilt from its answers. Later changes are made to the lists in memory, and save()
 * writes the whole record and notes the file's new stamp. shared() compares that stamp with the
 * file to decide whether to read it again. Once writable_ is false, add(), addPlayTime() and
 * clear() do nothing.
 */
#include "conventions/ProgressRecord.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>  // IWYU pragma: keep (libc++ declares the string streams only here)

#include "platform/Api.h"

namespace raduga {

namespace fs = std::filesystem;

namespace {

// The record's keys are the colours' own names, from their one list.
const char* colourKey(int i) { return EnumNames<MyColors>::names[static_cast<std::size_t>(i)]; }

// Days from 1970-01-01 for a civil date and back (Howard Hinnant's algorithms), so dates need no time zone.
std::int64_t civilFromDays(std::int64_t z, int& y, unsigned& m, unsigned& d) {
    // Moves day 0 to 0000-03-01, so a leap day comes last in its counted year. 1970-01-01 becomes
    // 719468.
    z += 719468;
    // Division in C++ rounds toward zero, so a negative z is first lowered by 146096 to round down
    // to its 400-year era of 146097 days.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months are counted from March. For 1970-01-01 doy is 306 and mp is 10, so d = 306 - 306 + 1
    // = 1 and m = 10 - 9 = 1; January and February belong to the next civil year, which turns 1969
    // into 1970.
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0));
    return z;
}

// Messages about one file are said once per run: the corner and every deal open the record again.
void reportOnce(const std::function<void(const std::string&)>& onError, const std::string& text) {
    // One set serves every record in the process. The handler is tested before the insert, so a
    // record without one does not use up the message for a later record that has one.
    static std::set<std::string> said;
    if (onError && said.insert(text).second) onError(text);
}

// Every quiz game by its scene, and its kind.
struct KnownGame {
    const char* scene;
    GameKind kind;
};
// These scene names are also what the file stores under "game": renaming one here makes older
// answers that carry it read as bad entries.
constexpr KnownGame kGames[] = {{"Shariki", GameKind::picking},
                                {"Frukti", GameKind::picking},
                                {"Predmeti", GameKind::picking},
                                {"Cveti", GameKind::sorting},
                                {"Ptici", GameKind::sorting}};

}  // namespace

// Rounds down on both sides of 1970: t = -1 gives -(86400 / 86400) = day -1, where plain division
// would give day 0.
std::int64_t dayOf(std::int64_t t) { return t >= 0 ? t / 86400 : -((-t + 86399) / 86400); }

std::int64_t mondayOf(std::int64_t t) {
    const std::int64_t days = dayOf(t);
    // 1970-01-01 was a Thursday: days + 3 counts from the Monday before it.
    const std::int64_t d = days + 3;
    // Rounds down as well. Day 0 gives d = 3, weeks = 0 and Monday -3 (1969-12-29); day -4, a
    // Sunday, gives d = -1, weeks = -1 and Monday -10.
    const std::int64_t weeks = d >= 0 ? d / 7 : -((-d + 6) / 7);
    return weeks * 7 - 3;
}

GameKind gameKind(const std::string& game) {
    for (const KnownGame& g : kGames)
        if (game == g.scene) return g.kind;
    return GameKind::unknown;
}

std::string isoDate(std::int64_t t) {
    // The years the reader takes (1 to 9999): a clock set past them writes the nearest date it can read.
    t = std::clamp(t, kFirstIsoSecond, kLastIsoSecond);
    // Rounding down keeps s between 0 and 86399 before 1970 too: t = -1 is day -1 with s = 86399,
    // written as 1969-12-31T23:59:59.
    std::int64_t days = t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
    std::int64_t s = t - days * 86400;
    int y = 0;
    unsigned m = 0, d = 0;
    civilFromDays(days, y, m, d);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", y, m, d, static_cast<int>(s / 3600),
                  static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
    return buf;
}

// The first callback fills the members and tells load() how much of the file was usable; the
// second words the report. `skipped` lives outside both because the report needs the count. From
// here on path_ and onError_ must be used, as the parameters have been moved from.
ProgressRecord::ProgressRecord(std::string path, std::function<void(const std::string&)> onError)
    : path_(std::move(path)), onError_(std::move(onError)) {
    int skipped = 0;
    const JsonFile::Loaded loaded = JsonFile(path_).load(
        [&](const nlohmann::json& j, std::string& why) {
            // Tested before read(), which accepts any version from 1 up and would take a newer
            // file by this version's rules.
            if (j.is_object() && j.contains("version") && j["version"].is_number_integer() &&
                j["version"].get<long long>() > kVersion) {
                // A later game wrote it: keep it for that game, show nothing, write nothing.
                writable_ = false;
                reportOnce(onError_, "progress record " + path_ + " is from a newer version; left as it is");
                return JsonFile::Taken::all;
            }
            skipped = read(j, why);
            // At -1 read() has stored nothing, so weeks and play are not tried either.
            if (skipped < 0) return JsonFile::Taken::none;
            std::string whyWeeks;
            const int bad = readWeeks(j, whyWeeks) + readPlay(j, whyWeeks);
            // A reason found among the answers takes precedence over one from weeks or play.
            if (skipped == 0) why = whyWeeks;
            skipped += bad;
            return skipped == 0 ? JsonFile::Taken::all : JsonFile::Taken::part;
        },
        [&](const JsonFile::Loaded& l, const std::string& why) {
            // Kept aside as it was; what could be read stays and is written again.
            const std::string kept = l.aside.empty() ? "could not move it aside" : "kept as " + l.aside;
            if (l.taken == JsonFile::Taken::none)
                reportOnce(onError_, "progress record " + path_ + " is unreadable (" + why + "); " + kept +
                                         ", starting a fresh one");
            else
                reportOnce(onError_, "progress record " + path_ + ": " + std::to_string(skipped) + " bad " +
                                         (skipped == 1 ? "entry" : "entries") + " skipped (first: " + why + "); " +
                                         kept);
        });
    if (!loaded.writable) writable_ = false;
    // A file taken whole is not rewritten on opening. Tallies rebuilt from an older file's answers
    // therefore stay in memory until the next save().
    if (loaded.read == JsonFile::Read::absent || loaded.taken == JsonFile::Taken::all) return;
    if (loaded.taken == JsonFile::Taken::none) {
        for (auto& v : answers_) v.clear();
        for (auto& w : weeks_) w.clear();
        play_.clear();
        return;
    }
    // Some entries were dropped, so the surviving ones are written back at once, if the file may
    // be written.
    if (writable_) save();
}

int ProgressRecord::read(const nlohmann::json& j, std::string& why) {
    if (!j.is_object() || !j.contains("version") || !j["version"].is_number_integer() ||
        j["version"].get<long long>() < 1) {
        why = "no version";
        return -1;
    }
    if (!j.contains("colors") || !j["colors"].is_object()) {
        why = "no colours";
        return -1;
    }
    int skipped = 0;
    // Counts every bad entry but keeps only the first reason, which is the one the log line
    // quotes.
    auto skip = [&](const std::string& what) {
        if (skipped++ == 0) why = what;
    };
    for (auto it = j["colors"].begin(); it != j["colors"].end(); ++it) {
        // Stays -1 when the key matches no colour. Such a key counts as one bad entry, however
        // many answers its list holds.
        int c = -1;
        for (int i = 0; i < kColorCount; ++i)
            if (it.key() == colourKey(i)) c = i;
        if (c < 0 || !it.value().is_array()) {
            skip(c < 0 ? "no colour \"" + it.key() + "\"" : it.key() + " is not a list");
            continue;
        }
        std::size_t n = 0;
        for (const auto& e : it.value()) {
            // n advances for bad entries too, so the index in the message is the entry's position
            // in the file.
            const std::string where = it.key() + "[" + std::to_string(n++) + "]";
            if (!e.is_object() || !e.contains("right") || !e["right"].is_boolean() || !e.contains("seconds") ||
                !e["seconds"].is_number() || !e.contains("date") || !e["date"].is_string()) {
                skip(where + " is not an answer");
                continue;
            }
            const double s = e["seconds"].get<double>();
            auto when = Clock::parseIso(e["date"].get<std::string>());
            if (!std::isfinite(s) || s < 0 || s > 1e6 || !when) {
                skip(where + (when ? " has a time out of range" : " has no date"));
                continue;
            }
            double chance = 0;  // absent in records written before it was kept
            if (e.contains("chance")) {
                // The range stops short of 1 because weighed() divides by the sum of 1 - chance,
                // to which a sure guess would add nothing.
                if (!e["chance"].is_number() || !std::isfinite(e["chance"].get<double>()) ||
                    e["chance"].get<double>() < 0 || e["chance"].get<double>() >= 1) {
                    skip(where + " has a chance out of range");
                    continue;
                }
                chance = e["chance"].get<double>();
            }
            std::string game;  // absent in records written before it was kept
            if (e.contains("game")) {
                if (!e["game"].is_string() || gameKind(e["game"].get<std::string>()) == GameKind::unknown) {
                    skip(where + " names no quiz game");
                    continue;
                }
                game = e["game"].get<std::string>();
            }
            answers_[c].push_back(
                {e["right"].get<bool>(), static_cast<float>(s), *when, static_cast<float>(chance), std::move(game)});
        }
        auto& v = answers_[c];
        // Drops from the front, trusting the file's order of newest last: of 23 good answers the
        // first 3 go. The dates are not used for sorting.
        if (v.size() > kAnswersKept) v.erase(v.begin(), v.end() - static_cast<std::ptrdiff_t>(kAnswersKept));
    }
    return skipped;
}

// Needs answers_ already filled by read(), since a file without "weeks" gets its tallies from
// there. That covers only the answers still kept, at most kAnswersKept per colour.
int ProgressRecord::readWeeks(const nlohmann::json& j, std::string& why) {
    if (!j.contains("weeks")) {
        // Written before the weeks were kept: the answers it holds are their weeks.
        for (int c = 0; c < kColorCount; ++c)
            for (const RecordedAnswer& o : answers_[c]) tally(c, o.data, o.right);
        // A missing table is an older form and not damage, so it does not count as a bad entry.
        return 0;
    }
    int skipped = 0;
    auto skip = [&](const std::string& what) {
        if (skipped++ == 0) why = what;
    };
    if (!j["weeks"].is_object()) {
        skip("weeks is not a table");
        return skipped;
    }
    for (auto it = j["weeks"].begin(); it != j["weeks"].end(); ++it) {
        int c = -1;
        for (int i = 0; i < kColorCount; ++i)
            if (it.key() == colourKey(i)) c = i;
        if (c < 0 || !it.value().is_array()) {
            skip(c < 0 ? "weeks: no colour \"" + it.key() + "\"" : "weeks: " + it.key() + " is not a list");
            continue;
        }
        std::size_t n = 0;
        for (const auto& e : it.value()) {
            const std::string where = "weeks: " + it.key() + "[" + std::to_string(n++) + "]";
            // Takes whole numbers from 0 to kMostInWeek only, which also guarantees that the
            // conversions to int below fit.
            auto count = [&](const char* k) {
                return e.is_object() && e.contains(k) && e[k].is_number_integer() && e[k].get<long long>() >= 0 &&
                       e[k].get<long long>() <= kMostInWeek;
            };
            if (!e.is_object() || !e.contains("week") || !e["week"].is_string() || !count("answers") ||
                !count("right")) {
                skip(where + " is not a week");
                continue;
            }
            const auto when = Clock::parseIso(e["week"].get<std::string>() + "T00:00:00");
            const int answers = e["answers"].get<int>(), right = e["right"].get<int>();
            // The date must be its own week's Monday: 1970-01-05 is day 4 and mondayOf() returns
            // 4, while 1970-01-06 is day 5, also returns 4, and is refused.
            if (!when || mondayOf(*when) * 86400 != *when || right > answers) {
                skip(where +
                     (when ? (right > answers ? " has more right than answers" : " is no Monday") : " has no date"));
                continue;
            }
            auto& w = weeks_[c];
            const std::int64_t monday = *when / 86400;
            // The file may list weeks in any order. Inserting at the lower bound keeps them sorted
            // by Monday, which the search in tally() depends on.
            auto at = std::lower_bound(w.begin(), w.end(), monday,
                                       [](const WeekTally& t, std::int64_t m) { return t.monday < m; });
            // The first entry for a week wins; a second is skipped and not added to it.
            if (at != w.end() && at->monday == monday) {
                skip(where + " repeats its week");
                continue;
            }
            w.insert(at, {monday, answers, right});
        }
        auto& w = weeks_[c];
        // The list is sorted, so the front holds the oldest weeks.
        if (w.size() > kWeeks) w.erase(w.begin(), w.end() - static_cast<std::ptrdiff_t>(kWeeks));
    }
    return skipped;
}

int ProgressRecord::readPlay(const nlohmann::json& j, std::string& why) {
    if (!j.contains("play")) return 0;  // written before play time was kept
    if (!j["play"].is_object()) {
        why = "play is not a table";
        return 1;
    }
    int skipped = 0;
    for (auto it = j["play"].begin(); it != j["play"].end(); ++it) {
        const auto when = Clock::parseIso(it.key() + "T00:00:00");
        // is_number() has to come first, because get<double>() throws on a value of another type.
        // The upper limit is the one addPlayTime() keeps to.
        const bool amount = it.value().is_number() && std::isfinite(it.value().get<double>()) &&
                            it.value().get<double>() >= 0 && it.value().get<double>() <= 86400;
        if (!when || !amount || *when % 86400 != 0) {
            if (skipped++ == 0) why = "play: " + it.key() + (when ? " has no time a day can hold" : " is no date");
            continue;
        }
        play_.emplace_back(*when / 86400, it.value().get<double>());
    }
    // addPlayTime() finds its day by binary search, and trimming the front must remove the oldest
    // days, so the order matters to both.
    std::sort(play_.begin(), play_.end());
    if (play_.size() > kDays) play_.erase(play_.begin(), play_.end() - static_cast<std::ptrdiff_t>(kDays));
    return skipped;
}

// The whole amount goes to the day holding `now`, even when the play began before midnight. With
// `write` false it stays in memory until some later save().
void ProgressRecord::addPlayTime(std::int64_t now, double seconds, bool write) {
    if (!writable_ || !std::isfinite(seconds) || seconds <= 0) return;
    const std::int64_t day = dayOf(std::clamp(now, kFirstIsoSecond, kLastIsoSecond));
    auto at = std::lower_bound(play_.begin(), play_.end(), day,
                               [](const std::pair<std::int64_t, double>& p, std::int64_t d) { return p.first < d; });
    if (at == play_.end() || at->first != day) {
        // Without this return the day would be inserted at the front and then erased again by the
        // trim below.
        if (at == play_.begin() && play_.size() >= kDays) return;  // older than every kept day
        at = play_.insert(at, {day, 0.0});
    }
    // Caps the day at 24 hours: 86000 s plus 600 s is kept as 86400, still within what readPlay()
    // accepts.
    at->second = std::min(86400.0, at->second + seconds);
    if (play_.size() > kDays) play_.erase(play_.begin());
    if (write) save();
}

double ProgressRecord::playSeconds(std::int64_t day) const {
    for (const auto& [d, s] : play_)
        if (d == day) return s;
    return 0;
}

// Changes memory only, and the caller saves. Both add() and the rebuilding in readWeeks() come
// through here, so answers may arrive for past weeks as well as the current one.
void ProgressRecord::tally(int c, std::int64_t data, bool right) {
    auto& w = weeks_[c];
    // Dates are written clamped to the calendar the reader takes; the week before its first day has
    // no Monday in it to write.
    const std::int64_t monday = mondayOf(std::clamp(data, kFirstIsoSecond, kLastIsoSecond));
    if (monday * 86400 < kFirstIsoSecond) return;
    auto at =
        std::lower_bound(w.begin(), w.end(), monday, [](const WeekTally& t, std::int64_t m) { return t.monday < m; });
    if (at == w.end() || at->monday != monday) {
        // A week older than every kept one, when all are kept, is past showing.
        if (at == w.begin() && w.size() >= kWeeks) return;
        at = w.insert(at, {monday, 0, 0});
    }
    // At the limit both counts stop together. Were `right` to go on alone it could pass `answers`,
    // and readWeeks() would then refuse the week.
    if (at->answers < kMostInWeek) {
        ++at->answers;
        at->right += right ? 1 : 0;
    }
    // One call inserts at most one week, so removing one restores the limit.
    if (w.size() > kWeeks) w.erase(w.begin());
}

const std::vector<WeekTally>& ProgressRecord::weeks(MyColors colour) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<WeekTally> kNone;
    const int c = toIndex(colour);
    return c >= 0 && c < kColorCount ? weeks_[c] : kNone;
}

WeekTally ProgressRecord::allColours(std::int64_t monday) const {
    // Starts from zero, so a week without any kept tally comes back with the asked Monday and no
    // answers.
    WeekTally sum{monday, 0, 0};
    for (const auto& w : weeks_)
        for (const WeekTally& t : w)
            if (t.monday == monday) {
                sum.answers += t.answers;
                sum.right += t.right;
            }
    return sum;
}

std::vector<float> ProgressRecord::weeklyShares(MyColors colour, std::int64_t now) const {
    std::vector<float> out(kWeeks, -1.f);
    const std::int64_t last = mondayOf(now);
    for (const WeekTally& t : weeks(colour)) {
        // Both are Mondays, so the division is exact. A tally from three weeks ago has back = 3
        // and lands in slot 8 - 1 - 3 = 4; one later than `now` has a negative back and is left
        // out.
        const std::int64_t back = (last - t.monday) / 7;  // 0: this week
        if (back < 0 || back >= static_cast<std::int64_t>(kWeeks) || t.answers < kFewestInWeek) continue;
        out[kWeeks - 1 - static_cast<std::size_t>(back)] = static_cast<float>(t.right) / static_cast<float>(t.answers);
    }
    return out;
}

void ProgressRecord::add(MyColors colour, bool right, float seconds, std::int64_t data, float chance,
                         const std::string& game) {
    const int c = toIndex(colour);
    if (c < 0 || c >= kColorCount || !writable_) return;
    // A bad time or chance becomes 0 instead of refusing the call, so the answer itself still
    // counts.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    if (!std::isfinite(chance) || chance < 0 || chance >= 1) chance = 0;
    auto& v = answers_[c];
    // An unknown game is stored as an empty name, since read() would skip an answer naming a game
    // it does not know.
    v.push_back({right, seconds, data, chance, gameKind(game) == GameKind::unknown ? std::string() : game});
    // The week's tally keeps this answer after newer ones have pushed it out of the list trimmed
    // below.
    tally(c, data, right);
    if (v.size() > kAnswersKept) v.erase(v.begin());
    save();
}

void ProgressRecord::clear() {
    if (!writable_) return;
    for (auto& v : answers_) v.clear();
    for (auto& w : weeks_) w.clear();
    save();
}

const std::vector<RecordedAnswer>& ProgressRecord::lastAnswers(MyColors colour) const {
    static const std::vector<RecordedAnswer> kNone;
    const int c = toIndex(colour);
    return c >= 0 && c < kColorCount ? answers_[c] : kNone;
}

int ProgressRecord::rightAnswers(MyColors colour) const {
    int n = 0;
    for (const RecordedAnswer& o : lastAnswers(colour)) n += o.right ? 1 : 0;
    return n;
}

namespace {
// Each answer adds what it shows beyond a guess (right: 1 - chance, wrong: -chance) out of the most
// it could show (1 - chance): a child who guesses scores 0 whatever the number of choices. `only`
// null weighs every answer.
float weighed(const std::vector<RecordedAnswer>& v, const GameKind* only) {
    // With a chance of 0.25, three right and one wrong show 3 * 0.75 - 0.25 = 2 out of a possible
    // 4 * 0.75 = 3, so the result is about 0.67. One right and three wrong show 0.75 - 0.75 = 0,
    // just what guessing gives.
    double shown = 0, possible = 0;
    for (const RecordedAnswer& o : v) {
        if (only && gameKind(o.game) != *only) continue;
        shown += (o.right ? 1.0 : 0.0) - o.chance;
        possible += 1.0 - o.chance;
    }
    // Covers a colour with no answers, or none of the wanted kind, where the division would be 0 /
    // 0.
    if (possible <= 0) return 0;
    // Worse than guessing counts as 0: four wrong answers at 0.25 would otherwise give -1 / 3.
    return static_cast<float>(std::clamp(shown / possible, 0.0, 1.0));
}
}  // namespace

float ProgressRecord::knowledge(MyColors colour) const { return weighed(lastAnswers(colour), nullptr); }

float ProgressRecord::knowledge(MyColors colour, GameKind kind) const { return weighed(lastAnswers(colour), &kind); }

int ProgressRecord::answers(MyColors colour, GameKind kind) const {
    int n = 0;
    for (const RecordedAnswer& o : lastAnswers(colour)) n += gameKind(o.game) == kind ? 1 : 0;
    return n;
}

int ProgressRecord::rightAnswers(MyColors colour, GameKind kind) const {
    int n = 0;
    // The conditional operator binds loosest here, so 1 is added only when the answer is right and
    // its game is of this kind.
    for (const RecordedAnswer& o : lastAnswers(colour)) n += o.right && gameKind(o.game) == kind ? 1 : 0;
    return n;
}

void ProgressRecord::save() {
    nlohmann::json colors = nlohmann::json::object();
    for (int c = 0; c < kColorCount; ++c) {
        // Colours without answers are left out; read() leaves their lists empty in any case.
        if (answers_[c].empty()) continue;
        nlohmann::json a = nlohmann::json::array();
        for (const RecordedAnswer& o : answers_[c]) {
            // Hundredths of a second are enough, so 2.346 is written as 2.35. The rounding is done
            // in double because a float widened afterwards would show a tail of stray digits in
            // the file.
            nlohmann::json e = {{"right", o.right},
                                {"seconds", std::round(static_cast<double>(o.seconds) * 100) / 100},
                                {"date", isoDate(o.data)}};
            // A chance of 0 means not known and is left out; read() turns a missing one back into
            // 0.
            if (o.chance > 0) e["chance"] = std::round(static_cast<double>(o.chance) * 10000) / 10000;
            if (!o.game.empty()) e["game"] = o.game;
            a.push_back(std::move(e));
        }
        colors[colourKey(c)] = std::move(a);
    }
    // Written even when empty: a file lacking the table would make readWeeks() rebuild the tallies
    // from the answers.
    nlohmann::json weeks = nlohmann::json::object();
    for (int c = 0; c < kColorCount; ++c) {
        if (weeks_[c].empty()) continue;
        nlohmann::json a = nlohmann::json::array();
        // The first ten characters of isoDate() are the date alone; readWeeks() puts the midnight
        // time back before parsing.
        for (const WeekTally& t : weeks_[c])
            a.push_back(
                {{"week", isoDate(t.monday * 86400).substr(0, 10)}, {"answers", t.answers}, {"right", t.right}});
        weeks[colourKey(c)] = std::move(a);
    }
    nlohmann::json play = nlohmann::json::object();
    // Here the date is the key, so the table holds one amount per day, rounded to a tenth of a
    // second.
    for (const auto& [day, s] : play_) play[isoDate(day * 86400).substr(0, 10)] = std::round(s * 10) / 10;
    // Readers see the old record or the new one, never half of it.
    if (!JsonFile(path_).write(
            nlohmann::json{{"version", kVersion}, {"colors", colors}, {"weeks", weeks}, {"play", play}}))
        reportOnce(onError_, "could not write progress record " + path_);
    // Taken after the write, so that shared() does not mistake this record's own file for someone
    // else's change and read it again.
    stamp_ = stampNow();
}

std::string ProgressRecord::stampNow() const {
    // Every write renames a new file into place: its inode tells writes apart within one tick of
    // the file system's clock, as size and time alone would not.
    struct stat st {};
    // A missing file has an empty stamp. It matches as long as the file stays missing and differs
    // once one appears, which makes shared() read it.
    if (::stat(path_.c_str(), &st) != 0) return {};
    return std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) +
           "." + std::to_string(st.st_mtim.tv_nsec) + ":" + std::to_string(st.st_ctim.tv_nsec);
}

// Reopening destroys the record held before, so a reference from an earlier call must not be kept
// across a later one; ask for it afresh each time.
ProgressRecord& ProgressRecord::shared() {
    static std::unique_ptr<ProgressRecord> kept;
    const std::string path = (fs::path(Platform::dataDir()) / kFile).string();
    // The null test has to come first, as the other two look into the kept record. The path is
    // compared because the data folder may change while the program runs.
    if (!kept || kept->path() != path || kept->stampNow() != kept->stamp_) {
        kept = std::make_unique<ProgressRecord>(openDefault());
        // The constructor sets a stamp only when it saves a repaired file. Without this line a
        // file read whole would seem changed at every call.
        kept->stamp_ = kept->stampNow();
    }
    return *kept;
}

ProgressRecord ProgressRecord::openDefault() {
    return ProgressRecord((fs::path(Platform::dataDir()) / kFile).string(),
                          [](const std::string& line) { Log::error(line); });
}

void ProgressRecord::recordAnswer(MyColors colour, bool right, float seconds, float chance, const std::string& game) {
    // With no data folder the path would shrink to the bare file name and land in the working
    // directory, so the answer is dropped.
    if (Platform::dataDir().empty()) return;
    // Local time, because days and weeks are cut straight from these seconds with no time zone
    // applied later.
    shared().add(colour, right, seconds, Platform::clock().nowLocal(), chance, game);
}

}  // namespace raduga
