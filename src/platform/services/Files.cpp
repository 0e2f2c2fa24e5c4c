/*
 * Reads and writes whole files in binary, reporting failure as false with an optional reason.
 * Reading checks kind and size before it opens the file, and writing checks each stage through to
 * the close.
 */
#include "platform/services/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>  // IWYU pragma: keep (libc++ declares the string streams only here)
#include <system_error>

namespace raduga {

bool readWholeFile(const std::string& path, std::string& out, std::string* why) {
    // Returns false itself, so each check below can store its reason and leave in one statement.
    auto fail = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    // Only regular files of a bounded size: a folder, a pipe or a runaway file is refused.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return fail("no such file");
    if (!std::filesystem::is_regular_file(path, ec)) return fail("not a regular file");
    auto size = std::filesystem::file_size(path, ec);
    if (ec) return fail("cannot read its size");
    // Exactly 16777216 bytes still passes; one more is refused before anything is loaded.
    if (size > kMaxFileBytes) return fail("larger than " + std::to_string(kMaxFileBytes) + " bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot be opened");
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return fail("cannot be read");
    out = ss.str();
    return true;
}

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string* why) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        if (why) *why = std::strerror(errno);
        return false;
    }
    // The flush brings out errors that buffering would hide until the close.
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
    // Saved now, because fclose may change errno.
    int e = ok ? 0 : errno;
    // Closes after a failed write too, but the first error remains the one reported.
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (!ok && why) *why = std::strerror(e);
    return ok;
}

}  // namespace raduga
