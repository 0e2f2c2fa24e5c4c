#pragma once
// The settings object: the store this build is for and the colour of the last fading scene switch.
// A persistent singleton: the first copy is kept for the run, later copies (a second load of the
// first scene) remove themselves at the end of their first frame.
#include <string>

#include "frame/SingletonRef.h"
#include "platform/Api.h"

namespace raduga {

enum class TipPlatformiAndroid : int { Google = 0, Huawei = 1, RuStore = 2 };

}  // namespace raduga
RADUGA_ENUM(raduga::TipPlatformiAndroid, "Google", "Huawei", "RuStore");

namespace raduga {

class Nastroiki : public Script {
public:
    TipPlatformiAndroid tipPlatformi = TipPlatformiAndroid::Google;

    static inline SingletonRef<Nastroiki> instance;
    /// Colour of the last fading switch; lives for the whole run, with or without the object.
    static inline Color fadeColor{1, 1, 1, 1};

    void wake() override;
    void onRemoved() override;

    /// Package identifier of the game in that store (a build setting).
    static std::string packageId(TipPlatformiAndroid kind);
    /// The game's store page for a store kind: RuStore web page, Huawei deep link, else Google.
    static std::string storeLink(int kind);
    /// The Google web page of any package (the rate window and the more-games rows use this form).
    static std::string googleLink(const std::string& package);
    /// Opens the game's store page for the configured store kind (Google when no settings object exists).
    static void openStorePage();

    static void reflect(TypeBuilder<Nastroiki>& t);
};

}  // namespace raduga
