#pragma once
// The pot: while water from the can's spout touches it, its flowers shrink and its oranges grow;
// grown, the oranges can be picked.
#include <array>
#include <vector>

#include "platform/Api.h"

namespace raduga {

class Gorshok : public Script {
public:
    std::vector<ObjRef> cvetki;
    std::vector<ObjRef> apelsini;

    void onZoneEnter(BodyShape& other) override;
    void onZoneExit(BodyShape& other) override;
    void Zakonchit();
    static void reflect(TypeBuilder<Gorshok>& t);

private:
    bool watering(const BodyShape& other) const;
    bool UjePolivali = false;
    bool zakonchili = false;
    std::array<TweenId, 6> pauseID{};  ///< the growth tweens: three flowers, then three oranges
};

}  // namespace raduga
