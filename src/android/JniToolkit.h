#pragma once
// AndroidToolkit over JNI: static methods of the game's activity class, which post each request
// to the activity's user-interface thread. Built for Android only (and compiled against the JDK's
// jni.h on the desktop as a check).
#include <jni.h>

#include <functional>
#include <string>

#include "android/AndroidToolkit.h"

namespace raduga::android {

class AndroidDevice;

class JniToolkit : public AndroidToolkit {
public:
    /// activityClass: a local or global reference to ru.raduga.game.RadugaActivity; a global one is kept.
    JniToolkit(JavaVM* vm, JNIEnv* env, jclass activityClass, std::function<void(const std::string&)> logError);
    ~JniToolkit() override;
    JniToolkit(const JniToolkit&) = delete;
    JniToolkit& operator=(const JniToolkit&) = delete;

    void showToast(const std::string& text, bool longDuration) override;
    void showDialog(int id, const std::string& title, const std::string& message, const std::string& positive,
                    const std::string& negative, bool cancelable) override;
    void openUrl(const std::string& url) override;
    std::string culture() override;
    std::string storeKind() override;
    /// Changes with every install or update of the app (its last update time).
    std::string buildStamp();

    /// The device that receives dialog answers from the activity; nullptr detaches it.
    static void attach(AndroidDevice* device);

private:
    JNIEnv* env();
    jmethodID method(JNIEnv* e, const char* name, const char* signature);
    jstring javaString(JNIEnv* e, const std::string& utf8);
    std::string callString(const char* name);
    /// Clears a pending Java exception and logs it under the call's name; true when there was one.
    bool failed(JNIEnv* e, const char* call);

    JavaVM* vm_;
    jclass cls_ = nullptr;
    std::function<void(const std::string&)> logError_;
};

}  // namespace raduga::android
