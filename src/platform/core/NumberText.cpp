// Implements the number texts: std::from_chars and std::to_chars where the library has their
// floating-point forms, else strtod and printf held to the same rules.
#include "platform/core/NumberText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace raduga {

namespace {

// strtod reads more than from_chars does: leading blanks and a plus sign (refused here), and
// hexadecimal, of which from_chars reads only the leading zero.
bool refused(const char* first, const char* last) {
    return first == last || std::isspace(static_cast<unsigned char>(*first)) || *first == '+';
}
const char* hexStart(const char* first, const char* last) {
    const char* p = first + (*first == '-' ? 1 : 0);
    return last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') ? p + 1 : nullptr;
}

template <class T>
NumberRead viaStrtod(const char* first, const char* last, T& out) {
    if (refused(first, last)) return {first, std::errc::invalid_argument};
    if (const char* x = hexStart(first, last)) last = x;
    const std::string text(first, last);  // strtod needs the terminating zero
    char* stop = nullptr;
    errno = 0;
    const double d = std::strtod(text.c_str(), &stop);
    const auto read = stop - text.c_str();
    if (read == 0) return {first, std::errc::invalid_argument};
    if (errno == ERANGE && std::isinf(d)) return {first + read, std::errc::result_out_of_range};
    if constexpr (sizeof(T) < sizeof(double)) {
        if (std::isfinite(d) && std::isinf(static_cast<T>(d))) return {first + read, std::errc::result_out_of_range};
    }
    out = static_cast<T>(d);
    return {first + read, std::errc{}};
}

}  // namespace

NumberRead readNumberByStrtod(const char* first, const char* last, double& out) { return viaStrtod(first, last, out); }
NumberRead readNumberByStrtod(const char* first, const char* last, float& out) { return viaStrtod(first, last, out); }

std::string numberTextByPrintf(float v) {
    char buf[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

#if defined(__cpp_lib_to_chars)
NumberRead readNumber(const char* first, const char* last, double& out) {
    auto [p, ec] = std::from_chars(first, last, out);
    return {p, ec};
}
NumberRead readNumber(const char* first, const char* last, float& out) {
    auto [p, ec] = std::from_chars(first, last, out);
    return {p, ec};
}
std::string numberText(float v) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}
#else
NumberRead readNumber(const char* first, const char* last, double& out) { return readNumberByStrtod(first, last, out); }
NumberRead readNumber(const char* first, const char* last, float& out) { return readNumberByStrtod(first, last, out); }
std::string numberText(float v) { return numberTextByPrintf(v); }
#endif

}  // namespace raduga
