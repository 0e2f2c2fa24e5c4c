/*
 * Keeps typed preferences in memory and rewrites the whole file on each change. Loading splits the
 * file's entries between `values_`, which the getters read, and `kept_`, which is only carried
 * along; saving merges the two again. A setter checks its input, updates memory, saves, and then
 * tells `onChange` whether the file took the change. A key must live in just one of the two maps,
 * so each setter erases it from `kept_`.
 */
#include "platform/services/PrefsFile.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/NumberText.h"
#include "platform/services/JsonFile.h"

namespace raduga {

PrefsFile::PrefsFile(std::string path, std::function<void(const std::string&)> onError)
    : path_(std::move(path)), onError_(std::move(onError)) {
    // Both callbacks run inside load(), before the constructor returns, and rely on members that
    // are already initialised.
    const JsonFile::Loaded loaded = JsonFile(path_).load(
        [this](const nlohmann::json& j, std::string& why) {
            if (!j.is_object()) {
                why = "not a JSON object";
                return JsonFile::Taken::none;
            }
            take(j);
            // Entries of foreign types still count as taken, since they go to `kept_`; answering
            // part would set the whole file aside.
            return JsonFile::Taken::all;
        },
        [this](const JsonFile::Loaded& l, const std::string& why) {
            if (onError_)
                onError_("preferences " + path_ + " are unreadable (" + why + "); " +
                         (l.aside.empty() ? "could not move it aside, so it is left as it is" : "kept as " + l.aside) +
                         "; starting with defaults");
        });
    // When the bad file could not be moved this turns false, and save() then refuses to write over
    // it for the life of the store.
    writable_ = loaded.writable;
}

void PrefsFile::take(const nlohmann::json& j) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const nlohmann::json& v = it.value();
        // The parser stores non-negative integers as unsigned, so each signedness is compared in
        // its own type. 3000000000 is above INT_MAX and goes to `kept_`, so getInt gives the
        // default while the file keeps the number.
        bool inRange = v.is_number_integer() &&
                       (v.is_number_unsigned() ? v.get<std::uint64_t>() <= INT_MAX
                                               : v.get<std::int64_t>() >= INT_MIN && v.get<std::int64_t>() <= INT_MAX);
        if (inRange)
            values_[it.key()] = v.get<int>();
        else if (v.is_string())
            values_[it.key()] = v.get<std::string>();
        else if (v.is_number_float())
            values_[it.key()] = v.get<double>();
        else {
            kept_[it.key()] = v;
            if (v.is_number_integer() && onError_)
                onError_("preferences " + path_ + ": " + it.key() + " is past the integer range; read as the default");
        }
    }
}

namespace {

bool validUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the number of continuation bytes, or -1 if it cannot start a
        // character.
        int n = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // The last byte needed is at i + n, so a sequence cut off by the end of the text is
        // refused before it is read.
        if (n < 0 || i + static_cast<std::size_t>(n) >= s.size()) return false;
        // The mask keeps the lead byte's payload. For C3 A9, n is 1 and the mask 0x1F, leaving 3;
        // the next byte makes it (3 << 6) | 0x29 = 0xE9.
        std::uint32_t cp = n == 0 ? c : c & (0x3F >> n);
        for (int k = 1; k <= n; ++k) {
            auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode are not UTF-8 either.
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(n) + 1;
    }
    return true;
}

}  // namespace

// Guards save(), whose dump() throws on text that is not UTF-8. `text` is null when only the key
// needs checking.
bool PrefsFile::acceptable(const std::string& key, const std::string* text) const {
    if (validUtf8(key) && (!text || validUtf8(*text))) return true;
    if (onError_) onError_("preferences " + path_ + ": a key or text that is not UTF-8 was refused");
    return false;
}

bool PrefsFile::has(const std::string& key) const { return values_.count(key) > 0 || kept_.contains(key); }

int PrefsFile::getInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // A stored double gives the default even when it is whole: there is no conversion as in
    // getFloat.
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return def;
}

std::string PrefsFile::getString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return def;
}

float PrefsFile::getFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* d = std::get_if<double>(&it->second)) return static_cast<float>(*d);
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return def;
}

void PrefsFile::setInt(const std::string& key, int value) {
    if (!acceptable(key, nullptr)) return;
    // Memory keeps the new value even if the save fails; `written` is how the observer learns of
    // that.
    values_[key] = value;
    kept_.erase(key);
    bool written = save();
    if (onChange) onChange(key, std::to_string(value), written);
}

void PrefsFile::setString(const std::string& key, const std::string& value) {
    if (!acceptable(key, &value)) return;
    values_[key] = value;
    kept_.erase(key);
    bool written = save();
    if (onChange) onChange(key, nlohmann::json(value).dump(), written);
}

void PrefsFile::setFloat(const std::string& key, float value) {
    if (!acceptable(key, nullptr)) return;
    if (!std::isfinite(value)) {
        if (onError_) onError_("preferences " + path_ + ": " + key + " is not a finite number; refused");
        return;
    }
    // The float's shortest text, so the file says 0.6 rather than 0.60000002384185791.
    const double d = std::strtod(numberText(value).c_str(), nullptr);
    values_[key] = d;
    kept_.erase(key);
    bool written = save();
    if (onChange) onChange(key, nlohmann::json(d).dump(), written);
}

void PrefsFile::remove(const std::string& key) {
    // The sum makes both erases run, and an unknown key causes neither a write nor a notification.
    if (values_.erase(key) + kept_.erase(key) == 0) return;
    bool written = save();
    if (onChange) onChange(key, "null", written);
}

void PrefsFile::deleteAll() {
    values_.clear();
    // It must be an empty object and not null, because erasing by key from a null JSON value
    // throws.
    kept_ = nlohmann::json::object();
    save();
}

bool PrefsFile::save() {
    if (!writable_) return false;
    // Starting from a copy of `kept_` carries the foreign entries into the new file beside the
    // store's own.
    nlohmann::json j = kept_;
    for (auto& [k, v] : values_) {
        if (auto* i = std::get_if<int>(&v))
            j[k] = *i;
        else if (auto* d = std::get_if<double>(&v))
            j[k] = *d;
        else
            j[k] = std::get<std::string>(v);
    }
    std::string text = j.dump(1);
    // Temporary file, flushed to disk, then renamed over the old one: readers see old or new, never half.
    const bool ok = writeFileAtomic(path_, text);
    if (!ok && onError_) onError_("could not write preferences " + path_);
    return ok;
}

}  // namespace raduga
