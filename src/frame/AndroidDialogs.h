#pragma once
// The toast and the two-button alert dialog. They go through the platform's device service: the
// Android toolkit on a phone, overlays drawn by the game on the desktop, a recorder headless.
#include <functional>
#include <string>

namespace raduga {

/// One action of the game behind a dialog button.
class ButtonListener {
public:
    explicit ButtonListener(std::function<void()> action) : action_(std::move(action)) {}
    /// Called with the dialog and the button's code; both are ignored.
    void whenTapped(const void* dialog, int which) const;

private:
    std::function<void()> action_;
};

class AndroidDialogs {
public:
    static void ShowToast(const std::string& message, bool lenght_long);
    /// A cancelled dialog runs neither action.
    static void ShowAlertDialog(const std::string& title, const std::string& message,
                                const std::string& positiveButtonText, const std::string& negativeButtonText,
                                std::function<void()> positiveButtonAction, std::function<void()> negativeButtonAction,
                                bool cancelable);
};

}  // namespace raduga
