#pragma once
// Device services on the desktop: toasts and the two-button dialog as overlays the player draws
// over the game, store links opened through SDL after they pass the check, and quitting.
#include <SDL.h>

#include <optional>
#include <string>

#include "platform/services/Services.h"

namespace raduga {

/// The platform's store-page check (isStoreLink), under the name the player has used.
bool isStoreUrl(const std::string& url);

/// Where the dialog's parts sit on a screen of w x h pixels (SDL coordinates, y down).
struct DialogLayout {
    SDL_FRect box, title, message, positive, negative;
};
DialogLayout layoutDialog(float w, float h);

class DesktopDevice : public Device {
public:
    static constexpr double kShortToastSeconds = 2.0, kLongToastSeconds = 3.5;

    void openUrl(const std::string& url) override;
    void quit() override { quit_ = true; }
    void showToast(const std::string& text, bool longDuration) override;
    void showDialog(Dialog d) override;
    Dialog* openDialog() override { return dialog_ ? &*dialog_ : nullptr; }
    bool quitRequested() const override { return quit_; }

    /// Closes the dialog and runs the chosen action ("positive", "negative", "cancel").
    bool answer(const std::string& which);
    /// A pointer or key event while an overlay is up: true when the overlay took it (the game
    /// must not see it). A dialog takes every pointer event and Escape; a click on a button answers.
    /// screenW and screenH are drawing pixels; mouseScale turns window coordinates into them (high DPI).
    bool handleEvent(const SDL_Event& e, float screenW, float screenH, float mouseScale = 1);

    /// Wall-clock seconds, advanced by the player; the toast times out on it.
    void setNow(double seconds) { now_ = seconds; }
    /// The toast showing now, if any.
    const std::string* toast() const;

    /// Opens links for real; tests switch it off and read `opened`.
    bool launch = true;
    std::string opened;

private:
    std::optional<Dialog> dialog_;
    std::string toast_;
    double toastUntil_ = 0, now_ = 0;
    bool quit_ = false;
    bool pressedInDialog_ = false;

protected:
    void dismissDialog() override { dialog_.reset(); }
};

}  // namespace raduga
