// Scene and template files: any bytes give a load or an error, never a crash, hang or leak. The
// game's script types are registered, so their fields are read as a scene would set them.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "app/Game.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/JsonFile.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (registerGame(), true);
    (void)registered;
    Runtime& rt = fuzz::runtime();
    nlohmann::json j;
    std::string why;
    if (!parseJson(std::string_view(reinterpret_cast<const char*>(data), size), j, why)) return 0;
    LoadError err;
    SceneLoader(rt).check("fuzz.json", j, false, err);
    SceneLoader(rt).check("fuzz.json", j, true, err);
    std::vector<Node*> roots;
    if (SceneLoader(rt).loadScene("fuzz.json", j, roots, err)) {
        std::vector<ObjRef> made;
        for (Node* r : roots) made.push_back(r->handle());
        rt.frame(1.0f / 60.0f);  // the scripts' first frame may destroy what it made
        for (ObjRef r : made)
            if (Node* o = r.get()) rt.world().destroyNow(o);
    }
    return 0;
}
