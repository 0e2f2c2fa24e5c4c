#pragma once
// The twelve colours of the game and "no colour". The value indexes per-colour arrays of the scenes
// (spoken names, house order, palettes), so the order below never changes.
#include "platform/Api.h"

namespace raduga {

enum class MyColors : int {
    Beli = 0,
    Cherni = 1,
    Seri = 2,
    Korichnevi = 3,
    Fioletovi = 4,
    Goluboy = 5,
    Sini = 6,
    Zeleni = 7,
    Jelti = 8,
    Oranjevi = 9,
    Krasni = 10,
    Rozovi = 11,
    NOCOLOR = 12,
};

/// Number of real colours (NOCOLOR excluded).
inline constexpr int kColorCount = 12;

inline constexpr int toIndex(MyColors c) { return static_cast<int>(c); }

}  // namespace raduga

RADUGA_ENUM(raduga::MyColors, "Beli", "Cherni", "Seri", "Korichnevi", "Fioletovi", "Goluboy", "Sini", "Zeleni", "Jelti",
            "Oranjevi", "Krasni", "Rozovi", "NOCOLOR");
