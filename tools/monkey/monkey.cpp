// The monkey: seeded random play of every scene (taps anywhere and on objects, drags, two fingers
// at once, back keys, waits, scene changes through the game's own buttons), with the invariants
// checked after every event, and the scene the play ended in left by the back key. Exit 0 when
// they all held; a crash or a sanitizer report fails too.
//   raduga_monkey ASSETS EVENTS_PER_SCENE [SEED]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"
#include "platform/time/Sequencer.h"
#include "platform/tween/TweenEngine.h"

using namespace raduga;

namespace {

// Far past anything a scene does in play; growth past them is a leak.
constexpr std::size_t kMaxObjects = 20000, kMaxTweens = 5000, kMaxSequences = 5000, kMaxVoices = 64;

// One of these is kept for each scene and one for the whole run; failed holds both broken limits
// and scenes that did not load.
struct Counts {
    long events = 0, checks = 0, failed = 0;
};

std::size_t voices(Runtime& rt) {
    std::size_t n = 0;
    rt.world().forEach([&](Node& o) {
        if (auto* a = o.get<SoundPlayer>()) n += a->voices().size();
    });
    return n;
}

// Tests four limits but counts as one check. The limits are inclusive: 64 voices pass, 65 fail. On
// false the caller ends play in that scene.
bool check(Runtime& rt, const std::string& scene, long event, Counts& c) {
    ++c.checks;
    const std::size_t objects = rt.world().liveCount(), tweens = rt.tweens().count(), seqs = rt.sequences().count(),
                      sounds = voices(rt);
    if (objects <= kMaxObjects && tweens <= kMaxTweens && seqs <= kMaxSequences && sounds <= kMaxVoices) return true;
    std::fprintf(stderr, "monkey: %s, event %ld: %zu objects, %zu tweens, %zu sequences, %zu sounds\n", scene.c_str(),
                 event, objects, tweens, seqs, sounds);
    ++c.failed;
    return false;
}

std::string inQuotes(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: raduga_monkey ASSETS EVENTS_PER_SCENE [SEED]\n");
        return 2;
    }
    const std::string assets = argv[1];
    const long events = std::strtol(argv[2], nullptr, 10);
    const unsigned long seed = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1;
    if (events <= 0 || events > 100000000) {
        std::fprintf(stderr, "monkey: EVENTS_PER_SCENE must be from 1 to 100000000\n");
        return 2;
    }
    registerGame();
    std::vector<std::string> scenes;
    for (auto& e : std::filesystem::directory_iterator(assets + "/scenes"))
        if (e.path().extension() == ".json") scenes.push_back(e.path().stem().string());
    std::sort(scenes.begin(), scenes.end());
    Counts total;
    for (const std::string& scene : scenes) {
        TempFolder data("monkey");
        RuntimeOptions o;
        o.assetRoot = assets;
        o.seed = seed;
        Runtime rt(o, Services::headless(data.path(), seed, 0, "ru-RU"));
        if (!rt.scenes().loadNow(scene)) {
            std::fprintf(stderr, "monkey: %s does not load: %s\n", scene.c_str(), rt.scenes().lastError().c_str());
            ++total.failed;
            continue;
        }
        ScenarioRunner run(rt);
        std::mt19937_64 rng(seed * 1000003u + std::hash<std::string>{}(scene));
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        auto coord = [&](float lo, float hi) {
            return std::to_string(lo + (hi - lo) * static_cast<float>(rng() % 10000) / 10000.f);
        };
        Counts c;
        // A line that names nothing (an object gone meanwhile) is the monkey's miss, not the game's fault.
        auto say = [&](const std::string& l) {
            std::istringstream in(l);
            run.run(in, "monkey");
        };
        for (long i = 0; i < events && !run.quit(); ++i) {
            const std::string x = coord(-12, 12), y = coord(-7, 7);
            switch (pick(10)) {
                case 0:
                case 1:
                    say("tap-at " + x + " " + y);
                    break;
                case 2:
                case 3: {  // an object of the scene, as a child would aim at it: buttons change scenes
                    std::vector<std::string> paths;
                    rt.world().forEach([&](Node& g) {
                        if (g.liveInTree()) paths.push_back(g.path());
                    });
                    if (!paths.empty())
                        say("tap " + inQuotes(paths[static_cast<std::size_t>(pick(static_cast<int>(paths.size())))]));
                    break;
                }
                case 4: {
                    std::vector<std::string> paths;
                    rt.world().forEach([&](Node& g) {
                        if (g.liveInTree()) paths.push_back(g.path());
                    });
                    if (!paths.empty())
                        say("drag " + inQuotes(paths[static_cast<std::size_t>(pick(static_cast<int>(paths.size())))]) +
                            " to " + x + " " + y + " over " + coord(0, 0.6f) + (pick(2) ? " fling" : ""));
                    break;
                }
                case 5: {  // two fingers at once
                    Vec2 a{static_cast<float>(pick(1600)), static_cast<float>(pick(1000))};
                    Vec2 b{static_cast<float>(pick(1600)), static_cast<float>(pick(1000))};
                    rt.input().queue({InputEvent::Kind::Press, 1, a});
                    rt.input().queue({InputEvent::Kind::Press, 2, b});
                    rt.frame(1.0f / 60.0f);
                    rt.input().queue({InputEvent::Kind::Move, 1, b});
                    rt.input().queue({InputEvent::Kind::Move, 2, a});
                    rt.frame(1.0f / 60.0f);
                    rt.input().queue({InputEvent::Kind::Release, pick(2) + 1, a});
                    rt.input().queue({pick(2) ? InputEvent::Kind::Release : InputEvent::Kind::Cancel, 2, b});
                    rt.frame(1.0f / 60.0f);
                    rt.input().queue({InputEvent::Kind::Release, 1, a});
                    rt.frame(1.0f / 60.0f);
                    break;
                }
                case 6:
                    if (pick(4) == 0)
                        say("key back");
                    else  // an open dialog answered any way (nothing happens when none is open)
                        say(std::string("dialog ") + (pick(3) == 0 ? "positive" : pick(2) ? "negative" : "cancel"));
                    break;
                case 7:
                    say("press " + x + " " + y);
                    break;
                case 8:
                    say(pick(2) ? "release" : "cancel");
                    break;
                default:
                    say("wait " + coord(0, 1.5f));
                    break;
            }
            ++c.events;
            if (rt.scenes().loadPending()) rt.frame(1.0f / 60.0f);
            if (!check(rt, scene + " (now " + rt.scenes().activeName() + ")", i, c)) break;
        }
        // The scene the play ended in can be left the way a child leaves it: the back key (in the
        // main menu twice, which quits), an open dialog answered first. A scene with no way out fails.
        ++c.checks;
        const std::string from = rt.scenes().activeName();
        bool left = run.quit();
        for (int k = 0; k < 4 && !left; ++k) {
            if (rt.services().device->openDialog()) say("dialog cancel");
            say("key back");
            say("wait 2");
            left = run.quit() || rt.scenes().activeName() != from;
        }
        if (!left) {
            std::fprintf(stderr, "monkey: after %s, %s cannot be left with the back key\n", scene.c_str(),
                         from.c_str());
            ++c.failed;
        }
        std::printf("monkey: %-24s %6ld events, %6ld checks, %ld failed\n", scene.c_str(), c.events, c.checks,
                    c.failed);
        total.events += c.events;
        total.checks += c.checks;
        total.failed += c.failed;
    }
    std::printf("monkey: %zu scenes, %ld events, %ld invariant checks, %ld failed\n", scenes.size(), total.events,
                total.checks, total.failed);
    return total.failed == 0 ? 0 : 1;
}
