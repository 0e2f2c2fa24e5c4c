#pragma once
// The preference store: integers, numbers and strings by key, one file in the data folder, written
// atomically on every change (temporary file, flush, rename) so a crash never loses it.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace raduga {

class PrefsFile {
public:
    /// Reads the file at `path` (absent: empty store). A corrupt file is kept aside as path + ".bad"
    /// (".bad.1", ".bad.2", ... when that is taken), logged through `onError`, and the store starts
    /// empty. Values the store does not own (other types, integers past the int range) are kept as
    /// they are and written back; an out-of-range integer reads as the default, with an error line.
    explicit PrefsFile(std::string path, std::function<void(const std::string&)> onError = {});

    bool has(const std::string& key) const;
    int getInt(const std::string& key, int def = 0) const;
    std::string getString(const std::string& key, const std::string& def = {}) const;
    /// A number as the file holds it (an integer reads as its value; one past float range as infinite):
    /// whoever reads it checks it is finite and in its range.
    float getFloat(const std::string& key, float def = 0) const;
    /// Keys and texts must be UTF-8: anything else is refused with an error line and nothing changes.
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    /// A number that is not finite is refused with an error line (JSON cannot hold it).
    void setFloat(const std::string& key, float value);
    void remove(const std::string& key);
    void deleteAll();

    /// Observer for the trace: key, value as JSON text ("null" on delete), and whether the file
    /// took the change.
    std::function<void(const std::string& key, const std::string& valueJson, bool written)> onChange;
    const std::string& path() const { return path_; }

private:
    using Value = std::variant<int, std::string, double>;
    bool save();
    bool acceptable(const std::string& key, const std::string* text) const;
    /// Takes every value of a file read whole.
    void take(const nlohmann::json& j);
    std::string path_;
    std::map<std::string, Value> values_;
    nlohmann::json kept_ = nlohmann::json::object();  ///< what the store does not own, untouched
    std::function<void(const std::string&)> onError_;
    bool writable_ = true;
};

}  // namespace raduga
