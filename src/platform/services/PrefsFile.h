#pragma once
// The preference store: integers and strings by key, one file in the data folder, written
// atomically on every change (temporary file, flush, rename) so a crash never loses it.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace raduga {

class PrefsFile {
public:
    /// Reads the file at `path` (absent: empty store). A corrupt file is kept aside as path + ".bad",
    /// logged through `onError`, and the store starts empty.
    explicit PrefsFile(std::string path, std::function<void(const std::string&)> onError = {});

    bool hasKey(const std::string& key) const;
    int getInt(const std::string& key, int def = 0) const;
    std::string getString(const std::string& key, const std::string& def = {}) const;
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void deleteKey(const std::string& key);
    void deleteAll();

    /// Observer for the trace: key, value as JSON text ("null" on delete).
    std::function<void(const std::string& key, const std::string& valueJson)> onChange;
    const std::string& path() const { return path_; }

private:
    using Value = std::variant<int, std::string>;
    void save();
    std::string path_;
    std::map<std::string, Value> values_;
    std::function<void(const std::string&)> onError_;
    bool writable_ = true;
};

}  // namespace raduga
