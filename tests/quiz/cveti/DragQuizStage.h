#pragma once
// The flower scene or the bird scene, loaded as the player loads it and driven by scenario lines,
// so drags and drops go through the real hit test. Both games have three carried slots and three
// targets; slot k of the controller's array belongs to target k.
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/core/Trace.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "quiz/cveti/CvetokController.h"
#include "quiz/ptici/PtichkaController.h"
#include "support/TestRuntime.h"
#include "support/TraceEvents.h"

namespace raduga::test {

enum class DragQuiz { Cveti, Ptici };

/// The colour names the scenes speak, by MyColors value.
inline const char* const kSpokenColours[] = {"beli", "cherni", "seri",  "korichnevi", "fioletovi", "goluboy",
                                             "sini", "zeleni", "jelti", "oranjevi",   "krasni",    "rozovi"};

inline const char* quizScene(DragQuiz p) { return p == DragQuiz::Cveti ? "Cveti" : "Ptici"; }

struct DragQuizStage {
    explicit DragQuizStage(DragQuiz p, std::uint64_t seed = 7)
        : quiz(p), rt(std::string(RADUGA_SOURCE_DIR) + "/assets", seed) {
        rt->trace().setSink([this](const std::string& l) { events.push_back(nlohmann::json::parse(l)); });
        loaded = rt->scenes().loadNow(quizScene(p));
        rt->frame(kDt);
    }

    /// Runs scenario lines; false (with the runner's message in `error`) when one fails.
    bool play(const std::string& lines) {
        ScenarioRunner runner(*rt);
        runner.screenshot = [](Runtime&, const std::string&, std::string&) { return true; };
        std::istringstream in(lines);
        const bool ok = runner.run(in, "test");
        error = runner.error();
        return ok;
    }
    void run(float seconds) { rt.run(seconds, kDt); }
    void frame() { rt->frame(kDt); }
    bool runUntil(const std::function<bool()>& done, float limit = 30.f) { return rt.runUntil(done, limit, kDt); }
    /// Runs through the laying out of the current deal (4 s of flowers, 3.4 s of birds, a margin).
    void untilDealt() { run(quiz == DragQuiz::Cveti ? 4.2f : 3.6f); }

    // ---- selectors and objects ----
    std::string slotSel(int k) const {
        return quiz == DragQuiz::Cveti ? "@CvetokController.massivCvetochek[" + std::to_string(k) + "]"
                                       : "@PtichkaController.massivPtichek[" + std::to_string(k) + "]";
    }
    std::string targetSel(int k) const {
        return quiz == DragQuiz::Cveti ? "@CvetokController.massivVaz[" + std::to_string(k) + "]"
                                       : "@PtichkaController.massivDomikov[" + std::to_string(k) + "]";
    }
    std::string drag(int slot, int target) const { return "drag " + slotSel(slot) + " to " + targetSel(target) + "\n"; }

    CvetokController* cc() const { return find<CvetokController>(); }
    PtichkaController* pc() const { return find<PtichkaController>(); }
    Script* controller() const { return cc() ? static_cast<Script*>(cc()) : static_cast<Script*>(pc()); }
    Node* slot(int k) const {
        const auto i = static_cast<std::size_t>(k);
        return cc() ? cc()->massivCvetochek[i]->node() : pc()->massivPtichek[i]->node();
    }
    Node* target(int k) const {
        const auto i = static_cast<std::size_t>(k);
        return cc() ? cc()->massivVaz[i]->node() : pc()->massivDomikov[i]->node();
    }
    bool slotDroped(int k) const {
        const auto i = static_cast<std::size_t>(k);
        return cc() ? cc()->massivCvetochek[i]->droped : pc()->massivPtichek[i]->droped;
    }
    bool targetDroped(int k) const {
        const auto i = static_cast<std::size_t>(k);
        return cc() ? cc()->massivVaz[i]->droped : pc()->massivDomikov[i]->droped;
    }
    MyColors slotColour(int k) const {
        const auto i = static_cast<std::size_t>(k);
        return cc() ? cc()->massivCvetochek[i]->color : pc()->massivPtichek[i]->color;
    }
    MyColors targetColour(int k) const {
        const auto i = static_cast<std::size_t>(k);
        return cc() ? cc()->massivVaz[i]->color : pc()->massivDomikov[i]->color;
    }
    int placed() const { return cc() ? cc()->kolichestvoPravilnix : pc()->kolichestvoPravilnix; }
    int dealIndex() const { return cc() ? cc()->tekIndex : pc()->tekIndex; }
    int entries() const {
        return cc() ? static_cast<int>(cc()->massivVazICvetov.size()) : static_cast<int>(pc()->massivPrefabs.size());
    }
    int order(int k) const { return slot(k)->get<DrawGroup>()->drawOrder; }
    SoundPlayer* voice() const { return controller()->node()->get<SoundPlayer>(); }
    std::string voiceClip() const { return voice()->clip ? voice()->clip->name : std::string(); }
    SoundPlayer* informationVoice() const { return Objects::find("/Informacia")->get<SoundPlayer>(); }
    std::vector<nlohmann::json> of(const std::string& ev, const Node* obj = nullptr, std::size_t from = 0) const {
        return eventsOf(events, ev, obj, from);
    }
    /// Plays every pair of the current deal, slot k to target k.
    bool playDeal() { return play(drag(0, 0) + "wait 0.5\n" + drag(1, 1) + "wait 0.5\n" + drag(2, 2) + "wait 0.5\n"); }

    static constexpr float kDt = 1.0f / 60.0f;
    DragQuiz quiz;
    TestRuntime rt;
    bool loaded = false;
    std::string error;
    std::vector<nlohmann::json> events;

private:
    template <class T>
    T* find() const {
        for (Node* o : rt.rt->world().roots())
            if (T* t = o->getBelow<T>()) return t;
        return nullptr;
    }
};

}  // namespace raduga::test
