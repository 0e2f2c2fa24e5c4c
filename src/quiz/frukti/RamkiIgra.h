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
#include "quiz/frukti/RamkaFrukta.h"
#include "quiz/frukti/Ramki.h"
#include "quiz/shared/Finale.h"
#include "quiz/shared/FirstAnswer.h"
#include "quiz/shared/Shuffle.h"

namespace raduga::quiz {

/// `Igra` gives `razdachi()` (its deals), `zadachaClip()` and `posleCvetaClip()` (said before and after the
/// colour's name) and `kOtvetPrerivaetZadachu` (an answer silences the rest of the task).
template <class Igra>
class RamkiIgra : public Script {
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
        if (const auto* e = tekushii(); e && !massivRamok.empty())
            firstAnswer_.answer(e->myColor, ramka->myColor == e->myColor, 1.f / static_cast<float>(massivRamok.size()),
                                Igra::kGame);
        startSequence(ObrabotatNajatieNaRamku(ramka, ramka->myColor), "ObrabotatNajatieNaRamku");
    }

    Sequence OzvuchitZadachu() {
        // The colour is fixed when the task starts, so a late clip still names the colour it asked for.
        const auto* e = tekushii();
        const int cvet = e ? toIndex(e->myColor) : -1;
        const SoundClip* imyaCveta = cvet >= 0 && cvet < static_cast<int>(massivClipovCvetov.size())
                                         ? massivClipovCvetov[static_cast<std::size_t>(cvet)]
                                         : nullptr;
        const SoundClip* zadacha = igra().zadachaClip();
        igrat(zadacha);
        co_await wait(zadacha ? zadacha->length : 0.f);
        igrat(imyaCveta);
        co_await wait(imyaCveta ? imyaCveta->length : 0.f);
        igrat(igra().posleCvetaClip());
    }

    /// `vybrano` is the colour the frame held when it was tapped: the answer is about what the child saw.
    Sequence ObrabotatNajatieNaRamku(Ref<RamkaFrukta> ramka, MyColors vybrano) {
        if (!ramka) co_return;
        PrinyatNajatie(*ramka.get(), buttonAus.get());
        co_await wait(kPauzaOtveta);

        if constexpr (Igra::kOtvetPrerivaetZadachu) stopSequence("OzvuchitZadachu");

        const auto* e = tekushii();
        if (!ramka || !e) co_return;
        const bool pravilno = vybrano == e->myColor;
        const SoundClip* otvet = Otvetit(*ramka.get(), pravilno, pravilnieClipi, nePravilnieClipi);
        igrat(otvet);
        co_await wait(otvet ? otvet->length : 0.f);

        if (RamkaFrukta* r = ramka.get(); r && r->ramkaSR) r->ramkaSR->color = kBelaya;
        if (!pravilno) {
            ujeNajali = false;
            co_return;
        }

        if (auto* reminder = node()->template get<TaskReminder>()) reminder->closeTask();
        ++tekIndex;
        UbratKartinki(massivRamok);
        UbratNadpis(nazvanieCveta.get());
        if (tekIndex == static_cast<int>(igra().razdachi().size())) {
            // The buttons ride in over the middle frames: the frames go first, so a child still tapping
            // pictures meets no button where a picture was.
            UbratRamki(massivRamok);
            co_await wait(VremyaUhodaRamok(massivRamok.size()));
            startSequence(ZakonchitIgru(), "ZakonchitIgru");
            co_return;
        }
        co_await wait(kUhodNadpisi);
        startSequence(igra().NovayaRazdacha(), "NovayaRazdacha");
    }

    Sequence ZakonchitIgru() {
        // A named value: GCC 12 frees a braced temporary handed to a coroutine twice.
        Finale chasti{knopkaDomoy, knopkaObnovit, aus, massivClipovTiUmnica, vsepravilno};
        co_await quiz::ZakonchitIgru(chasti);
    }

protected:
    /// Taps wait for the first deal (a replay starts closed too): one judged on the empty frames
    /// would be judged against the pictures dealt during its second of yellow.
    void nachat() {
        ujeNajali = true;
        tekIndex = 0;
    }
    /// The fields both games load and show, under the same names.
    static void reflectObshie(TypeBuilder<Igra>& t) {
        t.field("nazvanieCveta", &RamkiIgra::nazvanieCveta)
            .field("massivRamok", &RamkiIgra::massivRamok)
            .field("pravilnieClipi", &RamkiIgra::pravilnieClipi)
            .field("nePravilnieClipi", &RamkiIgra::nePravilnieClipi)
            .field("buttonAus", &RamkiIgra::buttonAus)
            .field("massivClipovTiUmnica", &RamkiIgra::massivClipovTiUmnica)
            .field("vsepravilno", &RamkiIgra::vsepravilno)
            .field("knopkaObnovit", &RamkiIgra::knopkaObnovit)
            .field("knopkaDomoy", &RamkiIgra::knopkaDomoy)
            .field("massivClipovCvetov", &RamkiIgra::massivClipovCvetov)
            .field("tekIndex", &RamkiIgra::tekIndex)
            .field("ujeNajali", &RamkiIgra::ujeNajali)
            .field("aus", &RamkiIgra::aus);
        t.method("NovayaRazdacha", &Igra::NovayaRazdacha)
            .method("OzvuchitZadachu", &RamkiIgra::OzvuchitZadachu)
            .method("ZakonchitIgru", &RamkiIgra::ZakonchitIgru);
    }

    /// The deal being played, or nullptr past the last.
    auto* tekushii() {
        auto& v = igra().razdachi();
        using Razdacha = typename std::remove_reference_t<decltype(v)>::value_type;
        if (tekIndex < 0 || tekIndex >= static_cast<int>(v.size())) return static_cast<Razdacha*>(nullptr);
        return &v[static_cast<std::size_t>(tekIndex)];
    }
    void igrat(const SoundClip* c) {
        if (SoundPlayer* a = aus.get()) {
            a->clip = c;
            a->play();
        }
    }
    /// The deal's frames are filled: they grow in, the label shows and the question opens.
    void pokazatRazdachu(const auto& e) {
        PokazatKartinki(massivRamok);
        PokazatNadpis(nazvanieCveta.get(), e.nazvanieCveta, e.nazvanieColor, obvodkaSceny_);
        ujeNajali = false;
        firstAnswer_.open();
        if (auto* reminder = node()->template get<TaskReminder>()) reminder->openTask();
    }

private:
    Igra& igra() { return static_cast<Igra&>(*this); }
    FirstAnswer firstAnswer_;  ///< the deal's first tap, for the parent's corner
    std::optional<Color> obvodkaSceny_;
};

}  // namespace raduga::quiz
