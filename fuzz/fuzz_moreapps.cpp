// The more-games descriptor as a server sends it (any body of an HTTP reply), and the store links
// made from its packages: a link is made only to a store page every device opens.
#include "FuzzSupport.h"
#include "menus/MoreAppsDescriptor.h"
#include "menus/MoreAppsHandler.h"
#include "platform/Api.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::runtime();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<MoreAppsDescriptor> d = MoreAppsDescriptor::Parse(text, error);
    if (!d) {
        if (error.empty()) __builtin_trap();
        // The raw text as a package: what a hand-edited list could name.
        const std::string link = MoreAppsHandler::SsylkaMagazina(text);
        if (!link.empty() && !isStoreLink(link)) __builtin_trap();
        return 0;
    }
    if (d->AppsCount != static_cast<int>(d->Items.size()) || d->AppsCount > MoreAppsDescriptor::kMaxApps)
        __builtin_trap();
    for (const AppItem& a : d->Items) {
        if (a.AppTitle.size() > MoreAppsDescriptor::kMaxText) __builtin_trap();
        const std::string link = MoreAppsHandler::SsylkaMagazina(a.Id);
        if (!link.empty() && !isStoreLink(link)) __builtin_trap();
    }
    return 0;
}
