#pragma once
// Whole-file reads for assets, scenes and tools.
#include <string>

namespace raduga {

/// Scene, template, animation and art files are at most this big.
constexpr unsigned long long kMaxFileBytes = 16ull << 20;

/// The file's bytes; false (and `out` untouched) when it is not a regular file of at most
/// kMaxFileBytes or cannot be read.
bool readWholeFile(const std::string& path, std::string& out);

}  // namespace raduga
