/*
 * Builds a whole playable game scene in its constructor, then lets a test step time, tap frames
 * and read the result. Clips are registered first, then the scene nodes and sleeping frames are
 * made, one of the two controllers is filled, and the frames wake last. From then on, the
 * advancing runtime drives the controller, and each trace line is parsed into the shared event
 * list that the voice and sound queries filter. Queries go through whichever controller pointer is
 * set, so the same test code works for both games.
 */
#pragma once
// The fruit game or the objects game built in code on one set of frames: four frames, a few
// colours with pictures of their own, clips of chosen lengths, and the trace collected, so tests
// of both games can share one script of taps.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/Api.h"
#include "platform/core/Trace.h"
#include "quiz/frukti/FruktiController.h"
#include "quiz/predmeti/PredmetiController.h"
#include "support/TestRuntime.h"
#include "support/TraceEvents.h"

namespace raduga::test {

enum class FrameQuiz { Frukti, Predmeti };

// The tests put this in front of parameterised test names, so it must stay made of letters, digits
// and underscores, as GoogleTest requires.
inline const char* quizScene(FrameQuiz i) { return i == FrameQuiz::Frukti ? "Frukti" : "Predmeti"; }

// Kept a plain aggregate because tests fill it with designated initialisers such as {.quiz = ...,
// .seed = ...}. C++ wants those in declaration order, so reordering the fields breaks the callers.
struct FrameGameOptions {
    FrameQuiz quiz = FrameQuiz::Frukti;
    std::vector<MyColors> colours{MyColors::Krasni, MyColors::Sini, MyColors::Zeleni, MyColors::Jelti};
    int picturesPerColour = 2;  ///< pictures of each colour
    // In the objects game, frame j of the controller's array shows entry j of the wrong list, so
    // that list needs at least this many entries. By default it has 3 other colours times 2
    // pictures, 6 entries for 4 frames.
    int frameCount = 4;
    std::uint64_t seed = 7;
};

struct FrameGameStage {
    // The trace sink captures this, so a stage must stay where it was built; returning a freshly
    // made one from a helper is fine, because C++17 constructs it in place. The sink is set before
    // any node exists, so events from the setup are collected too.
    explicit FrameGameStage(FrameGameOptions o = {}) : opts(o), rt(std::string(RADUGA_SOURCE_DIR) + "/assets", o.seed) {
        registerGame();
        rt->trace().setSink([this](const std::string& l) { events.push_back(nlohmann::json::parse(l)); });
        // Every clip must be registered before byName looks for it, or the controller gets a null
        // pointer. The lengths decide what is being spoken at a given moment: a tap 0.2 s into the
        // 0.9 s request is answered at 1.2 s, while the colour's name is being said.
        for (auto [name, len] : std::vector<std::pair<const char*, float>>{{"voice/naidi", 0.9f},
                                                                           {"voice/cveta", 0.5f},
                                                                           {"sfx/tap", 0.2f},
                                                                           {"sfx/pop_in", 0.3f},
                                                                           {"voice/molodec", 0.8f},
                                                                           {"voice/otlichno", 0.9f},
                                                                           {"voice/poprobui_eshe", 1.2f},
                                                                           {"voice/posmotri_vnimatelno", 1.1f},
                                                                           {"voice/ti_vse_nashel", 2.4f},
                                                                           {"voice/vse_pravilno", 1.3f}})
            clip(name, len);
        for (int c = 0; c < kColorCount; ++c) clip("voice/cvet" + std::to_string(c), 0.8f);

        Node* game = Objects::create("Igra");
        game->add<SoundPlayer>();
        // The press sound has a player on its own node, so its play events can be told from the
        // controller's voice by node.
        Node* tapSound = Objects::create("KnopkaZvuk");
        tapSound->add<SoundPlayer>()->clip = byName("sfx/tap");
        Node* caption = Objects::create("Nadpis");
        caption->transform().setLocalScale({0, 0, 0});
        Text* label = caption->add<Text>();
        Node* homeButton = Objects::create("Domoy");
        homeButton->transform().setPosition({-7, 4, 0});
        Node* replayButton = Objects::create("Obnovit");
        replayButton->transform().setPosition({7, -6, 0});
        // Starts off; the tests take its going live as the sign that the finale has brought in the
        // buttons.
        replayButton->setLive(false);

        std::vector<Ref<RamkaFrukta>> refs;
        for (int i = 0; i < opts.frameCount; ++i) {
            Node* r = Objects::create("Ramka" + std::to_string(i));
            r->setLive(false);  // wakes once its fields are set, as a scene's objects do
            // Centres are 3.2 apart: -4.8, -1.6, 1.6 and 4.8 for four frames. The boxes are 2.9
            // wide, which leaves a gap of 0.3, and the row is centred on zero only with four
            // frames.
            r->transform().setPosition({-4.8f + 3.2f * static_cast<float>(i), 0, 0});
            r->add<SpriteView>();
            r->add<BoxShape>()->size = {2.9f, 2.9f};
            r->add<SoundPlayer>()->clip = byName("sfx/pop_in");
            // The picture is a child with its own scale, so it can grow and shrink while the frame
            // around it keeps its size.
            Node* k = Objects::create("Kartinka", r);
            k->transform().setLocalScale({0, 0, 0});
            k->add<SpriteView>();
            RamkaFrukta* rf = r->add<RamkaFrukta>();
            rf->kartinka = k;
            rf->igraPredmeti = opts.quiz == FrameQuiz::Predmeti;
            refs.emplace_back(rf);
            frames.push_back(rf);
        }

        auto picturesOf = [&](MyColors c) {
            std::vector<const Sprite*> out;
            for (int k = 0; k < opts.picturesPerColour; ++k)
                out.push_back(sprite(std::to_string(toIndex(c)) + "_" + std::to_string(k)));
            return out;
        };
        const Color tint{0.2f, 0.4f, 0.6f, 1};
        if (opts.quiz == FrameQuiz::Frukti) {
            fc = game->add<FruktiController>();
            for (MyColors c : opts.colours)
                fc->massivFruktov.push_back({c, tint, picturesOf(c), "cvet " + std::to_string(toIndex(c))});
            fill(*fc, refs, label, tapSound, homeButton, replayButton);
            fc->naidifruktiClip = byName("voice/naidi");
            fc->cvetaClip = byName("voice/cveta");
            for (auto& r : frames) r->fc = fc;
        } else {
            pc = game->add<PredmetiController>();
            for (MyColors c : opts.colours) {
                PredmetiController::PredmetiiISprite e{
                    c, picturesOf(c), {}, "cvet " + std::to_string(toIndex(c)), tint};
                // The wrong list takes the pictures of all the other colours, so none of them can
                // match the asked one. The same sprite pointer appears in several entries.
                for (MyColors other : opts.colours)
                    if (other != c)
                        for (const Sprite* s : picturesOf(other)) e.massivNePravilnixSpritov.push_back(s);
                pc->massivPredmetov.push_back(std::move(e));
            }
            fill(*pc, refs, label, tapSound, homeButton, replayButton);
            pc->naidiKartinkiClip = byName("voice/naidi");
            pc->cvetClip = byName("voice/cveta");
            for (auto& r : frames) r->pc = pc;
        }
        // Waking comes last, when each frame already has its picture, its game flag and its
        // controller pointer.
        for (RamkaFrukta* r : frames) r->node()->setLive(true);
    }

    // ---- driving ----
    void frame() { rt->frame(kDt); }
    void run(float seconds) { rt.run(seconds, kDt); }
    bool runUntil(const std::function<bool()>& done, float limit = 30.f) { return rt.runUntil(done, limit, kDt); }
    /// Until taps count and the label is up, then one second more for the pictures to grow in.
    bool untilDealt() {
        // Both conditions are needed: after a right answer taps stay blocked while the deal is
        // cleared, so a label still up from that deal does not count.
        if (!runUntil([this] { return !alreadyTapped() && labelShown(); })) return false;
        run(1.0f);
        return true;
    }
    // Calls the handler directly, without any hit test, so a tap arrives even when the frame is
    // shrunk or its picture is not shown yet.
    void tap(RamkaFrukta* r) {
        PointerEvent e;
        r->onTap(e);
    }

    // ---- looking ----
    Script* controller() const { return fc ? static_cast<Script*>(fc) : static_cast<Script*>(pc); }
    // Moves on once the reaction to a right answer is over, and equals deals() when the game is
    // finished.
    int dealIndex() const { return fc ? fc->tekIndex : pc->tekIndex; }
    bool alreadyTapped() const { return fc ? fc->ujeNajali : pc->ujeNajali; }
    int deals() const { return static_cast<int>(opts.colours.size()); }
    // Valid only while dealIndex() is below deals(), since the index is not checked; right() and
    // wrong() carry the same condition.
    MyColors asked() const {
        const auto i = static_cast<std::size_t>(dealIndex());
        return fc ? fc->massivFruktov[i].myColor : pc->massivPredmetov[i].myColor;
    }
    Text* label() const { return fc ? fc->nazvanieCveta.get() : pc->nazvanieCveta.get(); }
    bool labelShown() const { return label()->node()->transform().localScale().x > 0.99f; }
    const std::vector<Ref<RamkaFrukta>>& dealtFrames() const { return fc ? fc->massivRamok : pc->massivRamok; }
    // Null when no frame carries the asked colour, as can happen before the pictures are dealt.
    RamkaFrukta* right() const {
        for (RamkaFrukta* r : frames)
            if (r->myColor == asked()) return r;
        return nullptr;
    }
    // The counter drops only on frames that do not match, because the colour test comes first:
    // wrong(1) skips one wrong frame and returns the next, in the order made. Null when there are
    // too few.
    RamkaFrukta* wrong(int n = 0) const {
        for (RamkaFrukta* r : frames)
            if (r->myColor != asked() && n-- == 0) return r;
        return nullptr;
    }
    static MyColors colourOf(const Sprite* s) {
        // std::stoi stops at the underscore, so "2_1" gives 2.
        return s ? static_cast<MyColors>(std::stoi(s->name)) : MyColors::NOCOLOR;
    }
    const Sprite* picture(const RamkaFrukta* r) const { return r->kartinkaSR->sprite; }
    Color frameColour(const RamkaFrukta* r) const { return r->ramkaSR->color; }
    SoundPlayer* voice() const { return controller()->node()->get<SoundPlayer>(); }
    std::string voiceClip() const { return voice()->clip ? voice()->clip->name : std::string(); }
    std::vector<nlohmann::json> of(const std::string& ev, const Node* obj = nullptr, std::size_t from = 0) const {
        return eventsOf(events, ev, obj, from);
    }
    // Clip names in the order the controller's node started them: request, praise and consolation
    // alike. Pass an earlier events.size() as from to leave out what was said before.
    std::vector<std::string> said(std::size_t from = 0) const {
        std::vector<std::string> out;
        for (auto& p : of("play", controller()->node(), from)) out.push_back(p["clip"]);
        return out;
    }

    static constexpr float kDt = 1.0f / 60.0f;
    FrameGameOptions opts;
    TestRuntime rt;
    // Exactly one of these two is set by the constructor; the queries test fc and otherwise use
    // pc.
    FruktiController* fc = nullptr;
    PredmetiController* pc = nullptr;
    std::vector<RamkaFrukta*> frames;  ///< in the order made (the controller shuffles its own array)
    std::vector<nlohmann::json> events;

private:
    // A template because the two controllers are separate types that merely share these field
    // names; renaming a field in one of them breaks the build here.
    template <class C>
    void fill(C& c, std::vector<Ref<RamkaFrukta>>& refs, Text* label, Node* tapSound, Node* homeButton,
              Node* replayButton) {
        c.massivRamok = refs;
        c.nazvanieCveta = label;
        c.buttonAus = tapSound->get<SoundPlayer>();
        c.knopkaDomoy = homeButton;
        c.knopkaObnovit = replayButton;
        c.pravilnieClipi = {byName("voice/molodec"), byName("voice/otlichno")};
        c.nePravilnieClipi = {byName("voice/poprobui_eshe"), byName("voice/posmotri_vnimatelno")};
        c.massivClipovTiUmnica = {byName("voice/ti_vse_nashel")};
        c.vsepravilno = byName("voice/vse_pravilno");
        // Pushed in index order for every colour, not just those in play, so that position i holds
        // the name of colour i.
        for (int i = 0; i < kColorCount; ++i) c.massivClipovCvetov.push_back(byName("voice/cvet" + std::to_string(i)));
    }
    void clip(const std::string& name, float length) {
        auto c = std::make_unique<SoundClip>();
        c->name = name;
        c->length = length;
        clips.push_back(std::move(c));
    }
    const SoundClip* byName(const std::string& name) const {
        for (auto& c : clips)
            if (c->name == name) return c.get();
        return nullptr;
    }
    /// Pictures are named "<colour value>_<n>", so a test can tell a picture's colour by its name.
    const Sprite* sprite(const std::string& name) {
        for (auto& s : sprites)
            if (s->name == name) return s.get();
        auto s = std::make_unique<Sprite>();
        s->name = name;
        s->size = {2.2f, 2.2f};
        sprites.push_back(std::move(s));
        return sprites.back().get();
    }
    // Held by pointer so that addresses handed to the controllers and players stay valid while the
    // vectors grow.
    std::vector<std::unique_ptr<SoundClip>> clips;
    std::vector<std::unique_ptr<Sprite>> sprites;
};

}  // namespace raduga::test
