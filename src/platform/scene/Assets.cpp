#include "platform/scene/Assets.h"

#include <vorbis/vorbisfile.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/anim/AnimController.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Files.h"
#include "platform/scene/Template.h"

namespace raduga {

namespace {

constexpr float kMaxSvgPx = 16384.f;  // larger art could not be rasterised anyway

/// One length of an SVG header in px: 0 (no size) unless a plain number from above 0 to 16384.
float svgLength(const std::string& s) {
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v) || v <= 0 || v > kMaxSvgPx) return 0;
    return v;
}

// Width and height of an SVG in px, from its attributes or else its viewBox.
bool svgSize(const std::string& text, Vec2& size) {
    std::smatch m;
    static const std::regex w(R"(<svg[^>]*?\swidth=\"([0-9.]+)(px)?\")"), h(R"(<svg[^>]*?\sheight=\"([0-9.]+)(px)?\")"),
        vb(R"(<svg[^>]*?viewBox=\"\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+)\s*\")");
    float fw = 0, fh = 0;
    if (std::regex_search(text, m, w)) fw = svgLength(m[1]);
    if (std::regex_search(text, m, h)) fh = svgLength(m[1]);
    if ((fw <= 0 || fh <= 0) && std::regex_search(text, m, vb)) {
        fw = svgLength(m[1]);
        fh = svgLength(m[2]);
    }
    if (fw <= 0 || fh <= 0) return false;
    size = {fw / 100.0f, fh / 100.0f};
    return true;
}

}  // namespace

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
        if (!svgSize(text, s->size)) {
            err = "art:" + name + ": " + s->path + " has no width and height";
            return nullptr;
        }
        return s;
    });
    Assets::setLoader<AudioClip>(
        [](Assets& a, const std::string& name, std::string& err) -> std::unique_ptr<AudioClip> {
            auto c = std::make_unique<AudioClip>();
            c->name = name;
            c->path = a.pathFor("audio", name, ".ogg");
            OggVorbis_File vf;
            if (ov_fopen(c->path.c_str(), &vf) != 0) {
                err = "audio:" + name + ": cannot read " + c->path;
                return nullptr;
            }
            c->length = static_cast<float>(ov_time_total(&vf, -1));
            ov_clear(&vf);
            if (c->length <= 0) {
                err = "audio:" + name + ": " + c->path + " has no length";
                return nullptr;
            }
            return c;
        });
    Assets::setLoader<Template>([](Assets& a, const std::string& name, std::string& err) -> std::unique_ptr<Template> {
        auto t = std::make_unique<Template>();
        t->name = name;
        t->path = a.pathFor("templates", name, ".json");
        std::string text;
        if (!readWholeFile(t->path, text)) {
            err = "template:" + name + ": no file " + t->path;
            return nullptr;
        }
        t->data = nlohmann::json::parse(text, nullptr, false);
        if (t->data.is_discarded() || !t->data.is_object()) {
            err = t->path + ": not a JSON object";
            return nullptr;
        }
        return t;
    });
    Assets::setLoader<AnimController>(
        [](Assets& a, const std::string& name, std::string& err) { return AnimController::load(a, name, err); });
}

template <class T>
const T* Assets::get(const std::string& name) {
    std::string err;
    return get<T>(name, err);
}

template const Sprite* Assets::get<Sprite>(const std::string&);
template const AudioClip* Assets::get<AudioClip>(const std::string&);
template const Template* Assets::get<Template>(const std::string&);
template const AnimController* Assets::get<AnimController>(const std::string&);

}  // namespace raduga
