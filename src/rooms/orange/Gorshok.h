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

    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;
    void Zakonchit();
    static void reflect(TypeBuilder<Gorshok>& t);

private:
    bool watering(const Collider2D& other) const;
    bool UjePolivali = false;
    bool zakonchili = false;
    std::array<TweenId, 6> pauseID{};  ///< the growth tweens: three flowers, then three oranges
};

}  // namespace raduga
