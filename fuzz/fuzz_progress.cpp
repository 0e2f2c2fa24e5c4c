// The progress record as the data folder holds it: any bytes give the answers that could be read
// (or a fresh record), never a crash; what it writes back it reads again whole.
#include "FuzzSupport.h"
#include "conventions/ProgressRecord.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string dir = fuzz::scratch().path() + "/progress";
    std::filesystem::remove_all(dir);
    const std::string path = dir + "/progress.json";
    fuzz::writeFile(path, data, size);
    std::size_t count = 0;
    {
        ProgressRecord r(path, [](const std::string&) {});
        // An answer dated from the input's first bytes: any clock the game may have.
        std::int64_t when = 0;
        for (std::size_t i = 0; i < std::min<std::size_t>(size, 8); ++i)
            when = static_cast<std::int64_t>(static_cast<std::uint64_t>(when) << 8 | data[i]);
        r.add(MyColors::Krasni, size % 2 == 0, static_cast<float>(size) / 7.f, when);
        if (!r.writable()) return 0;
        for (int c = 0; c < kColorCount; ++c) count += r.lastAnswers(static_cast<MyColors>(c)).size();
    }
    std::size_t again = 0;
    bool complained = false;
    ProgressRecord r(path, [&](const std::string&) { complained = true; });
    for (int c = 0; c < kColorCount; ++c) again += r.lastAnswers(static_cast<MyColors>(c)).size();
    if (complained || again != count) __builtin_trap();
    return 0;
}
