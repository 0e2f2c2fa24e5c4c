// The preference file and store: any stored bytes, then changes through the store's own calls.
#include "FuzzSupport.h"
#include "platform/services/PrefsFile.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string dir = fuzz::scratch().path() + "/prefs";
    std::filesystem::remove_all(dir);
    const std::string path = dir + "/prefs.json";
    fuzz::writeFile(path, data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        PrefsFile p(path, [](const std::string&) {});
        p.getInt(text, 1);
        p.getString(text);
        // The input's halves as a key and a text, valid UTF-8 or not.
        std::string key = text.substr(0, size / 2), value = text.substr(size / 2);
        p.setString(key, value);
        p.setInt(value, static_cast<int>(size));
        p.remove(text);
    }
    PrefsFile again(path, [](const std::string&) {});
    again.getInt("x");
    return 0;
}
