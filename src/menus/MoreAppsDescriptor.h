#pragma once
// The more-games descriptor: a version and the list of the maker's games, read from JSON text.
#include <optional>
#include <string>
#include <vector>

namespace raduga {

struct AppItem {
    std::string AppTitle, AppDescription, IconUrl, Id;
};

struct MoreAppsDescriptor {
    int Version = 0;
    std::vector<AppItem> Items;
    int AppsCount = 0;

    /// The most games a descriptor may list, and the longest text of one field: a descriptor past
    /// them is refused rather than filling the data folder or the page.
    static constexpr int kMaxApps = 50;
    static constexpr std::size_t kMaxText = 2048;

    /// Parses the text (the list under "AppsList-Android"); nullopt and the reason in `error` when
    /// it is no JSON, a key is missing or of the wrong type, or a count or size is past the limits.
    static std::optional<MoreAppsDescriptor> Parse(const std::string& text, std::string& error);
};

}  // namespace raduga
