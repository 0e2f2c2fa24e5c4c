/*
 * Checks asset files in two passes and counts the broken ones. Each JSON file is read, parsed and
 * handed to the scene loader's check; one that passes is then walked object by object for scene
 * names that have no file. The runtime the loader needs is built on headless services with a
 * temporary data folder. Errors go to standard error, the closing totals to standard output.
 */
#include "app/Lint.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneLoader.h"
#include "platform/script/Codec.h"
#include "platform/services/Files.h"
#include "platform/services/JsonFile.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"

namespace raduga {

namespace {

// Methods whose argument is the name of the scene they open.
bool opensScene(const std::string& method) { return method == "OpenScene" || method == "OpenSceneWithoutFade"; }

bool isSceneField(const std::string& field) { return field == "sceneName" || field == "SceneName"; }

// Every scene-name field and scene-name argument of a binding must name a scene that exists: a
// missing one leaves the child under the fade's cover.
void checkSceneNames(const std::string& file, const nlohmann::json& obj, const std::string& parentPath,
                     const std::filesystem::path& scenesDir, std::vector<LoadError>& out) {
    if (!obj.is_object()) return;
    // The path grows on the way down, so a child "Back" under a root "Menu" is reported as
    // /Menu/Back; an unnamed object shows its template, or "?" without one.
    std::string path = parentPath + "/" + obj.value("name", obj.value("template", std::string("?")));
    auto exists = [&](const std::string& name) {
        // A name with a slash counts as missing even if such a file exists: a scene must lie
        // directly in the scenes folder.
        return safeAssetName(name) && name.find('/') == std::string::npos &&
               std::filesystem::exists(scenesDir / (name + ".json"));
    };
    auto check = [&](const std::string& type, const std::string& field, const std::string& name) {
        if (!name.empty() && !exists(name))
            out.push_back({file, path, type + "." + field, "no scene \"" + name + "\""});
    };
    for (const auto& c : obj.value("components", nlohmann::json::array())) {
        if (!c.is_object()) continue;
        std::string type = c.value("type", std::string());
        for (const auto& [key, v] : c.items()) {
            if (isSceneField(key) && v.is_string()) check(type, key, v.get<std::string>());
            if (!v.is_array()) continue;
            for (const auto& b : v)  // button and event-trigger bindings
                if (b.is_object() && b.contains("method") && b["method"].is_string() &&
                    opensScene(b["method"].get<std::string>()) && b.contains("arg") && b["arg"].is_string())
                    check(type, key, b["arg"].get<std::string>());
        }
    }
    for (const auto& ch : obj.value("children", nlohmann::json::array()))
        checkSceneNames(file, ch, path, scenesDir, out);
}

}  // namespace

int lintAssets(const std::string& assetRoot) {
    namespace fs = std::filesystem;
    RuntimeOptions o;
    o.assetRoot = assetRoot;
    // Declared before the runtime, so it is destroyed after it and the folder outlives the
    // services that use it.
    TempFolder dataDir("lint");
    Runtime rt(o, Services::headless(dataDir.path(), 0));
    int bad = 0, total = 0;
    std::error_code ec;
    // A wrong folder returns 1 although no file was counted, because 0 would read as success.
    if (!fs::is_directory(fs::path(assetRoot) / "scenes", ec)) {
        std::fprintf(stderr, "lint: no asset folder with scenes at %s\n", assetRoot.c_str());
        return 1;
    }
    for (const char* kind : {"scenes", "templates"}) {
        fs::path dir = fs::path(assetRoot) / kind;
        if (!fs::exists(dir)) continue;
        std::vector<fs::path> files;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".json") files.push_back(e.path());
        // Directory order is unspecified; sorting keeps the report the same from run to run.
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            ++total;
            std::string text, why;
            nlohmann::json data;
            // Parsing is skipped when reading fails, so why keeps the read error.
            const bool parsed = readWholeFile(f.string(), text, &why) && parseJson(text, data, why);
            LoadError err;
            bool ok = parsed && SceneLoader(rt).check(f.string(), data, std::string(kind) == "templates", err);
            if (!parsed) err = {f.string(), "", "", why};
            std::vector<LoadError> names;
            if (ok) {
                // A file with "objects" may hold several roots; any other is wrapped as an array
                // of one, so one loop serves both.
                const nlohmann::json roots = data.contains("objects") ? data["objects"] : nlohmann::json::array({data});
                for (const auto& root : roots)
                    checkSceneNames(f.string(), root, "", fs::path(assetRoot) / "scenes", names);
            }
            // A file counts once: two wrong names in it print two lines but add 1 to the total.
            if (!ok || !names.empty()) ++bad;
            if (!ok) std::fprintf(stderr, "%s\n", err.text().c_str());
            for (const LoadError& e : names) std::fprintf(stderr, "%s\n", e.text().c_str());
        }
    }
    std::printf("lint: %d files, %d broken\n", total, bad);
    return bad;
}

}  // namespace raduga
