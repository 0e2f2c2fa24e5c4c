#pragma once
// Holds the remotely delivered flag. A persistent singleton; a duplicate removes itself and does
// nothing else (no subscription, no flag read).
#include "frame/SingletonRef.h"
#include "platform/Api.h"

namespace raduga {

class RemoteSettingProvider : public Script {
public:
    bool RequestParentalControl = true;

    static RemoteSettingProvider* Instance() { return _instance.get(); }

    void wake() override;
    void onRemoved() override;
    /// The remote settings service finished a fetch; its arguments do not matter.
    void HandleRemoteSettings(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);

    static void reflect(TypeBuilder<RemoteSettingProvider>& t);

private:
    static inline SingletonRef<RemoteSettingProvider> _instance;
    HandlerId subscription_;
};

}  // namespace raduga
