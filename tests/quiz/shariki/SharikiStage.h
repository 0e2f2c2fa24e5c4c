/*
 * Builds a playable scene in the constructor, then lets a test drive it and look at the result.
 * Clips are made first, because the controller and balloons are wired to them by name; nodes,
 * sprites and the controller's lists follow. A test then advances time in steps of kDt, taps
 * through the controller and reads either the controller's fields or the collected events. The
 * stage owns the clips and sprites, while the game objects hold plain pointers to them, so the
 * stage must outlive their use.
 */
#pragma once
// A small balloon game built in code: four balloons, a few colours, clips of chosen lengths,
// and the trace collected, so tests can watch what the game plays, shows and moves.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/Api.h"
#include "platform/core/Trace.h"
#include "quiz/shariki/SharikiController.h"
#include "support/TestRuntime.h"
#include "support/TraceEvents.h"

namespace raduga::test {

struct SharikiOptions {
    // The order matters: massivSpritov is filled in this order, so tekIndex counts positions in
    // this list, not enum values.
    std::vector<MyColors> colours{MyColors::Krasni, MyColors::Sini, MyColors::Zeleni};
    int balloons = 4;
    float findVoiceLength = 0.7f;
    float colourVoiceLength = 0.8f;
    std::uint64_t seed = 7;
};

struct SharikiStage {
    using Options = SharikiOptions;
    explicit SharikiStage(Options o = {}) : opts(o), rt(std::string(RADUGA_SOURCE_DIR) + "/assets", o.seed) {
        registerGame();
        // Each trace line must be a complete JSON text, since parse throws on anything else. The
        // sink is set before the nodes are created, so events traced during the build are kept
        // too.
        rt->trace().setSink([this](const std::string& l) { events.push_back(nlohmann::json::parse(l)); });
        // Every name looked up with byName further down has to be made in this block, or the field
        // silently gets null.
        clip("voice/naidi", opts.findVoiceLength);
        clip("voice/shariki", 0.8f);
        clip("sfx/error", 0.4f);
        clip("sfx/pop_in", 0.3f);
        clip("sfx/pop", 0.4f);
        clip("voice/molodec", 0.8f);
        clip("voice/otlichno", 0.8f);
        clip("voice/ti_vse_nashel", 2.4f);
        clip("voice/vse_pravilno", 1.3f);
        // All twelve colour clips are made whatever opts.colours holds, so the list filled from
        // them below has no gaps.
        for (int c = 0; c < 12; ++c) clip("voice/cvet" + std::to_string(c), opts.colourVoiceLength);

        Node* game = Objects::create("Igra");
        game->add<SoundPlayer>();
        sc = game->add<SharikiController>();

        Node* explosion = Objects::create("Vzriv");
        explosion->add<Sparks>();
        explosion->add<SoundPlayer>()->clip = byName("sfx/pop");
        sc->sharikExplosion = explosion;

        Node* caption = Objects::create("Nadpis");
        caption->transform().setLocalScale({0, 0, 0});
        sc->colorText = caption->add<Text>();

        Node* homeButton = Objects::create("Domoy");
        homeButton->transform().setPosition({-7, 4, 0});
        Node* replayButton = Objects::create("Obnovit");
        replayButton->transform().setPosition({7, -6, 0});
        replayButton->setLive(false);
        sc->knopkaDomoy = homeButton;
        sc->knopkaObnovit = replayButton;

        for (int i = 0; i < opts.balloons; ++i) {
            Node* balloon = Objects::create("Shar" + std::to_string(i));
            // Balloons stand 4 units apart from x = -6, so the default four land at -6, -2, 2 and
            // 6.
            balloon->transform().setPosition({-6.f + 4.f * static_cast<float>(i), 0, 0});
            balloon->transform().setLocalScale({0, 0, 0});
            balloon->add<SpriteView>();
            balloon->add<Animator>();
            balloon->add<SoundPlayer>()->clip = byName("sfx/pop_in");
            Sharik* sh = balloon->add<Sharik>();
            // The link goes both ways: the balloon knows its controller, and the controller lists
            // the balloon.
            sh->sc = sc;
            sc->massivSharikov.emplace_back(sh);
        }

        for (MyColors c : opts.colours) {
            auto s = std::make_unique<Sprite>();
            s->name = "sharik_" + std::to_string(static_cast<int>(c));
            s->size = {1.6f, 2.4f};
            // The tint follows the enum number, so colours differ from one another: number 3 gives
            // v = 0.25 and the tint (0.25, 0.5, 0.75).
            const float v = static_cast<float>(static_cast<int>(c)) / 12.f;
            sc->massivSpritov.push_back(
                {c, Color{v, 0.5f, 1 - v, 1}, s.get(), "cvet " + std::to_string(static_cast<int>(c))});
            // Moving the unique_ptr leaves the sprite at the same address, so the pointer stored
            // just above stays valid.
            sprites.push_back(std::move(s));
        }
        // Position c holds the clip "voice/cvet" + c, so this list can be indexed by colour
        // number, unlike massivSpritov.
        for (int c = 0; c < 12; ++c) sc->massivClipovCvetov.push_back(byName("voice/cvet" + std::to_string(c)));
        sc->naidiClip = byName("voice/naidi");
        sc->sharikiClip = byName("voice/shariki");
        sc->errorClip = byName("sfx/error");
        sc->pravilnieClipi = {byName("voice/molodec"), byName("voice/otlichno")};
        sc->massivClipovTiUmnica = {byName("voice/ti_vse_nashel")};
        sc->vsepravilno = byName("voice/vse_pravilno");
    }

    // ---- driving ----
    void frame() { rt->frame(kDt); }
    void run(float seconds) { rt.run(seconds, kDt); }
    bool runUntil(const std::function<bool()>& done, float limit = 20.f) { return rt.runUntil(done, limit, kDt); }
    bool untilPlaying() {
        return runUntil([this] { return !sc->idetRazdacha; });
    }

    // ---- looking ----
    float now() const { return static_cast<float>(rt.rt->time()); }
    // Needs tekIndex to be a valid position in massivSpritov; the index is not checked.
    MyColors asked() const { return sc->massivSpritov[static_cast<std::size_t>(sc->tekIndex)].myColor; }
    // With true, gives the balloons of the asked colour; with false, the others. Empty references
    // are skipped, but hidden balloons are included.
    std::vector<Sharik*> balloons(bool right) const {
        std::vector<Sharik*> out;
        for (auto& r : sc->massivSharikov)
            if (Sharik* s = r.get(); s && (s->color == asked()) == right) out.push_back(s);
        return out;
    }
    /// Bursts every right balloon still shown; the last tap ends the deal.
    void burstAll() {
        // The list is a copy taken before the first tap, so a change of the asked colour midway
        // does not alter who is tapped. Whether a balloon is shown is checked just before its own
        // tap.
        for (Sharik* s : balloons(true))
            if (s->node()->liveSelf()) sc->NajaliNaSharik(s);
    }
    SoundPlayer* voice() const { return sc->node()->get<SoundPlayer>(); }
    // An empty string means that no clip is set, which lets tests compare names without a null
    // check.
    std::string voiceClip() const { return voice()->clip ? voice()->clip->name : std::string(); }
    /// Trace events of a kind, optionally only about one object, from index `from` on.
    std::vector<nlohmann::json> of(const std::string& ev, const Node* obj = nullptr, std::size_t from = 0) const {
        return eventsOf(events, ev, obj, from);
    }

    static constexpr float kDt = 1.0f / 60.0f;
    Options opts;
    TestRuntime rt;
    SharikiController* sc = nullptr;
    std::vector<nlohmann::json> events;

private:
    void clip(const std::string& name, float length) {
        auto c = std::make_unique<SoundClip>();
        c->name = name;
        c->length = length;
        clips.push_back(std::move(c));
    }
    // Compares names one by one and returns the first match, or null for an unknown name.
    const SoundClip* byName(const std::string& name) const {
        for (auto& c : clips)
            if (c->name == name) return c.get();
        return nullptr;
    }
    // Held by unique_ptr so that the clips stay put when the vector grows, keeping the pointers
    // from byName valid.
    std::vector<std::unique_ptr<SoundClip>> clips;
    std::vector<std::unique_ptr<Sprite>> sprites;
};

}  // namespace raduga::test
