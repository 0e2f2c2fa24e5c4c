// Scene and template files: any bytes give a load or an error, never a crash, hang or leak.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/scene/SceneLoader.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Runtime& rt = fuzz::runtime();
    auto j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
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
