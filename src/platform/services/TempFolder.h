#pragma once
// A fresh folder in the system's temporary directory, removed with everything in it when its owner
// ends: headless runs, lint and tests keep their data there and leave nothing behind.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace raduga {

class TempFolder {
public:
    /// "<tmp>/raduga-<tag>-<pid>-<n>", emptied if a crashed run left one of that name.
    explicit TempFolder(const std::string& tag) {
        static int n = 0;
        path_ = (std::filesystem::temp_directory_path() /
                 ("raduga-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++)))
                    .string();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_, ec);
    }
    ~TempFolder() {
        std::error_code ec;  // a folder that cannot be removed is no reason to fail the run
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace raduga
