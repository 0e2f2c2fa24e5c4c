#pragma once
// Numbers read from and written as text, exactly as std::from_chars and std::to_chars do (no
// locale, no leading blank or plus sign, the fewest digits that read back as the same float). A
// standard library without the floating-point forms of those (the browser build's) gets the same
// answers through strtod.
#include <string>
#include <system_error>

namespace raduga {

struct NumberRead {
    const char* end = nullptr;  ///< the first character not read
    std::errc ec{};             ///< invalid_argument: no number; result_out_of_range: too large
};

NumberRead readNumber(const char* first, const char* last, double& out);
NumberRead readNumber(const char* first, const char* last, float& out);
/// The text with the fewest digits that reads back as exactly `v`.
std::string numberText(float v);

/// The strtod path, whatever the library: the tests compare it with the standard forms.
NumberRead readNumberByStrtod(const char* first, const char* last, double& out);
NumberRead readNumberByStrtod(const char* first, const char* last, float& out);
std::string numberTextByPrintf(float v);

}  // namespace raduga
