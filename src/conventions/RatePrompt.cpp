/*
 * Keeps one replaceable callback in a function-local static: setting moves a new one in, offering
 * runs it if present.
 */
#include "conventions/RatePrompt.h"

#include <utility>

namespace raduga {

namespace {
std::function<void()>& offer() {
    static std::function<void()> f;
    return f;
}
}  // namespace

void setRatingOffer(std::function<void()> f) { offer() = std::move(f); }

void offerRating() {
    if (offer()) offer()();
}

}  // namespace raduga
