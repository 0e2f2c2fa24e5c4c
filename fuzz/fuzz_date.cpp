// Stored local dates and times, in each culture: what parses formats back to the same text's value.
#include <string>

#include "FuzzSupport.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto t = Clock::parseIso(text); t && Clock::parse(Clock::format(*t, "ru-RU"), "ru-RU") != t) __builtin_trap();
    for (const char* culture : {"ru-RU", "en-US"})
        if (auto t = Clock::parse(text, culture); t && Clock::parse(Clock::format(*t, culture), culture) != t)
            __builtin_trap();
    return 0;
}
