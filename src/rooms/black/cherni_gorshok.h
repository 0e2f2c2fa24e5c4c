#pragma once
// The flower pot: its flower grows while the watering can "sliv" touches it, and the small flower
// after it; taken away, the growing waits where it is.
#include "platform/Api.h"

namespace raduga {

class cherni_gorshok : public Script {
public:
    ObjRef cvetok;
    ObjRef cvetochek;

    void onZoneEnter(BodyShape& other) override;
    void onZoneExit(BodyShape& other) override;
    void EstCvetok();
    static void reflect(TypeBuilder<cherni_gorshok>& t);

private:
    bool UjePolivali = false;
    TweenId pauseID{};
};

}  // namespace raduga
