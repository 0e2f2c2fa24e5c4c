/*
 * Turns downloaded or saved JSON text into a checked descriptor, all or nothing: the version and
 * the list's size are tested first, then each item's four texts through text(). The first failure
 * stops the parse and leaves its reason in error, so a caller gets no half-filled list.
 */
#include "menus/MoreAppsDescriptor.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "platform/Api.h"

namespace raduga {

namespace {
const char* kListKey = "AppsList-Android";

bool text(const nlohmann::json& item, const char* key, std::string& out, std::string& error, std::size_t i) {
    auto it = item.find(key);
    if (it == item.end() || !it->is_string()) {
        error = "item " + std::to_string(i) + ": \"" + key + "\" is not a text";
        return false;
    }
    out = it->get<std::string>();
    // Counted in bytes, not letters: Cyrillic takes two bytes a letter in UTF-8, so 2048 bytes
    // hold 1024 of them. An empty text passes.
    if (out.size() > MoreAppsDescriptor::kMaxText) {
        error = "item " + std::to_string(i) + ": \"" + key + "\" is longer than " +
                std::to_string(MoreAppsDescriptor::kMaxText) + " bytes";
        return false;
    }
    return true;
}
}  // namespace

std::optional<MoreAppsDescriptor> MoreAppsDescriptor::Parse(const std::string& t, std::string& error) {
    nlohmann::json j;
    if (!parseJson(t, j, error)) return std::nullopt;
    if (!j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto v = j.find("Version");
    // The type is tested before the value is read, and the range in long long before the narrowing
    // to int below: 3000000000 is refused here instead of wrapping.
    if (v == j.end() || !v->is_number_integer() || v->get<long long>() < 0 || v->get<long long>() > INT_MAX) {
        error = "\"Version\" is not an integer from 0 to " + std::to_string(INT_MAX);
        return std::nullopt;
    }
    auto list = j.find(kListKey);
    if (list == j.end() || !list->is_array()) {
        error = std::string("\"") + kListKey + "\" is not an array";
        return std::nullopt;
    }
    // Exactly kMaxApps games pass; 51 are refused before any item is copied.
    if (list->size() > static_cast<std::size_t>(kMaxApps)) {
        error = std::string("\"") + kListKey + "\" lists " + std::to_string(list->size()) + " games, more than " +
                std::to_string(kMaxApps);
        return std::nullopt;
    }
    MoreAppsDescriptor d;
    d.Version = v->get<int>();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& e = (*list)[i];
        if (!e.is_object()) {
            error = "item " + std::to_string(i) + " is not an object";
            return std::nullopt;
        }
        AppItem a;
        // The chain stops at the first bad field, so error names that one.
        if (!text(e, "AppTitle", a.AppTitle, error, i) || !text(e, "AppDescription", a.AppDescription, error, i) ||
            !text(e, "IconUrl", a.IconUrl, error, i) || !text(e, "Id", a.Id, error, i))
            return std::nullopt;
        d.Items.push_back(std::move(a));
    }
    d.AppsCount = static_cast<int>(d.Items.size());
    return d;
}

}  // namespace raduga
