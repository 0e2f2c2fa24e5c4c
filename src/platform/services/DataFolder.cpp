/*
 * Maps plain file names into one folder and does the file work there. Every operation gets its
 * location from path, which gives an empty string for a name that is not valid, and reports that
 * and ordinary file errors alike as false.
 */
#include "platform/services/DataFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>  // IWYU pragma: keep (libc++ declares the string streams only here)
#include <system_error>

#include "platform/services/JsonFile.h"

namespace raduga {

namespace fs = std::filesystem;

// "save.json" passes. "a/b" fails on the slash and ".." on its leading dot, so a name cannot point
// to another folder.
bool DataFolder::validName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char ch : name)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
              ch == '.' || ch == '-'))
            return false;
    return true;
}

std::string DataFolder::path(std::string_view name) const {
    if (!validName(name)) return {};
    return dir_ + "/" + std::string(name);
}

bool DataFolder::exists(std::string_view name) const {
    std::string p = path(name);
    std::error_code ec;
    // The error_code form returns false on a file system error instead of throwing.
    return !p.empty() && fs::is_regular_file(p, ec);
}

bool DataFolder::read(std::string_view name, std::string& out) const {
    std::string p = path(name);
    if (p.empty()) return false;
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file sets a fail flag on ss, not on in, so it still reads as an empty string.
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

bool DataFolder::write(std::string_view name, std::string_view bytes) const {
    std::string p = path(name);
    return !p.empty() && writeFileAtomic(p, bytes);
}

bool DataFolder::remove(std::string_view name) const {
    std::string p = path(name);
    std::error_code ec;
    // fs::remove is also false when there was no file, so only a real removal is counted below.
    if (p.empty() || !fs::remove(p, ec)) return false;
    countFileChange();
    return true;
}

bool DataFolder::setAside(std::string_view name) const {
    std::string p = path(name);
    std::error_code ec;
    if (p.empty() || !fs::is_regular_file(p, ec)) return false;
    fs::rename(p, p + ".bad", ec);
    return !ec;
}

}  // namespace raduga
