// Implements Device for the desktop player: overlays instead of the system's toast and dialog,
// store links through SDL_OpenURL after the check.
#include "player/DesktopDevice.h"

#include <algorithm>
#include <cstdio>

#include "platform/Api.h"
#include "platform/runtime/Runtime.h"

namespace raduga {

namespace {

// Falls back to stderr when no Runtime is current, so the message still appears somewhere.
void logError(const std::string& line) {
    if (Runtime::hasCurrent())
        Log::error(line);
    else
        std::fprintf(stderr, "error: %s\n", line.c_str());
}

// The right and bottom edges are outside, so two rectangles that touch never both hold a point.
bool inside(const SDL_FRect& r, float x, float y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

}  // namespace

bool isStoreUrl(const std::string& url) { return isStoreLink(url); }

// On 1600 x 1000 the box is 900 x 495 at (350, 252.5). The 320 minimum width still yields to 80%
// of the screen: a 300-pixel-wide one gets 240.
DialogLayout layoutDialog(float w, float h) {
    DialogLayout l;
    float bw = std::min(w * 0.8f, std::max(h * 0.9f, 320.f));
    float bh = std::min(h * 0.8f, bw * 0.55f);
    l.box = {(w - bw) / 2, (h - bh) / 2, bw, bh};
    float pad = bh * 0.08f;
    l.title = {l.box.x + pad, l.box.y + pad, bw - 2 * pad, bh * 0.18f};
    l.message = {l.box.x + pad, l.title.y + l.title.h + pad * 0.5f, bw - 2 * pad, bh * 0.34f};
    // Three pads: one at each side and one between the buttons.
    float btnH = bh * 0.2f, btnW = (bw - 3 * pad) / 2;
    float by = l.box.y + bh - pad - btnH;
    // Negative on the left, positive on the right, as the system dialogs place them.
    l.negative = {l.box.x + pad, by, btnW, btnH};
    l.positive = {l.box.x + 2 * pad + btnW, by, btnW, btnH};
    return l;
}

void DesktopDevice::openUrl(const std::string& url) {
    if (!isStoreUrl(url)) {
        logError("open url refused: " + url + " is not a store page of the game");
        return;
    }
    // Set before `launch` is looked at, so it holds the last accepted link even when nothing is
    // launched; a refused link leaves it unchanged.
    opened = url;
    if (launch && SDL_OpenURL(url.c_str()) != 0) logError("open url " + url + ": " + SDL_GetError());
}

void DesktopDevice::showToast(const std::string& text, bool longDuration) {
    toast_ = text;
    // A new toast replaces the old one at once. The time comes from setNow(): a long toast shown
    // at 10 s ends at 13.5 s.
    toastUntil_ = now_ + (longDuration ? kLongToastSeconds : kShortToastSeconds);
}

const std::string* DesktopDevice::toast() const { return !toast_.empty() && now_ < toastUntil_ ? &toast_ : nullptr; }

void DesktopDevice::showDialog(Dialog d) {
    dialog_ = std::move(d);
    // Forgets an earlier press, so releasing a finger that went down before this dialog opened
    // can't answer it.
    pressedInDialog_ = false;
}

bool DesktopDevice::answer(const std::string& which) { return answerDialog(which); }

bool DesktopDevice::handleEvent(const SDL_Event& e, float screenW, float screenH, float mouseScale) {
    if (!dialog_) return false;
    switch (e.type) {
        case SDL_KEYDOWN:
            // Other keys are swallowed too, without an answer.
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) answer("cancel");
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            bool down = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN;
            bool mouse = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP;
            // SDL can repeat a touch as a mouse event and a mouse click as a touch. The copies are
            // swallowed here so that one tap isn't handled twice.
            if (mouse && e.button.which == SDL_TOUCH_MOUSEID) return true;
            if (!mouse && e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            // Mouse positions are in window units and finger positions run from 0 to 1: a mouse x
            // of 400 at scale 2 and a finger x of 0.5 on a 1600-pixel screen both give 800.
            float x = mouse ? static_cast<float>(e.button.x) * mouseScale : e.tfinger.x * screenW;
            float y = mouse ? static_cast<float>(e.button.y) * mouseScale : e.tfinger.y * screenH;
            if (down) {
                pressedInDialog_ = true;
                return true;
            }
            if (!pressedInDialog_) return true;
            pressedInDialog_ = false;
            // Only the release point picks the button, on a layout worked out afresh for the
            // current screen size. A release elsewhere leaves the dialog open.
            DialogLayout l = layoutDialog(screenW, screenH);
            if (inside(l.positive, x, y))
                answer("positive");
            else if (inside(l.negative, x, y))
                answer("negative");
            return true;
        }
        case SDL_MOUSEMOTION:
        case SDL_FINGERMOTION:
        case SDL_MOUSEWHEEL:
            return true;
        default:
            return false;
    }
}

}  // namespace raduga
