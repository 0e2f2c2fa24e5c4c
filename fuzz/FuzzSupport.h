#pragma once
// What every fuzz target shares: a scratch folder that goes when the process ends, and a runtime
// with the runtime's own types over the shipped assets.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/RegisterPlatform.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"

namespace raduga::fuzz {

inline TempFolder& scratch() {
    static TempFolder dir("fuzz");
    return dir;
}

inline void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline Runtime& runtime() {
    static std::unique_ptr<Runtime> rt = [] {
        registerPlatformTypes();
        RuntimeOptions o;
        o.assetRoot = RADUGA_SOURCE_DIR "/assets";
        std::filesystem::create_directories(scratch().path() + "/data");
        return std::make_unique<Runtime>(o, Services::headless(scratch().path() + "/data", 1, 0, "ru-RU"));
    }();
    return *rt;
}

}  // namespace raduga::fuzz
