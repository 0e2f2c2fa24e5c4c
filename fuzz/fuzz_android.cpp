// The Android side's own readers: texts crossing to Java as UTF-16 and back, and the packaged
// asset list with the assets it names. The input is the list, a zero byte, then the bytes every
// listed asset reads as. Nothing lands outside the folder; texts keep what they can.
#include "FuzzSupport.h"
#include "android/AssetUnpacker.h"
#include "android/Utf16.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::u16string wide = android::utf8ToUtf16(text);
    const std::string back = android::utf16ToUtf8(wide);
    if (android::utf8ToUtf16(back) != wide) __builtin_trap();  // what came through once stays as it is
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    android::utf8ToUtf16(android::utf16ToUtf8(units));

    const std::size_t zero = text.find('\0');
    const std::string list = text.substr(0, zero);
    const std::string bytes = zero == std::string::npos ? std::string() : text.substr(zero + 1);
    // Every listed file is written and flushed to disk: a few names are enough to reach the code.
    if (std::count(list.begin(), list.end(), '\n') > 8) return 0;
    const std::string root = fuzz::scratch().path() + "/android";
    std::filesystem::remove_all(root);
    const std::string dest = root + "/in/side";
    auto read = [&](const std::string& name) -> std::optional<std::string> {
        if (name == "list") return list;
        if (name.size() % 5 == 4) return std::nullopt;  // some assets missing from the package
        return bytes;
    };
    android::UnpackResult r = android::unpackAssets(read, "list", dest, "1");
    if (r.ok == !r.error.empty()) __builtin_trap();
    // Only the folder itself took files.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(root, ec))
        if (e.path().filename() != "in") __builtin_trap();
    for (const auto& e : std::filesystem::directory_iterator(root + "/in", ec))
        if (e.path().filename() != "side") __builtin_trap();
    return 0;
}
