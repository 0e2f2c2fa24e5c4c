#pragma once
// What the child already knows: per colour, the last first answers of the quiz games (right or not,
// how long it took, when), kept in one small JSON file in the data folder for the parent's corner.
// Nothing in it names the child or the device, and it never leaves the device.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "frame/MyColors.h"

namespace raduga {

/// The two kinds of quiz game, whose figures are never mixed: some pick the asked colour among others
/// (balloons, fruit, objects), some sort pieces onto their colour's place (flowers, birds).
enum class GameKind { unknown, picking, sorting };

/// The kind of the game whose scene is `game` ("Shariki"); unknown for any other name.
GameKind gameKind(const std::string& game);

struct RecordedAnswer {
    bool right = false;
    float seconds = 0;      ///< from the moment taps count to the first tap or drop
    std::int64_t data = 0;  ///< local seconds since 1970 (the game's clock)
    /// The chance a guess had of being right (one of four frames: 0.25); 0 when not known.
    float chance = 0;
    /// The game's scene the answer came from ("Ptici"); empty in records written before it was kept.
    std::string game;
};

/// One colour's first answers in one week, kept beyond the last answers so the corner can show how
/// the weeks went.
struct WeekTally {
    std::int64_t monday = 0;  ///< the week's Monday, in local days since 1970
    int answers = 0;
    int right = 0;
};

class ProgressRecord {
public:
    static constexpr std::size_t kWeeks = 8;  ///< weeks kept and shown per colour
    static constexpr int kFewestInWeek = 3;   ///< a week with fewer answers has no share
    static constexpr int kMostInWeek = 1000000;
    static constexpr std::size_t kDays = 8;  ///< days of play time kept: today and the seven before
    static constexpr int kVersion = 1;
    static constexpr std::size_t kAnswersKept = 20;  ///< answers kept per colour, newest last
    static constexpr const char* kFile = "progress.json";

    /// Reads `path` (absent: an empty record). An unreadable file is moved aside to path + ".bad" (".bad.1",
    /// ... when taken) and reported through `onError`; so is one with bad answers, whose good ones are
    /// kept and written again. A file of a newer version is left as it is and never written over.
    explicit ProgressRecord(std::string path, std::function<void(const std::string&)> onError = {});

    /// Adds one first answer and writes the file (temporary file, flush, rename). A chance outside
    /// [0, 1) is taken as not known, and so is a game that is none of the quiz games.
    void add(MyColors colour, bool right, float seconds, std::int64_t data, float chance = 0,
             const std::string& game = {});
    /// Empties the record and writes it.
    void clear();

    const std::vector<RecordedAnswer>& lastAnswers(MyColors colour) const;
    /// The colour's tallies of the last weeks that had answers, oldest first.
    const std::vector<WeekTally>& weeks(MyColors colour) const;
    /// The share of right first answers in each of the eight weeks up to the one holding `now`,
    /// oldest first; negative for a week with too few answers (drawn empty, not as none right).
    std::vector<float> weeklyShares(MyColors colour, std::int64_t now) const;
    /// Adds seconds of play to the day holding `now` (local seconds since 1970); writes the file when
    /// `write`. A day holds at most a day; a negative or non-finite amount adds nothing.
    void addPlayTime(std::int64_t now, double seconds, bool write = true);
    /// Seconds played on that day (local days since 1970).
    double playSeconds(std::int64_t day) const;
    /// Every colour's answers in the week of that Monday (local days since 1970), added up.
    WeekTally allColours(std::int64_t monday) const;
    int rightAnswers(MyColors colour) const;
    /// How far the colour's answers lie above guessing: 1 all right, 0 no better than a guess. Each
    /// answer is weighed by its chance, so games with fewer choices do not count a guess as knowing;
    /// answers of unknown chance count as right or wrong only (the share of right ones).
    float knowledge(MyColors colour) const;
    /// The same over the answers from games of one kind only, and how many those are (unknown: the
    /// answers written before the game was kept).
    float knowledge(MyColors colour, GameKind kind) const;
    int answers(MyColors colour, GameKind kind) const;
    int rightAnswers(MyColors colour, GameKind kind) const;
    bool writable() const { return writable_; }
    const std::string& path() const { return path_; }

    /// The record in the current data folder, reporting through the game's log.
    static ProgressRecord openDefault();
    /// That record, read once and kept: read again only when the data folder changes or the file
    /// changed since this record last read or wrote it (the corner and every deal use it).
    static ProgressRecord& shared();
    /// What the quiz games call once per question: the asked colour, the child's first answer and
    /// the chance a guess had, and the game's scene ("Shariki").
    static void recordAnswer(MyColors colour, bool right, float seconds, float chance, const std::string& game);

private:
    /// Reads the answers one by one: the number of bad ones skipped (`why` names the first), or -1
    /// when the whole file is no record.
    int read(const nlohmann::json& j, std::string& why);
    void save();
    std::string path_;
    std::vector<RecordedAnswer> answers_[kColorCount];
    std::vector<WeekTally> weeks_[kColorCount];
    int readWeeks(const nlohmann::json& j, std::string& why);
    int readPlay(const nlohmann::json& j, std::string& why);
    std::vector<std::pair<std::int64_t, double>> play_;  ///< day, seconds; oldest first
    void tally(int c, std::int64_t data, bool right);
    std::function<void(const std::string&)> onError_;
    bool writable_ = true;
    std::string stamp_;  ///< size and time of the file as this record last saw it
    std::string stampNow() const;
};

/// 0001-01-01T00:00:00 and 9999-12-31T23:59:59 in local seconds since 1970: the dates the record
/// reads back (Clock::parseIso).
constexpr std::int64_t kFirstIsoSecond = -62135596800;
constexpr std::int64_t kLastIsoSecond = 253402300799;

/// The day holding `t` (local seconds since 1970), in days since 1970.
std::int64_t dayOf(std::int64_t t);

/// The Monday of the week holding `t` (local seconds since 1970), in days since 1970.
std::int64_t mondayOf(std::int64_t t);

/// "2026-12-23T10:00:00" for local seconds since 1970, clamped to the dates the record reads back.
std::string isoDate(std::int64_t t);

}  // namespace raduga
