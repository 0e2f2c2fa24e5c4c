#pragma once
// The screen shapes every scene must be right at, from a 4:3 tablet to a 21:9 phone.
#include <ostream>
#include <vector>

namespace raduga::test {

struct ScreenShape {
    const char* name;
    float w, h;
};
inline void PrintTo(const ScreenShape& s, std::ostream* os) { *os << s.name << " (" << s.w << "x" << s.h << ")"; }

inline const std::vector<ScreenShape>& screenShapes() {
    static const std::vector<ScreenShape> shapes = {
        {"4x3", 2048, 1536}, {"16x10", 1600, 1000}, {"16x9", 1920, 1080}, {"19_5x9", 2340, 1080}, {"21x9", 2520, 1080}};
    return shapes;
}

}  // namespace raduga::test
