/*
 * Copies packaged assets into a folder in two stages: the names in the list are checked first,
 * then each asset is fetched through the caller's reader and written. A stamp file decides whether
 * there is any work; it is removed before the first copy and written after the last. An early
 * return on an error therefore never records the new stamp, and a bad name is reported before the
 * folder is touched.
 */
#include "android/AssetUnpacker.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/services/JsonFile.h"

namespace raduga::android {

namespace {

namespace fs = std::filesystem;

constexpr const char* kStamp = ".unpacked";

/// A relative path of plain segments: nothing that could land outside the folder.
bool safeName(const std::string& n) {
    if (n.empty() || n.front() == '/' || n.find('\\') != std::string::npos || n.find('\0') != std::string::npos)
        return false;
    std::stringstream ss(n);
    std::string seg;
    while (std::getline(ss, seg, '/'))
        if (seg.empty() || seg == "." || seg == "..") return false;
    // getline yields no empty last segment for "fonts/", so the loop alone would accept it; a
    // trailing slash is refused here.
    return n.back() != '/';
}

// A missing stamp reads as an empty text, which cannot equal a real stamp, since that holds at
// least two newlines.
std::string readStamp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

UnpackResult unpackAssets(const AssetReader& read, const std::string& listName, const std::string& destDir,
                          const std::string& build) {
    UnpackResult r;
    std::optional<std::string> list = read(listName);
    if (!list) {
        r.error = "asset list " + listName + " is missing from the package";
        return r;
    }
    // The list's hash lets an edited list unpack again even under an unchanged build text.
    const std::string stamp = build + "\n" + std::to_string(std::hash<std::string>{}(*list)) + "\n";
    const fs::path dest(destDir);
    if (readStamp(dest / kStamp) == stamp) {
        r.ok = true;
        return r;
    }
    std::vector<std::string> names;
    std::stringstream ss(*list);
    for (std::string line; std::getline(ss, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        if (!safeName(line)) {
            r.error = listName + ": \"" + line + "\" is not a plain relative asset name";
            return r;
        }
        names.push_back(line);
    }
    std::error_code ec;
    fs::remove(dest / kStamp, ec);
    for (const std::string& n : names) {
        std::optional<std::string> bytes = read(n);
        if (!bytes) {
            r.error = "asset " + n + " is listed in " + listName + " but missing from the package";
            return r;
        }
        if (!writeFileAtomic((dest / n).string(), *bytes)) {
            r.error = "cannot write " + (dest / n).string();
            return r;
        }
        ++r.written;
    }
    if (!writeFileAtomic((dest / kStamp).string(), stamp)) {
        r.error = "cannot write " + (dest / kStamp).string();
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace raduga::android
