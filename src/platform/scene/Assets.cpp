/*
 * Turns asset names into loaded sprites, sound clips, templates and animation controllers.
 * registerAssetLoaders fills a loader table that every Assets object shares, so it has to run
 * before the first request for one of these kinds. Assets::find answers from its own object's
 * cache or runs the loader for the kind and caches the result. A failure gives null with the
 * reason in err and is not cached, so the next request tries the file again.
 */
#include "platform/scene/Assets.h"

#include <cmath>

#include "platform/anim/AnimController.h"
#include "platform/audio/SoundClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "platform/services/Files.h"
#include "platform/services/JsonFile.h"

namespace raduga {

void registerAssetLoaders() {
    Assets::setLoader<Sprite>([](Assets& a, const std::string& name, std::string& err) -> std::unique_ptr<Sprite> {
        auto s = std::make_unique<Sprite>();
        s->name = name;
        s->path = a.pathFor("art", name, ".svg");
        std::string text;
        if (!readWholeFile(s->path, text)) {
            err = "art:" + name + ": no file " + s->path;
            return nullptr;
        }
        // Only the size is taken from the SVG text; the sprite keeps the path, not the text.
        if (!Sprite::sizeOfSvg(text, s->size)) {
            err = "art:" + name + ": " + s->path + " has no width and height";
            return nullptr;
        }
        return s;
    });
    Assets::setLoader<SoundClip>(
        [](Assets& a, const std::string& name, std::string& err) -> std::unique_ptr<SoundClip> {
            auto c = std::make_unique<SoundClip>();
            c->name = name;
            c->path = a.pathFor("audio", name, ".ogg");
            if (!SoundClip::lengthOf(c->path, c->length)) {
                err = "audio:" + name + ": cannot read " + c->path;
                return nullptr;
            }
            // NaN compares false with 0, so the length test alone would let it through.
            if (!std::isfinite(c->length) || c->length <= 0) {
                err = "audio:" + name + ": " + c->path + " has no length";
                return nullptr;
            }
            return c;
        });
    Assets::setLoader<Template>([](Assets& a, const std::string& name, std::string& err) -> std::unique_ptr<Template> {
        auto t = std::make_unique<Template>();
        t->name = name;
        t->path = a.pathFor("templates", name, ".json");
        std::string text, why;
        if (!readWholeFile(t->path, text, &why)) {
            // The choice rests on the exact words readWholeFile puts in why: "no such file" gives
            // "template:Pechene: no file ...", and other reasons follow the path.
            err = "template:" + name + ": " + (why == "no such file" ? "no file " + t->path : t->path + " is " + why);
            return nullptr;
        }
        const bool parsed = parseJson(text, t->data, why);
        if (!parsed || !t->data.is_object()) {
            err = t->path + ": " + (parsed ? "not a JSON object" : why);
            return nullptr;
        }
        return t;
    });
    Assets::setLoader<AnimController>(
        [](Assets& a, const std::string& name, std::string& err) { return AnimController::load(a, name, err); });
}

const void* Assets::find(std::type_index kind, const char* prefix, const std::string& name, std::string& err) {
    // The kind is part of the key, so a sprite and a controller may both be called "red/parrot".
    auto key = std::make_pair(kind, name);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();
    // Checked before a loader runs, because pathFor joins the name into a file path as it stands.
    if (!safeAssetName(name)) {
        err = std::string("bad asset name \"") + prefix + ":" + name + "\" (it must stay inside the asset folder)";
        return nullptr;
    }
    auto l = loaders().find(kind);
    if (l == loaders().end()) {
        err = std::string("no loader for ") + prefix + " assets";
        return nullptr;
    }
    std::shared_ptr<const void> a = l->second(*this, name, err);
    if (!a) {
        if (err.empty()) err = std::string(prefix) + ":" + name + " not found";
        return nullptr;
    }
    // Taken before the move empties a; the object itself stays where it is, owned by the cache.
    const void* p = a.get();
    cache_.emplace(key, std::move(a));
    return p;
}

// The result is untyped: the caller must cast it to the type whose type_index it passed.
const void* lookupAsset(Assets& a, std::type_index kind, const char* prefix, const std::string& name,
                        std::string& err) {
    return a.find(kind, prefix, name, err);
}

std::string assetPath(const Assets& a, const std::string& folder, const std::string& name, const std::string& ext) {
    return a.pathFor(folder, name, ext);
}

template <class T>
const T* Assets::get(const std::string& name) {
    std::string err;
    return get<T>(name, err);
}

// The template body above is visible only in this source file, so a further asset kind needs its
// own line here before other files can link against this get.
template const Sprite* Assets::get<Sprite>(const std::string&);
template const SoundClip* Assets::get<SoundClip>(const std::string&);
template const Template* Assets::get<Template>(const std::string&);
template const AnimController* Assets::get<AnimController>(const std::string&);

}  // namespace raduga
