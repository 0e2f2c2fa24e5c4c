#pragma once
// The one shuffle of every quiz game, and a random pick, both from the seeded generator so that a
// scenario with a seed deals the same game every time.
#include <utility>
#include <vector>

#include "platform/Api.h"

namespace raduga::quiz {

/// In place: for i from 0 to n - 1, draw j from [i, n) and swap i with j (the last step swaps the
/// last element with itself, which still draws a number and so keeps seeded runs in step).
template <class T>
void Shuffle(std::vector<T>& a) {
    const int n = static_cast<int>(a.size());
    for (int i = 0; i < n; ++i) {
        const int j = Random::range(i, n);
        if (j != i) std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(j)]);
    }
}

/// A random element; an empty array gives a default value rather than reading past its end.
template <class T>
T randomElement(const std::vector<T>& a) {
    if (a.empty()) return T{};
    return a[static_cast<std::size_t>(Random::range(0, static_cast<int>(a.size())))];
}

}  // namespace raduga::quiz
