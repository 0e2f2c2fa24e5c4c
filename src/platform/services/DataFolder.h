#pragma once
// Files of the game in its data folder, by plain file name: names cannot leave the folder, and
// every write goes to a temporary file that is flushed to disk and renamed over the old one, so a
// crash leaves the old file or the new one, never half of it.
#include <string>
#include <string_view>

namespace raduga {

class DataFolder {
public:
    explicit DataFolder(std::string dir) : dir_(std::move(dir)) {}
    /// A plain name of [A-Za-z0-9_.-], not starting with a dot, at most 128 characters.
    static bool validName(std::string_view name);
    /// The full path, or empty for a name that is not valid.
    std::string path(std::string_view name) const;
    bool exists(std::string_view name) const;
    bool read(std::string_view name, std::string& out) const;
    bool write(std::string_view name, std::string_view bytes) const;
    bool remove(std::string_view name) const;
    /// Renames the file to name + ".bad", over an older one of that name.
    bool setAside(std::string_view name) const;

private:
    std::string dir_;
};

}  // namespace raduga
