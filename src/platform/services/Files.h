#pragma once
// Whole-file reads for assets, scenes and tools.
#include <string>

namespace raduga {

/// The file's bytes; false (and `out` untouched) when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& out);

}  // namespace raduga
