#pragma once
// The game's own JSON files (preferences, the progress record, the more-games list) and every JSON
// text from outside (scenes, templates, animations, downloads) come in through here: nesting is
// counted before the JSON library recurses into it, an unreadable file is moved aside under a name
// no earlier one has, and writes go through a temporary file flushed to disk and renamed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>

namespace raduga {

/// Arrays and objects inside each other at most this deep; the shipped files need 13.
constexpr int kMaxJsonDepth = 64;

/// Parses `text` into `out`; false with `why` ("not valid JSON", "nested deeper than 64") otherwise.
/// Nesting is counted first, so a deep text never reaches the parser.
bool parseJson(std::string_view text, nlohmann::json& out, std::string& why, int maxDepth = kMaxJsonDepth);

/// Writes `bytes` to `path` through `path`.tmp, fsync and rename, then flushes the folder's entry;
/// false (old file kept, nothing left behind) on failure.
bool writeFileAtomic(const std::string& path, std::string_view bytes);

/// Files written, removed or set aside so far by this process: a player whose disk is not the
/// system's (the browser's IndexedDB) copies the folder out when this number moves.
std::uint64_t fileChanges();
void countFileChange();

class JsonFile {
public:
    /// Files of the game's own are small: a larger one is unreadable.
    static constexpr std::size_t kMaxBytes = 4u << 20;

    explicit JsonFile(std::string path) : path_(std::move(path)) {}

    enum class Read { absent, good, bad };
    /// absent: no file (out untouched); good: `out` holds it; bad: `why` says what is wrong.
    Read read(nlohmann::json& out, std::string& why) const;
    /// Moves the file to path.bad, or .bad.1, .bad.2, ... when that is taken, so no earlier copy is
    /// lost; the new path, or empty when it could not be moved.
    std::string setAside() const;
    /// The value as text indented by `indent`, written atomically.
    bool write(const nlohmann::json& value, int indent = 1) const;

    /// How much of a good file a store took: all of it, part (bad entries skipped, `why` names the
    /// first) or none (it is no such file at all).
    enum class Taken { all, part, none };
    struct Loaded {
        Read read = Read::absent;
        Taken taken = Taken::none;  ///< none too for a file absent or unreadable
        std::string aside;          ///< where the file was set aside; empty when it was not or could not be
        bool writable = true;       ///< false when a file to set aside could not be moved: never write over it
    };
    using Take = std::function<Taken(const nlohmann::json& value, std::string& why)>;
    using Report = std::function<void(const Loaded& loaded, const std::string& why)>;
    /// What every store of the game's own does with its file (preferences, the progress record): reads
    /// it and hands a good one to `take`; a file unreadable, or not taken whole, is set aside
    /// (`setAside`: numbered copies, nothing earlier lost) and reported once through `report`. The
    /// store decides what it keeps of a part taken, and writes it again if it likes.
    Loaded load(const Take& take, const Report& report) const;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace raduga
