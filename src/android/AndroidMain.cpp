// SDL's entry point on Android: unpacks the packaged assets into the app's own folder, then runs
// the player with the system's toasts, dialogs and links, the internal files folder as the data
// folder, the system's culture and the store the build was made for. Built for Android only.
#include <SDL.h>
#include <SDL_system.h>
#include <jni.h>

#include <memory>
#include <string>

#include "android/AndroidDevice.h"
#include "android/AssetUnpacker.h"
#include "android/JniToolkit.h"
#include "app/Game.h"
#include "platform/services/Services.h"
#include "player/DesktopPlayer.h"

namespace {

/// An APK asset's bytes through SDL, which reads relative paths from the package.
std::optional<std::string> readPackaged(const std::string& name) {
    SDL_RWops* rw = SDL_RWFromFile(name.c_str(), "rb");
    if (!rw) return std::nullopt;
    std::string bytes;
    const Sint64 size = SDL_RWsize(rw);
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        if (SDL_RWread(rw, bytes.data(), 1, bytes.size()) != bytes.size()) {
            SDL_RWclose(rw);
            return std::nullopt;
        }
    }
    SDL_RWclose(rw);
    return bytes;
}

void logError(const std::string& line) { SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str()); }

}  // namespace

extern "C" int main(int, char**) {
    using namespace raduga;
    const char* internal = SDL_AndroidGetInternalStoragePath();
    if (!internal) {
        logError(std::string("no internal storage: ") + SDL_GetError());
        return 1;
    }
    const std::string root = internal;
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    jclass cls = env->FindClass("ru/raduga/game/RadugaActivity");
    android::JniToolkit toolkit(vm, env, cls, logError);
    if (cls) env->DeleteLocalRef(cls);

    // Once per install or update: a new APK may bring new art under the same names.
    const std::string assets = root + "/assets";
    android::UnpackResult unpacked = android::unpackAssets(
        readPackaged, "raduga-assets.list", assets, std::string(RADUGA_ANDROID_BUILD) + "/" + toolkit.buildStamp());
    if (!unpacked.ok) {
        logError(unpacked.error);
        return 1;
    }

    registerGame();
    DesktopOptions o;
    o.assetRoot = assets;
    o.dataDir = root + "/data";
    o.fullscreen = true;
    const std::string culture = toolkit.culture();
    o.culture = culture.rfind("ru", 0) == 0 ? "ru-RU" : "en-US";
    android::AndroidDevice* device = nullptr;
    o.makeDevice = [&]() -> std::unique_ptr<Device> {
        auto d = std::make_unique<android::AndroidDevice>(toolkit, isStoreLink, logError);
        device = d.get();
        android::JniToolkit::attach(device);
        return d;
    };
    const int rc = runDesktop(o);
    android::JniToolkit::attach(nullptr);
    return rc;
}
