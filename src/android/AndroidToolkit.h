#pragma once
// What the game asks of the Android activity. The JNI implementation runs each call on the
// activity's user-interface thread and returns at once; tests supply a recorder.
#include <string>

namespace raduga::android {

class AndroidToolkit {
public:
    virtual ~AndroidToolkit() = default;
    virtual void showToast(const std::string& text, bool longDuration) = 0;
    /// The answer comes back later, on the user-interface thread, through AndroidDevice::post.
    virtual void showDialog(int id, const std::string& title, const std::string& message, const std::string& positive,
                            const std::string& negative, bool cancelable) = 0;
    virtual void openUrl(const std::string& url) = 0;
    /// "ru-RU", "en-US", ... of the system's locale.
    virtual std::string culture() = 0;
    /// The store the build was made for: "Google", "Huawei" or "RuStore".
    virtual std::string storeKind() = 0;
};

}  // namespace raduga::android
