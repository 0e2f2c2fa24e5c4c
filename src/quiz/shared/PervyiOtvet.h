#pragma once
// One question's first answer for the parent's corner: the first tap or drop after the question opens
// is the one that counts, so a wrong try mended by a right one stays wrong.
#include <algorithm>

#include "conventions/ProgressRecord.h"
#include "frame/MyColors.h"
#include "platform/Api.h"

namespace raduga::quiz {

class PervyiOtvet {
public:
    /// The question is open from now: the next answer counts.
    void otkryt() {
        nachalo_ = Time::now();
        otkryt_ = true;
    }
    /// Writes the answer if it is the first since `otkryt`; later ones are ignored. `shans` is the
    /// chance a guess had of being right, so the corner can weigh games with fewer choices honestly;
    /// `game` is the game's scene, so it can tell the picking games from the sorting ones.
    void otvet(MyColors cvet, bool pravilno, float shans, const char* game) {
        if (!otkryt_) return;
        otkryt_ = false;
        ProgressRecord::zapisat(cvet, pravilno, std::max(0.f, Time::now() - nachalo_), shans, game);
    }
    bool otkryt() const { return otkryt_; }

private:
    float nachalo_ = 0;
    bool otkryt_ = false;
};

}  // namespace raduga::quiz
