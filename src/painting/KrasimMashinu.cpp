/*
 * Redraws a line point by point in the next colour on each tap. start() saves the line's points,
 * NajaliMashinku picks the colour and starts the sequence, and RisuemMashinu rebuilds the line and
 * then clears ujeNajali for the next tap.
 */
#include "painting/KrasimMashinu.h"

#include "conventions/TapGate.h"

namespace raduga {

void KrasimMashinu::reflect(TypeBuilder<KrasimMashinu>& t) {
    t.field("massivCvetov", &KrasimMashinu::massivCvetov);
    t.field("cvetIndex", &KrasimMashinu::cvetIndex);
    t.field("ujeNajali", &KrasimMashinu::ujeNajali);
    t.method("NajaliMashinku", &KrasimMashinu::NajaliMashinku).method("RisuemMashinu", &KrasimMashinu::RisuemMashinu);
}

void KrasimMashinu::start() {
    lr = node()->get<Polyline>();
    if (lr) {
        lr->drawOrder = kAboveRoom;
        massivTochek.clear();
        // The points are copied before any redraw, because redrawing cuts the line down to one
        // point.
        for (int i = 0; i < lr->pointCount; ++i) massivTochek.push_back(lr->getPosition(i));
    }
    aus = node()->get<SoundPlayer>();
}

void KrasimMashinu::NajaliMashinku() {
    // With no colours or no line there is nothing to repaint; the gate stays open.
    if (!lr || massivCvetov.empty() || !raduga::passGate(ujeNajali)) return;
    cvetIndex += 1;
    // After the last colour comes the first: with three colours, index 2 goes to 0.
    if (cvetIndex >= static_cast<int>(massivCvetov.size())) cvetIndex = 0;
    const Color c = massivCvetov[static_cast<std::size_t>(cvetIndex)];
    lr->startColor = c;
    lr->endColor = c;
    if (aus) aus->play();
    startSequence("RisuemMashinu");
}

Sequence KrasimMashinu::RisuemMashinu() {
    for (std::size_t i = 0; i < massivTochek.size(); ++i) {
        if (lr) {
            // The count grows first so that point i exists when its position is set.
            lr->setPointCount(static_cast<int>(i) + 1);
            lr->setPosition(static_cast<int>(i), massivTochek[i]);
        }
        // The drawing time follows the number of points: 20 points take about 2 s.
        co_await wait(kPointTime);
    }
    ujeNajali = false;
}

}  // namespace raduga
