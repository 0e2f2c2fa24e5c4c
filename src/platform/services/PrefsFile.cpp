#include "platform/services/PrefsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/services/DataFolder.h"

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
    // Temporary file, flushed to disk, then renamed over the old one: readers see old or new, never half.
    if (!writeFileAtomic(path_, text) && onError_) onError_("could not write preferences " + path_);
}

}  // namespace raduga
