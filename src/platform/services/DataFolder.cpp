#include "platform/services/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace raduga {

namespace fs = std::filesystem;

bool writeFileAtomic(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (ok && left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (fd >= 0) ::close(fd);
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (ok && p.has_parent_path()) {
        // The rename itself reaches the disk with the folder's entry.
        int dfd = ::open(p.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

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
    return !p.empty() && fs::is_regular_file(p, ec);
}

bool DataFolder::read(std::string_view name, std::string& out) const {
    std::string p = path(name);
    if (p.empty()) return false;
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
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
    return !p.empty() && fs::remove(p, ec);
}

bool DataFolder::setAside(std::string_view name) const {
    std::string p = path(name);
    std::error_code ec;
    if (p.empty() || !fs::is_regular_file(p, ec)) return false;
    fs::rename(p, p + ".bad", ec);
    return !ec;
}

}  // namespace raduga
