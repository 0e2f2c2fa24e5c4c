#include "frame/Nastroiki.h"

#include "StorePages.h"

namespace raduga {

void Nastroiki::wake() {
    Nastroiki* kept = instance.get();
    if (!kept) {
        instance.set(this);
        // An Android build knows its store; the scene's value serves everywhere else.
        const std::string kind = Platform::device().storeKind();
        if (kind == "Google") tipPlatformi = TipPlatformiAndroid::Google;
        if (kind == "Huawei") tipPlatformi = TipPlatformiAndroid::Huawei;
        if (kind == "RuStore") tipPlatformi = TipPlatformiAndroid::RuStore;
    } else if (kept != this)
        Objects::destroy(node());
    Objects::keepAcrossScenes(node());
}

void Nastroiki::onRemoved() { instance.clearIf(this); }

std::string Nastroiki::packageId(TipPlatformiAndroid kind) {
    switch (kind) {
        case TipPlatformiAndroid::RuStore:
            return std::string(store::kPackageRuStore);
        case TipPlatformiAndroid::Huawei:
            return std::string(store::kPackageHuawei);
        default:
            return std::string(store::kPackageGoogle);
    }
}

std::string Nastroiki::googleLink(const std::string& package) { return std::string(store::kGoogle) + package; }

std::string Nastroiki::storeLink(int kind) {
    if (kind == static_cast<int>(TipPlatformiAndroid::RuStore))
        return std::string(store::kRuStore) + packageId(TipPlatformiAndroid::RuStore);
    if (kind == static_cast<int>(TipPlatformiAndroid::Huawei))
        return std::string(store::kHuawei) + packageId(TipPlatformiAndroid::Huawei);
    return googleLink(packageId(TipPlatformiAndroid::Google));
}

void Nastroiki::openStorePage() {
    // The rate button may run before any settings object exists (a scene opened on its own);
    // the Google page is the safe answer then rather than a crash.
    Nastroiki* n = instance.get();
    int kind = n ? static_cast<int>(n->tipPlatformi) : static_cast<int>(TipPlatformiAndroid::Google);
    Platform::device().openUrl(storeLink(kind));
}

void Nastroiki::reflect(TypeBuilder<Nastroiki>& t) { t.field("tipPlatformi", &Nastroiki::tipPlatformi); }

}  // namespace raduga
