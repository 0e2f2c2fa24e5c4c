/*
 * Builds a headless game for one test on top of TestRuntime, clears the statics that would carry
 * over from an earlier test in the same process, then lets the test queue input, step frames and
 * count components.
 */
#pragma once
// A headless game runtime with every script registered and the frame's statics reset.
#include <string>

#include "app/Game.h"
#include "frame/Fading.h"
#include "frame/FonovayaMusica.h"
#include "frame/Nastroiki.h"
#include "platform/Api.h"
#include "platform/services/Services.h"
#include "support/TestRuntime.h"

namespace raduga::test {

inline void resetFrameStatics() {
    Nastroiki::instance.clear();
    FonovayaMusica::instance.clear();
    Nastroiki::fadeColor = Color::white();
}

struct GameRuntime : TestRuntime {
    explicit GameRuntime(std::string assetRoot = std::string(RADUGA_SOURCE_DIR) + "/assets")
        : TestRuntime(std::move(assetRoot)) {
        registerGame();
        resetFrameStatics();
    }
    // The unchecked cast relies on TestRuntime building its services with Services::headless.
    HeadlessDevice& device() { return static_cast<HeadlessDevice&>(*rt->services().device); }
    void pressBack() { rt->input().queue({InputEvent::Kind::Back, 0, {}}); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt->frame(1.0f / 60.0f);
    }
    // Counts components, not nodes, by exact type name: two matches on one node add 2. Nodes
    // awaiting destruction and components without type info are left out.
    std::size_t count(const std::string& type) {
        std::size_t n = 0;
        rt->world().forEach([&](Node& o) {
            for (auto& c : o.components())
                if (c->typeInfo() && c->typeInfo()->name == type && !o.destroyPending()) ++n;
        });
        return n;
    }
};

inline std::string testAssets() { return std::string(RADUGA_SOURCE_DIR) + "/tests/assets"; }

}  // namespace raduga::test
