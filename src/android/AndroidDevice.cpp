/*
 * Hands the game's requests to the toolkit and carries dialog answers back between threads.
 * showDialog gives each dialog a new id, post queues an answer with the id it belongs to, and pump
 * matches the two on the game's thread. Only the answers_ queue is shared, so only it needs
 * mutex_.
 */
#include "android/AndroidDevice.h"

namespace raduga::android {

AndroidDevice::AndroidDevice(AndroidToolkit& toolkit, std::function<bool(const std::string&)> isStoreUrl,
                             std::function<void(const std::string&)> logError)
    : toolkit_(toolkit),
      isStoreUrl_(std::move(isStoreUrl)),
      logError_(std::move(logError)),
      storeKind_(toolkit.storeKind()) {}

void AndroidDevice::openUrl(const std::string& url) {
    if (!isStoreUrl_(url)) {
        logError_("open url refused: " + url + " is not a store page of the game");
        return;
    }
    toolkit_.openUrl(url);
}

void AndroidDevice::showToast(const std::string& text, bool longDuration) { toolkit_.showToast(text, longDuration); }

void AndroidDevice::showDialog(Dialog d) {
    // A new dialog replaces the one the game still waits on; a late answer to the old id is dropped.
    ++dialogId_;
    toolkit_.showDialog(dialogId_, d.title, d.message, d.positive, d.negative, d.cancelable);
    // The move comes last because the call above still reads the strings of d.
    dialog_ = std::move(d);
}

void AndroidDevice::post(int id, DialogAnswer answer) {
    std::lock_guard lock(mutex_);
    answers_.emplace_back(id, answer);
}

void AndroidDevice::pump() {
    std::vector<std::pair<int, DialogAnswer>> answers;
    {
        // Taking the whole queue keeps the lock short; the answers run after it is released, so
        // post never waits for a dialog's action.
        std::lock_guard lock(mutex_);
        answers.swap(answers_);
    }
    for (auto [id, answer] : answers) {
        // Tested again for each answer, since the one before may have closed or replaced the
        // dialog.
        if (!dialog_ || id != dialogId_) continue;
        answerDialog(answer == DialogAnswer::Positive   ? "positive"
                     : answer == DialogAnswer::Negative ? "negative"
                                                        : "cancel");
    }
}

}  // namespace raduga::android
