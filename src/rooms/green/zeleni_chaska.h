#pragma once
// The cup: the teapot tips to pour while its spout is over the cup and rights itself when it leaves.
#include "platform/Api.h"

namespace raduga {

class zeleni_chaska : public Script {
public:
    void onZoneEnter(BodyShape& other) override;
    void onZoneExit(BodyShape& other) override;
    static void reflect(TypeBuilder<zeleni_chaska>& t);
};

}  // namespace raduga
