#pragma once
#include <string>
namespace raduga {
/// Loads every scene and template under the asset root without running them; prints each error.
/// Returns the number of broken files.
int lintAssets(const std::string& assetRoot);
}  // namespace raduga
