#include "app/Lint.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/Files.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"

namespace raduga {

int lintAssets(const std::string& assetRoot) {
    namespace fs = std::filesystem;
    RuntimeOptions o;
    o.assetRoot = assetRoot;
    TempFolder dataDir("lint");
    Runtime rt(o, Services::headless(dataDir.path(), 0));
    int bad = 0, total = 0;
    for (const char* kind : {"scenes", "templates"}) {
        fs::path dir = fs::path(assetRoot) / kind;
        if (!fs::exists(dir)) continue;
        std::vector<fs::path> files;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            ++total;
            std::string text;
            readWholeFile(f.string(), text);  // an unreadable file parses as empty and is reported below
            auto data = nlohmann::json::parse(text, nullptr, false);
            LoadError err;
            bool ok =
                !data.is_discarded() && SceneLoader(rt).check(f.string(), data, std::string(kind) == "templates", err);
            if (data.is_discarded()) err = {f.string(), "", "", "not valid JSON"};
            if (!ok) {
                ++bad;
                std::fprintf(stderr, "%s\n", err.text().c_str());
            }
        }
    }
    std::printf("lint: %d files, %d broken\n", total, bad);
    return bad;
}

}  // namespace raduga
