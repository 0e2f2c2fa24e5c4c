#include "menus/MoreAppsBtn.h"

#include "frame/Fading.h"
#include "frame/PrefsBool.h"
#include "menus/MoreAppsHandler.h"
#include "menus/StoreGate.h"

namespace raduga {

namespace {
// Parked above its place (its parent, pinned to the screen's corner) far enough to be out of view at
// every shape, it comes down onto that place: how far it travels is the scene's to choose.
void rideIn(Node* o) { Tween::moveInParentY(o, 0, 0.7f).after(0.7f).curve(Ease::OutBack); }

void openPage() {
    Fading* f = Fading::Instance();
    f->OpenScene("ourgames", f->defaultColor);
}

}  // namespace

void MoreAppsBtn::wake() {
    sr_ = node()->get<SpriteView>();
    aus_ = node()->get<SoundPlayer>();
    image_ = node()->get<Image>();
    UpdateLocalization();
}

void MoreAppsBtn::UpdateLocalization() {
    int i = Prefs::getInt("ImageIndex", 0);
    // Past the last icon the count starts again: with icons 0 to 2, a stored 3 shows icon 0 and
    // leaves 1 for next time.
    if (!DataFiles::exists(MoreAppsHandler::IconFile(i))) i = 0;
    // Not even the first icon exists, so the picture set in the scene stays.
    if (!DataFiles::exists(MoreAppsHandler::IconFile(i))) {
        Prefs::setInt("ImageIndex", i);
        return;
    }
    if (const Sprite* icon = DataFiles::loadSprite(MoreAppsHandler::IconFile(i))) {
        if (sr_) {
            // Whatever its pixels, the icon fits the button: the square inside its round picture
            // (the scene puts a frame of that picture's shape behind it).
            Vec2 own = sr_->size.x > 0 ? sr_->size : sr_->sprite ? sr_->sprite->size : Vec2{};
            // Must come before the sprite is replaced, since the fallback size is the old
            // sprite's. A round picture 2 across holds a square of about 1.41, and 0.7 gives 1.4.
            if (own.x > 0) sr_->size = own * 0.7f;
            sr_->sprite = icon;
        } else if (image_) {
            image_->sprite = icon;
        }
    }
    // Advances even when the file failed to load, so the next call tries another icon.
    Prefs::setInt("ImageIndex", i + 1);
}

void MoreAppsBtn::start() {
    ++kolichestvoMain;
    if (kolichestvoMain % 2 == 1) {
        PrefsBool::SetBool("BilZapusk", true);
        return;
    }
    rideIn(node());
}

void MoreAppsBtn::NajaliNashiIgri() {
    if (aus_) aus_->play();
    StoreGate::ask(node(), "MoreAppsBtn");
}

void MoreAppsBtn::ProshliControl() { openPage(); }

void MoreAppsBtn::reflect(TypeBuilder<MoreAppsBtn>& t) {
    t.method("UpdateLocalization", &MoreAppsBtn::UpdateLocalization);
    t.method("NajaliNashiIgri", &MoreAppsBtn::NajaliNashiIgri).method("ProshliControl", &MoreAppsBtn::ProshliControl);
    t.method("ProshliProverku", &MoreAppsBtn::ProshliControl);
}

void knopka_bolsheIgr::start() {
    if (!PrefsBool::GetBool("BilZapusk", false)) {
        Prefs::setInt("BilZapusk", 1);
        return;
    }
    rideIn(node());
}

void knopka_bolsheIgr::NajaliBolsheIgr() { StoreGate::ask(node(), "knopka_bolsheIgr"); }

void knopka_bolsheIgr::ProshliControl() { openPage(); }

void knopka_bolsheIgr::reflect(TypeBuilder<knopka_bolsheIgr>& t) {
    t.method("ProshliControl", &knopka_bolsheIgr::ProshliControl)
        .method("ProshliProverku", &knopka_bolsheIgr::ProshliControl);
    t.method("NajaliBolsheIgr", &knopka_bolsheIgr::NajaliBolsheIgr);
}

}  // namespace raduga
