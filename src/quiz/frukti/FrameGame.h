#pragma once
// What the fruit and objects games share beyond the frames' looks: the voice, the tasks spoken, the
// judging of a tapped frame and the finale. A game supplies its deals (one colour each, with the
// label's text and tint), how a deal fills the frames, and the two clips around the colour's name.
#include <optional>
#include <type_traits>
#include <vector>

#include "frame/MyColors.h"
#include "frame/TaskReminder.h"
#include "platform/Api.h"
#include "quiz/frukti/FrameRow.h"
#include "quiz/frukti/RamkaFrukta.h"
#include "quiz/shared/Finale.h"
#include "quiz/shared/FirstAnswer.h"
#include "quiz/shared/Shuffle.h"
#include "quiz/shared/Voice.h"

namespace raduga::quiz {

/// `Game` gives `deals()` (its deals), `taskClip()` and `afterColourClip()` (said before and after the
/// colour's name) and `kAnswerStopsTask` (an answer silences the rest of the task).
template <class Game>
class FrameGame : public Script {
public:
    // Scene-set.
    Ref<Text> nazvanieCveta;
    std::vector<Ref<RamkaFrukta>> massivRamok;
    std::vector<const SoundClip*> pravilnieClipi;
    std::vector<const SoundClip*> nePravilnieClipi;
    Ref<SoundPlayer> buttonAus;  ///< a frame's press sound
    std::vector<const SoundClip*> massivClipovTiUmnica;
    const SoundClip* vsepravilno = nullptr;
    ObjRef knopkaObnovit;
    ObjRef knopkaDomoy;
    std::vector<const SoundClip*> massivClipovCvetov;  ///< by MyColors value

    // State.
    int tekIndex = 0;
    /// A tap is being judged, a solved deal cleared or the first deal not yet laid out: taps are ignored.
    bool ujeNajali = true;
    Ref<SoundPlayer> aus;  ///< the voice

    template <class T>
    static void Shuffle(std::vector<T>& a) {
        quiz::Shuffle(a);
    }

    void NajaliNaRamku(RamkaFrukta* ramka) {
        if (ujeNajali || !ramka) return;
        ujeNajali = true;
        if (const auto* e = currentDeal(); e && !massivRamok.empty())
            firstAnswer_.answer(e->myColor, ramka->myColor == e->myColor, 1.f / static_cast<float>(massivRamok.size()),
                                Game::kGame);
        startSequence(ObrabotatNajatieNaRamku(ramka, ramka->myColor), "ObrabotatNajatieNaRamku");
    }

    Sequence OzvuchitZadachu() {
        // The colour is fixed when the task starts, so a late clip still names the colour it asked for.
        const auto* e = currentDeal();
        const int cvet = e ? toIndex(e->myColor) : -1;
        const SoundClip* colourName = cvet >= 0 && cvet < static_cast<int>(massivClipovCvetov.size())
                                          ? massivClipovCvetov[static_cast<std::size_t>(cvet)]
                                          : nullptr;
        const SoundClip* task = igra().taskClip();
        say(aus.get(), task);
        co_await wait(task ? task->length : 0.f);
        say(aus.get(), colourName);
        co_await wait(colourName ? colourName->length : 0.f);
        say(aus.get(), igra().afterColourClip());
    }

    /// `chosen` is the colour the frame held when it was tapped: the answer is about what the child saw.
    Sequence ObrabotatNajatieNaRamku(Ref<RamkaFrukta> ramka, MyColors chosen) {
        if (!ramka) co_return;
        takeTap(*ramka.get(), buttonAus.get());
        co_await wait(kAnswerPause);

        if constexpr (Game::kAnswerStopsTask) stopSequence("OzvuchitZadachu");

        const auto* e = currentDeal();
        if (!ramka || !e) co_return;
        const bool right = chosen == e->myColor;
        const SoundClip* otvet = showAnswer(*ramka.get(), right, pravilnieClipi, nePravilnieClipi);
        say(aus.get(), otvet);
        co_await wait(otvet ? otvet->length : 0.f);

        if (RamkaFrukta* r = ramka.get(); r && r->ramkaSR) r->ramkaSR->color = kWhite;
        if (!right) {
            ujeNajali = false;
            co_return;
        }

        if (auto* reminder = node()->template get<TaskReminder>()) reminder->closeTask();
        ++tekIndex;
        hidePictures(massivRamok);
        hideLabel(nazvanieCveta.get());
        if (tekIndex == static_cast<int>(igra().deals().size())) {
            // The buttons ride in over the middle frames: the frames go first, so a child still tapping
            // pictures meets no button where a picture was.
            hideFrames(massivRamok);
            co_await wait(hideFramesTime(massivRamok.size()));
            startSequence(ZakonchitIgru(), "ZakonchitIgru");
            co_return;
        }
        co_await wait(kLabelShrinkTime);
        startSequence(igra().NovayaRazdacha(), "NovayaRazdacha");
    }

    Sequence ZakonchitIgru() {
        // A named value: GCC 12 frees a braced temporary handed to a coroutine twice.
        Finale parts{knopkaDomoy, knopkaObnovit, aus, massivClipovTiUmnica, vsepravilno};
        co_await quiz::ZakonchitIgru(parts);
    }

protected:
    /// Taps wait for the first deal (a replay starts closed too): one judged on the empty frames
    /// would be judged against the pictures dealt during its second of yellow.
    void beginGame() {
        ujeNajali = true;
        tekIndex = 0;
    }
    /// The fields both games load and show, under the same names.
    static void reflectShared(TypeBuilder<Game>& t) {
        t.field("nazvanieCveta", &FrameGame::nazvanieCveta)
            .field("massivRamok", &FrameGame::massivRamok)
            .field("pravilnieClipi", &FrameGame::pravilnieClipi)
            .field("nePravilnieClipi", &FrameGame::nePravilnieClipi)
            .field("buttonAus", &FrameGame::buttonAus)
            .field("massivClipovTiUmnica", &FrameGame::massivClipovTiUmnica)
            .field("vsepravilno", &FrameGame::vsepravilno)
            .field("knopkaObnovit", &FrameGame::knopkaObnovit)
            .field("knopkaDomoy", &FrameGame::knopkaDomoy)
            .field("massivClipovCvetov", &FrameGame::massivClipovCvetov)
            .field("tekIndex", &FrameGame::tekIndex)
            .field("ujeNajali", &FrameGame::ujeNajali)
            .field("aus", &FrameGame::aus);
        t.method("NovayaRazdacha", &Game::NovayaRazdacha)
            .method("OzvuchitZadachu", &FrameGame::OzvuchitZadachu)
            .method("ZakonchitIgru", &FrameGame::ZakonchitIgru);
    }

    /// The deal being played, or nullptr past the last.
    auto* currentDeal() {
        auto& v = igra().deals();
        using Deal = typename std::remove_reference_t<decltype(v)>::value_type;
        if (tekIndex < 0 || tekIndex >= static_cast<int>(v.size())) return static_cast<Deal*>(nullptr);
        return &v[static_cast<std::size_t>(tekIndex)];
    }
    /// The deal's frames are filled: they grow in, the label shows and the question opens.
    void showDeal(const auto& e) {
        showPictures(massivRamok);
        showLabel(nazvanieCveta.get(), e.nazvanieCveta, e.nazvanieColor, sceneOutline_);
        ujeNajali = false;
        firstAnswer_.open();
        if (auto* reminder = node()->template get<TaskReminder>()) reminder->openTask();
    }

private:
    Game& igra() { return static_cast<Game&>(*this); }
    FirstAnswer firstAnswer_;  ///< the deal's first tap, for the parent's corner
    std::optional<Color> sceneOutline_;
};

}  // namespace raduga::quiz
