#include "platform/services/PrefsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace raduga {

namespace fs = std::filesystem;

PrefsFile::PrefsFile(std::string path, std::function<void(const std::string&)> onError)
    : path_(std::move(path)), onError_(std::move(onError)) {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    std::ifstream in(path_, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    bool ok = static_cast<bool>(in) || in.eof();
    nlohmann::json j;
    if (ok) j = nlohmann::json::parse(buf.str(), nullptr, false);
    if (!ok || j.is_discarded() || !j.is_object()) {
        // Keep the unreadable file for inspection instead of writing over it.
        fs::rename(path_, path_ + ".bad", ec);
        if (ec) writable_ = false;
        if (onError_) onError_("preferences " + path_ + " are unreadable; starting with defaults");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.value().is_number_integer())
            values_[it.key()] = it.value().get<int>();
        else if (it.value().is_string())
            values_[it.key()] = it.value().get<std::string>();
    }
}

bool PrefsFile::hasKey(const std::string& key) const { return values_.count(key) > 0; }

int PrefsFile::getInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return def;
}

std::string PrefsFile::getString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return def;
}

void PrefsFile::setInt(const std::string& key, int value) {
    values_[key] = value;
    save();
    if (onChange) onChange(key, std::to_string(value));
}

void PrefsFile::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    save();
    if (onChange) onChange(key, nlohmann::json(value).dump());
}

void PrefsFile::deleteKey(const std::string& key) {
    if (values_.erase(key) == 0) return;
    save();
    if (onChange) onChange(key, "null");
}

void PrefsFile::deleteAll() {
    values_.clear();
    save();
}

void PrefsFile::save() {
    if (!writable_) return;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values_) {
        if (auto* i = std::get_if<int>(&v))
            j[k] = *i;
        else
            j[k] = std::get<std::string>(v);
    }
    std::string text = j.dump(1);
    std::error_code ec;
    fs::path p(path_);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    // Temporary file, flushed to disk, then renamed over the old one: readers see old or new, never half.
    std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    const char* data = text.data();
    std::size_t left = text.size();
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
    if (ok && std::rename(tmp.c_str(), path_.c_str()) != 0) ok = false;
    if (ok && p.has_parent_path()) {
        int dfd = ::open(p.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        if (onError_) onError_("could not write preferences " + path_);
    }
}

}  // namespace raduga
