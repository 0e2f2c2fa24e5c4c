#pragma once
// One question's first answer for the parent's corner: the first tap or drop after the question opens
// is the one that counts, so a wrong try mended by a right one stays wrong.
#include <algorithm>

#include "conventions/ProgressRecord.h"
#include "frame/MyColors.h"
#include "platform/Api.h"

namespace raduga::quiz {

class FirstAnswer {
public:
    /// The question is open from now: the next answer counts.
    void open() {
        openedAt_ = Time::now();
        open_ = true;
    }
    /// Writes the answer if it is the first since `open`; later ones are ignored. `chance` is the
    /// chance a guess had of being right, so the corner can weigh games with fewer choices honestly;
    /// `game` is the game's scene, so it can tell the picking games from the sorting ones.
    void answer(MyColors colour, bool right, float chance, const char* game) {
        if (!open_) return;
        open_ = false;
        ProgressRecord::recordAnswer(colour, right, std::max(0.f, Time::now() - openedAt_), chance, game);
    }
    bool isOpen() const { return open_; }

private:
    float openedAt_ = 0;
    bool open_ = false;
};

}  // namespace raduga::quiz
