/*
 * Packs a dialog's texts and its two button actions into one record and passes it, like the
 * toasts, to the platform's device service.
 */
#include "frame/AndroidDialogs.h"

#include "platform/Api.h"

namespace raduga {

void ButtonListener::whenTapped(const void*, int) const {
    // A button may come without an action: calling an empty std::function would throw, so the tap
    // then does nothing.
    if (action_) action_();
}

void AndroidDialogs::ShowToast(const std::string& message, bool lenght_long) {
    Platform::device().showToast(message, lenght_long);
}

void AndroidDialogs::ShowAlertDialog(const std::string& title, const std::string& message,
                                     const std::string& positiveButtonText, const std::string& negativeButtonText,
                                     std::function<void()> positiveButtonAction,
                                     std::function<void()> negativeButtonAction, bool cancelable) {
    Device::Dialog d;
    d.title = title;
    d.message = message;
    d.positive = positiveButtonText;
    d.negative = negativeButtonText;
    ButtonListener positive(std::move(positiveButtonAction));
    ButtonListener negative(std::move(negativeButtonAction));
    // Captured by copy, as the local listeners end with this function while the callbacks may run
    // later.
    d.onPositive = [positive] { positive.whenTapped(nullptr, -1); };
    d.onNegative = [negative] { negative.whenTapped(nullptr, -2); };
    d.onCancel = {};
    d.cancelable = cancelable;
    // The record is moved from here, so every field must be set before.
    Platform::device().showDialog(std::move(d));
}

}  // namespace raduga
