#pragma once
// Device services on Android: the system's toast and alert dialog through the activity, store
// links through an intent. Dialog answers arrive on the user-interface thread and are run on the
// game's thread by pump(), so no action of the game ever races the frame loop.
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "android/AndroidToolkit.h"
#include "platform/services/Services.h"

namespace raduga::android {

enum class DialogAnswer { Positive, Negative, Cancel };

class AndroidDevice : public Device {
public:
    /// isStoreUrl decides which links may leave the game (the store pages it builds).
    AndroidDevice(AndroidToolkit& toolkit, std::function<bool(const std::string&)> isStoreUrl,
                  std::function<void(const std::string&)> logError);

    void openUrl(const std::string& url) override;
    void quit() override { quit_ = true; }
    void showToast(const std::string& text, bool longDuration) override;
    void showDialog(Dialog d) override;
    Dialog* openDialog() override { return dialog_ ? &*dialog_ : nullptr; }
    bool quitRequested() const override { return quit_; }
    void pump() override;
    std::string storeKind() const override { return storeKind_; }

    /// Any thread (the user-interface thread's button listener): records the answer to dialog id.
    void post(int id, DialogAnswer answer);

protected:
    void dismissDialog() override { dialog_.reset(); }

private:
    AndroidToolkit& toolkit_;
    std::function<bool(const std::string&)> isStoreUrl_;
    std::function<void(const std::string&)> logError_;
    std::optional<Dialog> dialog_;
    int dialogId_ = 0;
    bool quit_ = false;
    std::string storeKind_;
    std::mutex mutex_;
    std::vector<std::pair<int, DialogAnswer>> answers_;  ///< guarded by mutex_
};

}  // namespace raduga::android
