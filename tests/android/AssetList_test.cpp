/*
 * Compares the Android asset list with the files really under assets, in both directions, so a
 * file that was added or removed without rebuilding the list fails the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(AndroidAssetList, NamesExactlyTheFilesUnderAssets) {
    const fs::path root = RADUGA_SOURCE_DIR;
    std::ifstream in(root / "android/app/src/main/assets/raduga-assets.list");
    ASSERT_TRUE(in) << "the Android asset list is missing";
    std::vector<std::string> listed;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) listed.push_back(line);
    std::vector<std::string> present;
    // Folders are skipped, and generic_string gives forward slashes on every platform, as relative
    // paths from the assets folder.
    for (const auto& e : fs::recursive_directory_iterator(root / "assets"))
        if (e.is_regular_file()) present.push_back(fs::relative(e.path(), root / "assets").generic_string());
    // set_difference needs both ranges sorted. It also counts repeats: a path listed twice but
    // present once is left over in stale.
    std::sort(present.begin(), present.end());
    std::vector<std::string> sortedListed = listed;
    std::sort(sortedListed.begin(), sortedListed.end());
    std::vector<std::string> missing, stale;
    std::set_difference(present.begin(), present.end(), sortedListed.begin(), sortedListed.end(),
                        std::back_inserter(missing));
    std::set_difference(sortedListed.begin(), sortedListed.end(), present.begin(), present.end(),
                        std::back_inserter(stale));
    const char* fix = "; run tools/android/make_asset_list.sh";
    // The message, front() included, is evaluated only when the check fails, that is, when the
    // vector has an element.
    EXPECT_TRUE(missing.empty()) << missing.size() << " files not packaged, first " << missing.front() << fix;
    EXPECT_TRUE(stale.empty()) << stale.size() << " listed files gone, first " << stale.front() << fix;
}

}  // namespace
