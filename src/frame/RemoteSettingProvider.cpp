/*
 * Keeps one object alive across scenes, subscribed to the remote settings service from wake until
 * onRemoved.
 */
#include "frame/RemoteSettingProvider.h"

namespace raduga {

void RemoteSettingProvider::wake() {
    RemoteSettingProvider* kept = _instance.get();
    if (kept && kept != this) {
        Objects::destroy(node());
        return;
    }
    _instance.set(this);
    Objects::keepAcrossScenes(node());
    RequestParentalControl = Platform::remote().getBool("PrositOcenit", true);
    // The callback holds this handle beside the raw pointer and tests it first, so a notification
    // arriving after the object is gone never reaches the member call.
    ObjRef self = node();
    subscription_ = Platform::remote().subscribe([this, self](bool fromServer, bool changed, int response) {
        if (self) HandleRemoteSettings(fromServer, changed, response);
    });
}

// Also runs for a duplicate, which has no subscription to drop and does not hold the slot, so the
// kept object is unaffected.
void RemoteSettingProvider::onRemoved() {
    if (subscription_) Platform::remote().unsubscribe(subscription_);
    subscription_ = {};
    _instance.clearIf(this);
}

void RemoteSettingProvider::HandleRemoteSettings(bool, bool, int) {
    RequestParentalControl = Platform::remote().getBool("RequestParentalControl", true);
}

void RemoteSettingProvider::reflect(TypeBuilder<RemoteSettingProvider>& t) {
    t.field("RequestParentalControl", &RemoteSettingProvider::RequestParentalControl);
}

}  // namespace raduga
