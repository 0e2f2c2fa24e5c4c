#include "platform/services/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>  // IWYU pragma: keep (libc++ declares the string streams only here)
#include <system_error>

namespace raduga {

bool readWholeFile(const std::string& path, std::string& out) {
    // Only regular files of a bounded size: a folder, a pipe or a runaway file reads as missing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileBytes) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

}  // namespace raduga
