/*
 * Turns the static calls game code makes into calls on the runtime that is current at that moment,
 * so scripts need no pointer to the engine. Most go through rt() to the world, scenes, sound,
 * input or services, and the only state held here is a cache of measured voice levels. The data
 * folder, the HTTP client and a fallback microphone are made on first use and then kept in the
 * services. Shape queries, the main camera and tracing first ask whether a runtime exists; calls
 * that go through rt() expect one.
 */
#include "platform/Api.h"

#include <map>

#include "platform/audio/SoundSystem.h"
#include "platform/core/Trace.h"
#include "platform/input/PointerRouter.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Http.h"
#include "platform/services/JsonFile.h"
#include "platform/services/Picture.h"
#include "platform/services/PrefsFile.h"
#include "platform/services/Services.h"

namespace raduga {

namespace {
Runtime& rt() { return Runtime::current(); }
}  // namespace

float Time::now() { return static_cast<float>(rt().time()); }
float Time::delta() { return rt().frameDelta(); }
float Time::physicsDelta() { return Runtime::kFixedStep; }
std::uint64_t Time::frame() { return rt().frameCount(); }

Node* Objects::create(std::string name, Node* parent) { return rt().world().create(std::move(name), parent); }

Node* Objects::spawn(const Template* t, Vec3 pos, float rotZ, Node* parent) {
    Node* o = spawn(t, parent);
    if (o) {
        o->transform().setPosition(pos);
        o->transform().setRotationZ(rotZ);
    }
    return o;
}

Node* Objects::spawn(const Template* t, Node* parent) {
    if (!t) return nullptr;
    LoadError err;
    Node* o = SceneLoader(rt()).spawn(*t, parent, err);
    // The loader's reason goes to the log here, so callers only need to test for null. A null
    // template returns earlier and logs nothing.
    if (!o) rt().services().log->error(err.text());
    return o;
}

void Objects::destroy(Node* o, float delaySeconds) { rt().world().destroy(o, delaySeconds); }
void Objects::destroyNow(Node* o) { rt().world().destroyNow(o); }
void Objects::keepAcrossScenes(Node* o) { rt().world().markPersistent(o); }

Node* Objects::find(std::string_view pathOrName) {
    // A leading slash asks for a path and anything else for a plain name. The empty check comes
    // first because an empty view has no character 0 to read.
    if (!pathOrName.empty() && pathOrName[0] == '/') return rt().world().findPath(pathOrName);
    return rt().world().findByName(pathOrName);
}

Node* Objects::findTagged(std::string_view tag) {
    auto all = rt().world().findTagged(tag);
    return all.empty() ? nullptr : all.front();
}

void Scenes::load(const std::string& name) { rt().scenes().load(name); }
void Scenes::prepare(const std::string& name) { rt().scenes().expect(name); }
const std::string& Scenes::activeName() { return rt().scenes().activeName(); }
HandlerId Scenes::onLoaded(Component* owner, std::function<void(const std::string&)> fn) {
    return rt().scenes().onLoaded(owner, std::move(fn));
}

bool Prefs::has(const std::string& key) { return rt().services().prefs->has(key); }
int Prefs::getInt(const std::string& key, int def) { return rt().services().prefs->getInt(key, def); }
std::string Prefs::getString(const std::string& key, const std::string& def) {
    return rt().services().prefs->getString(key, def);
}
void Prefs::setInt(const std::string& key, int v) { rt().services().prefs->setInt(key, v); }
void Prefs::setString(const std::string& key, const std::string& v) { rt().services().prefs->setString(key, v); }
float Prefs::getFloat(const std::string& key, float def) { return rt().services().prefs->getFloat(key, def); }
void Prefs::setFloat(const std::string& key, float v) { rt().services().prefs->setFloat(key, v); }
void Prefs::remove(const std::string& key) { rt().services().prefs->remove(key); }

float Audio::masterVolume(SoundKind k) { return rt().audio().master(k); }
void Audio::setMasterVolume(SoundKind k, float level) {
    SoundSystem& a = rt().audio();
    a.setMaster(k, level);
    // The level is read back from the sound system, so the stored preference is the value it took
    // on and not the raw argument.
    rt().services().prefs->setFloat(SoundSystem::prefKey(k), a.master(k));
}

void Audio::setStandIn(ClipStandIn s) { SoundSystem::setStandIn(std::move(s)); }

const SoundClip* Audio::recording(const std::string& name, std::string& err) {
    const std::string p = DataFiles::path(name);
    // An empty path means the data folder refused the name, so the sound system is not asked and
    // err gets its own text.
    if (p.empty()) {
        err = name + ": not a plain file name";
        return nullptr;
    }
    return rt().audio().recording(p, err);
}

float Audio::voiceLevel() {
    // Static and keyed by folder, so medianVoiceLevel runs once per folder for the whole process,
    // and voice files changed later are not measured again.
    static std::map<std::string, float> measured;  // by asset folder: tests run more than one
    const std::string folder = rt().assets().root() + "/audio/voice";
    auto it = measured.find(folder);
    if (it == measured.end()) it = measured.emplace(folder, medianVoiceLevel(folder)).first;
    return it->second;
}

int Random::range(int min, int max) { return rt().services().rng->range(min, max); }
float Random::range(float min, float max) { return rt().services().rng->range(min, max); }

void Log::info(const std::string& line) {
    rt().services().log->info(line);
    // The line is logged whether or not tracing is on; the test spares building the JSON when no
    // trace is kept.
    if (tracing()) trace("log", nullptr, {{"level", "info"}, {"text", line}});
}
void Log::error(const std::string& line) {
    rt().services().log->error(line);
    if (tracing()) trace("log", nullptr, {{"level", "error"}, {"text", line}});
}

namespace {
// Made on first use from dataDir and kept in the services, so dataDir has to be set before the
// first call that needs the folder.
DataFolder& dataFolder() {
    Services& s = rt().services();
    if (!s.data) s.data = std::make_unique<DataFolder>(s.dataDir);
    return *s.data;
}
}  // namespace

std::string DataFiles::path(const std::string& name) { return dataFolder().path(name); }
bool DataFiles::exists(const std::string& name) { return dataFolder().exists(name); }
bool DataFiles::read(const std::string& name, std::string& out) { return dataFolder().read(name, out); }
bool DataFiles::write(const std::string& name, std::string_view bytes) { return dataFolder().write(name, bytes); }
bool DataFiles::remove(const std::string& name) { return dataFolder().remove(name); }
bool DataFiles::setAside(const std::string& name) { return dataFolder().setAside(name); }
bool DataFiles::writeAtomic(const std::string& path, std::string_view bytes) { return writeFileAtomic(path, bytes); }

const Sprite* DataFiles::loadSprite(const std::string& name) {
    std::string bytes;
    int w = 0, h = 0;
    // The size from the header; the desktop decodes the pixels with the same decoder when it draws.
    if (!read(name, bytes) || !pngSize(bytes, w, h)) return nullptr;
    auto s = std::make_unique<Sprite>();
    s->name = "data:" + name;
    s->path = path(name);
    // A 512 by 256 picture becomes 5.12 by 2.56 world units.
    s->size = {static_cast<float>(w) / 100.f, static_cast<float>(h) / 100.f};
    // Ownership passes to the assets, and the caller gets a plain pointer it must not delete.
    return rt().assets().keep(std::move(s));
}

bool DataFiles::isPicture(std::string_view bytes) { return decodePng(bytes).has_value(); }

std::optional<std::string> DataFiles::fitPicture(std::string_view bytes, int side) { return fitPng(bytes, side); }

bool DataFiles::fitSavedPicture(const std::string& name, int side, bool& madeSmaller) {
    madeSmaller = false;
    std::string bytes;
    int w = 0, h = 0;
    if (!read(name, bytes) || !pngSize(bytes, w, h)) return false;
    // Within the side both ways: success without scaling or writing, and madeSmaller stays false.
    // With side 512, a 512 by 300 picture stops here and a 600 by 300 one goes on.
    if (w <= side && h <= side) return true;
    std::optional<std::string> small = fitPng(bytes, side);
    // Both the scaling and the write have to succeed; write is not tried when fitPng gives
    // nothing.
    madeSmaller = small && write(name, *small);
    return madeSmaller;
}

std::shared_ptr<HttpRequest> Http::get(const std::string& url, const HttpLimits& limits) {
    Services& s = rt().services();
    if (!s.http) s.http = std::make_unique<HttpClient>();
    if (tracing()) trace("http", nullptr, {{"url", url}});
    return s.http->get(url, limits);
}

float Screen::width() { return rt().options().screenWidth; }
float Screen::height() { return rt().options().screenHeight; }

// Unlike the microphone below, the device has no fallback here, so the services must hold one
// before this is called.
Device& Platform::device() { return *rt().services().device; }
Microphone& Platform::microphone() {
    Services& s = rt().services();
    // With no microphone in the services a headless one is put there, so callers get a usable
    // reference and later calls find the same object.
    if (!s.mic) s.mic = std::make_unique<HeadlessMicrophone>();
    return *s.mic;
}
Clock& Platform::clock() { return *rt().services().clock; }
RemoteSettings& Platform::remote() { return *rt().services().remote; }
const std::string& Platform::dataDir() { return rt().services().dataDir; }

// ---- input, physics queries and the main camera, of the running game ----

int Input::fingerCount() { return static_cast<int>(rt().input().touches().size()); }
FingerState Input::finger(int i) { return rt().input().touch(i); }
bool Input::backPressed() { return rt().input().backDown(); }
bool Input::pointerDragging() { return rt().pointer().dragging(); }
// Tap picking is on until it has been switched off: a missing key reads as 1, and any value but 0
// counts as on.
bool Input::tapPickOn() { return rt().services().prefs->getInt(PointerRouter::kTapPickKey, 1) != 0; }
void Input::setTapPickOn(bool on) { rt().services().prefs->setInt(PointerRouter::kTapPickKey, on ? 1 : 0); }

std::vector<BodyShape*> Physics::shapesAt(Vec2 world) {
    // With no game running there is nothing to hit; the test has to come before rt() asks for the
    // current runtime.
    if (!Runtime::hasCurrent()) return {};
    return rt().physics().shapesAt(world);
}

BodyShape* Physics::shapeAt(Vec2 world) {
    auto all = shapesAt(world);
    return all.empty() ? nullptr : all.front();
}

Camera* Camera::main() { return Runtime::hasCurrent() ? mainOf(rt().world()) : nullptr; }

// ---- the trace of the running game ----

void trace(const char* ev, const Node* obj, nlohmann::json extra) {
    // Dropped quietly without a runtime, so code that also runs outside a game can call it.
    if (Runtime::hasCurrent()) Runtime::current().trace().emit(ev, obj, std::move(extra));
}

bool tracing() { return Runtime::hasCurrent() && Runtime::current().trace().on(); }

}  // namespace raduga
