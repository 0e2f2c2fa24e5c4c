#pragma once
// The car drawn as one line: each tap redraws it point by point, as a pen would, in the next colour.
#include <vector>

#include "platform/Api.h"

namespace raduga {

class KrasimMashinu : public Script {
public:
    // Set in the scene.
    std::vector<Color> massivCvetov;  ///< the paints in order; the scene draws the car in the first

    void start() override;
    /// Bound to a tap on the car.
    void NajaliMashinku();
    Sequence RisuemMashinu();

    int colourIndexValue() const { return cvetIndex; }
    bool busy() const { return ujeNajali; }
    const std::vector<Vec3>& points() const { return massivTochek; }
    static void reflect(TypeBuilder<KrasimMashinu>& t);

private:
    static constexpr float kPointTime = 0.1f;
    static constexpr int kAboveRoom = 100;

    Polyline* lr = nullptr;
    std::vector<Vec3> massivTochek;
    int cvetIndex = 0;
    bool ujeNajali = false;
    SoundPlayer* aus = nullptr;
};

}  // namespace raduga
