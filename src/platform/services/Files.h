#pragma once
// Whole-file reads for assets, scenes and tools.
#include <string>
#include <string_view>

namespace raduga {

/// Scene, template, animation and art files are at most this big.
constexpr unsigned long long kMaxFileBytes = 16ull << 20;

/// The file's bytes; false (and `out` untouched) when it is not a regular file of at most
/// kMaxFileBytes or cannot be read, with the reason in `why` when given ("no such file", "larger
/// than 16777216 bytes", ...).
bool readWholeFile(const std::string& path, std::string& out, std::string* why = nullptr);

/// Writes the bytes to `path` as they are (no temporary file: a device or a pipe works too), each
/// write and the close checked; false with the reason in `why` when given.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string* why = nullptr);

}  // namespace raduga
