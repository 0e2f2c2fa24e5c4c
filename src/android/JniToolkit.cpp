/*
 * Turns each toolkit request into a call of a static method on the activity class. A request gets
 * the JNIEnv of the calling thread, looks the method up by name and signature, converts its
 * strings to UTF-16, makes the call, clears any Java exception and frees its local references.
 * Without the class, requests do nothing and queries return an empty string. Answers come the
 * other way through the exported function at the end, which reaches the device by the pointer that
 * attach sets.
 */
#include "android/JniToolkit.h"

#include <mutex>

#include "android/AndroidDevice.h"
#include "android/Utf16.h"

namespace raduga::android {

namespace {

// Global because the Java callback carries only a dialog id and no pointer to a C++ object.
std::mutex gDeviceMutex;
AndroidDevice* gDevice = nullptr;  // guarded by gDeviceMutex

}  // namespace

JniToolkit::JniToolkit(JavaVM* vm, JNIEnv* e, jclass activityClass, std::function<void(const std::string&)> logError)
    : vm_(vm), logError_(std::move(logError)) {
    // A local reference ends with its native frame or when the caller deletes it, as main does
    // right after this constructor, so a global one is made.
    if (activityClass) cls_ = static_cast<jclass>(e->NewGlobalRef(activityClass));
    if (!cls_) logError_("android: the activity class is missing; toasts, dialogs and links are off");
}

JniToolkit::~JniToolkit() {
    if (JNIEnv* e = env(); e && cls_) e->DeleteGlobalRef(cls_);
}

// Takes the lock the callback holds while posting: once attach returns, no answer is still on its
// way into the previous device.
void JniToolkit::attach(AndroidDevice* device) {
    std::lock_guard lock(gDeviceMutex);
    gDevice = device;
}

// A JNIEnv is valid only on its own thread, so it is asked for at each request and not kept in a
// member.
JNIEnv* JniToolkit::env() {
    JNIEnv* e = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_OK) return e;
    // The game's thread is attached by SDL; any other caller is attached here once.
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) != JNI_OK) return nullptr;
    return e;
}

jmethodID JniToolkit::method(JNIEnv* e, const char* name, const char* signature) {
    jmethodID m = e->GetStaticMethodID(cls_, name, signature);
    // failed() runs first because a failed lookup leaves a Java exception pending, which must be
    // cleared before further JNI calls.
    if (failed(e, name) || !m) {
        logError_(std::string("android: the activity has no method ") + name + signature);
        return nullptr;
    }
    return m;
}

jstring JniToolkit::javaString(JNIEnv* e, const std::string& utf8) {
    const std::u16string s = utf8ToUtf16(utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    // The length counts UTF-16 units, not characters: one emoji outside the basic plane counts as
    // 2.
    return e->NewString(reinterpret_cast<const jchar*>(s.data()), static_cast<jsize>(s.size()));
}

// Must follow each call into Java, as most JNI functions may not be used while an exception is
// pending.
bool JniToolkit::failed(JNIEnv* e, const char* call) {
    if (!e->ExceptionCheck()) return false;
    e->ExceptionClear();
    logError_(std::string("android: ") + call + " threw");
    return true;
}

void JniToolkit::showToast(const std::string& text, bool longDuration) {
    JNIEnv* e = env();
    if (!e || !cls_) return;
    jmethodID m = method(e, "showToast", "(Ljava/lang/String;Z)V");
    if (!m) return;
    jstring t = javaString(e, text);
    // The arguments are variadic, so the compiler can't check them against the signature: here a
    // String and then Z, a boolean, with V for no result.
    e->CallStaticVoidMethod(cls_, m, t, static_cast<jboolean>(longDuration));
    failed(e, "showToast");
    e->DeleteLocalRef(t);
}

void JniToolkit::showDialog(int id, const std::string& title, const std::string& message, const std::string& positive,
                            const std::string& negative, bool cancelable) {
    JNIEnv* e = env();
    if (!e || !cls_) return;
    jmethodID m =
        method(e, "showDialog", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V");
    if (!m) return;
    jstring t = javaString(e, title), msg = javaString(e, message), p = javaString(e, positive),
            n = javaString(e, negative);
    e->CallStaticVoidMethod(cls_, m, static_cast<jint>(id), t, msg, p, n, static_cast<jboolean>(cancelable));
    failed(e, "showDialog");
    // The game's thread stays inside native main for the whole run, so local references not freed
    // here would pile up.
    for (jstring s : {t, msg, p, n}) e->DeleteLocalRef(s);
}

void JniToolkit::openUrl(const std::string& url) {
    JNIEnv* e = env();
    if (!e || !cls_) return;
    jmethodID m = method(e, "openUrl", "(Ljava/lang/String;)V");
    if (!m) return;
    jstring u = javaString(e, url);
    e->CallStaticVoidMethod(cls_, m, u);
    failed(e, "openUrl");
    e->DeleteLocalRef(u);
}

// Calls a method without arguments that returns a String. Each failure it detects gives an empty
// string, so callers need a default: main, for one, takes an empty culture as "en-US".
std::string JniToolkit::callString(const char* name) {
    JNIEnv* e = env();
    if (!e || !cls_) return {};
    jmethodID m = method(e, name, "()Ljava/lang/String;");
    if (!m) return {};
    auto s = static_cast<jstring>(e->CallStaticObjectMethod(cls_, m));
    if (failed(e, name) || !s) return {};
    const jchar* chars = e->GetStringChars(s, nullptr);
    std::string out;
    if (chars) {
        // The length is passed explicitly because GetStringChars does not promise a terminating
        // zero.
        out = utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(chars),
                                              static_cast<std::size_t>(e->GetStringLength(s))));
        e->ReleaseStringChars(s, chars);
    }
    e->DeleteLocalRef(s);
    return out;
}

std::string JniToolkit::culture() { return callString("culture"); }

std::string JniToolkit::storeKind() { return callString("storeKind"); }

std::string JniToolkit::buildStamp() { return callString("buildStamp"); }

}  // namespace raduga::android

// Called by RadugaActivity on its user-interface thread when a dialog button is pressed or the
// dialog is cancelled: which is 1 positive, 2 negative, 0 cancelled.
extern "C" JNIEXPORT void JNICALL Java_ru_raduga_game_RadugaActivity_nativeDialogAnswer(JNIEnv*, jclass, jint id,
                                                                                        jint which) {
    using namespace raduga::android;
    // Held through post, which takes the device's own mutex inside it. The order is always this
    // one; pump takes only the inner mutex.
    std::lock_guard lock(gDeviceMutex);
    if (!gDevice) return;
    // Values other than 1 and 2 count as a cancel.
    gDevice->post(static_cast<int>(id), which == 1   ? DialogAnswer::Positive
                                        : which == 2 ? DialogAnswer::Negative
                                                     : DialogAnswer::Cancel);
}
