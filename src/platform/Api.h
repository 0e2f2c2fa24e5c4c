#pragma once
// The one platform header game code includes: the object model, scripts and their registry, time,
// scenes, assets by name (asset fields of scripts), tweens, physics, input, audio, animation, drawing
// state, device services, data files and HTTP, with static accessors over the current runtime.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// IWYU pragma: begin_exports
#include "platform/anim/Animator.h"
#include "platform/audio/Recording.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Effects.h"
#include "platform/render/Renderers.h"
#include "platform/render/Text.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Template.h"
#include "platform/script/Registry.h"
#include "platform/script/Script.h"
#include "platform/services/Http.h"
#include "platform/services/JsonFile.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"
// IWYU pragma: end_exports

namespace raduga {

struct Time {
    static float now();    ///< game seconds at the start of this frame
    static float delta();  ///< this frame's length
    static float physicsDelta();
    static std::uint64_t frame();
};

struct Objects {
    static Node* create(std::string name, Node* parent = nullptr);
    /// A copy of the template at a world position and z rotation (under parent when given); nullptr on error.
    static Node* spawn(const Template* t, Vec3 pos, float rotZ = 0, Node* parent = nullptr);
    static Node* spawn(const Template* t, Node* parent = nullptr);
    static void destroy(Node* o, float delaySeconds = 0);
    static void destroyNow(Node* o);
    /// The object (a root of its scene) survives scene loads.
    static void keepAcrossScenes(Node* o);
    static Node* find(std::string_view pathOrName);
    static Node* findTagged(std::string_view tag);
};

struct Scenes {
    static void load(const std::string& name);
    /// A load of `name` is coming soon (a fade-out has begun): the player gets its pictures ready.
    static void prepare(const std::string& name);
    static const std::string& activeName();
    static HandlerId onLoaded(Component* owner, std::function<void(const std::string&)> fn);
};

struct Prefs {
    static bool has(const std::string& key);
    static int getInt(const std::string& key, int def = 0);
    static std::string getString(const std::string& key, const std::string& def = {});
    static void setInt(const std::string& key, int v);
    static void setString(const std::string& key, const std::string& v);
    /// A number as stored: check it is finite and in range where it is read.
    static float getFloat(const std::string& key, float def = 0);
    static void setFloat(const std::string& key, float v);  ///< not finite: refused
    static void remove(const std::string& key);
};

/// The grown-up's master levels, one per kind of sound: a sound is heard at its source's volume
/// times its kind's level, and the source's volume stays what the script set. Each is kept in the
/// preference store ("volumeMusic", "volumeVoice", "volumeEffects") and holds from a run's first sound.
struct Audio {
    static float masterVolume(SoundKind k);  ///< 0..1
    /// Sets a kind's level at once (clamped to 0..1; a value that is not finite is ignored) and stores it.
    static void setMasterVolume(SoundKind k, float level);

    /// The game's one rule for what a source plays instead of the clip it is asked for (see
    /// ClipStandIn); the trace's play line names the clip heard and, as insteadOf, the one asked for.
    static void setStandIn(ClipStandIn s);
    /// A recording in the data folder by plain name, as a speech clip ("voice/" + name); nullptr
    /// when it is missing or unreadable (err says which). Read again when the file changes.
    static const SoundClip* recording(const std::string& name, std::string& err);
    /// The speech level of the shipped voice lines (their median), what a recording is levelled to.
    /// Measured once per run, on first use.
    static float voiceLevel();
};

struct Random {
    static int range(int min, int max);        ///< [min, max)
    static float range(float min, float max);  ///< [min, max]
};

struct Log {
    static void info(const std::string& line);
    static void error(const std::string& line);
};

struct Screen {
    static float width();
    static float height();
};

/// Files in the game's data folder by plain name ("MoreAppIcon_0.png"): a name with a path in it,
/// or one that starts with a dot, is refused. Writes are atomic.
struct DataFiles {
    static std::string path(const std::string& name);  ///< empty for a refused name
    static bool exists(const std::string& name);
    static bool read(const std::string& name, std::string& out);
    static bool write(const std::string& name, std::string_view bytes);
    static bool remove(const std::string& name);
    /// Moves a file that cannot be used out of the way, to name + ".bad" (kept for a look, never
    /// read again); false when it could not be moved.
    static bool setAside(const std::string& name);
    /// Writes a whole file of the game's own at `path` (the data folder's, or a test's folder) through a
    /// temporary file, flush and rename: a crash leaves the old file or the new one. False: old file kept.
    static bool writeAtomic(const std::string& path, std::string_view bytes);
    /// The PNG file as a sprite: the whole picture, pivot at the centre, 100 pixels per world unit.
    /// nullptr when the file is missing or is no PNG. Kept for the run.
    static const Sprite* loadSprite(const std::string& name);
    /// Bytes that are a PNG (by its signature) and decode whole, at most 2048 px a side; every other
    /// format is refused.
    static bool isPicture(std::string_view bytes);
    /// Bytes isPicture takes, no larger than `side` pixels on the longer side: as they are when
    /// within it, else scaled down and written again as PNG. nullopt for bytes isPicture refuses.
    static std::optional<std::string> fitPicture(std::string_view bytes, int side);
    /// A saved picture larger than `side` made smaller in its place (one saved while pictures were
    /// kept at any size they came in); `madeSmaller` says whether it was. Only its header is read
    /// when it is within the side already. False when it is missing, no picture, or cannot be
    /// written again.
    static bool fitSavedPicture(const std::string& name, int side, bool& madeSmaller);
};

struct Http {
    /// Starts a GET on the worker thread; poll done() from a sequence, a frame at a time.
    static std::shared_ptr<HttpRequest> get(const std::string& url, const HttpLimits& limits);
};

struct Platform {
    static Device& device();
    static Microphone& microphone();
    static Clock& clock();
    static RemoteSettings& remote();
    static const std::string& dataDir();
};

}  // namespace raduga
