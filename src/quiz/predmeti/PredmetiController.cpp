#include "quiz/predmeti/PredmetiController.h"

#include "quiz/frukti/Ramki.h"
#include "quiz/shared/FinalIgri.h"

namespace raduga {

void PredmetiController::start() {
    aus = gameObject()->get<AudioSource>();
    Shuffle(massivPredmetov);
    tekIndex = 0;
    startSequence(NovayaRazdacha(), "NovayaRazdacha");
}

PredmetiController::PredmetiiISprite* PredmetiController::tekushii() {
    if (tekIndex < 0 || tekIndex >= static_cast<int>(massivPredmetov.size())) return nullptr;
    return &massivPredmetov[static_cast<std::size_t>(tekIndex)];
}

void PredmetiController::igrat(const AudioClip* c) {
    if (AudioSource* a = aus.get()) {
        a->clip = c;
        a->play();
    }
}

Sequence PredmetiController::NovayaRazdacha() {
    co_await wait(quiz::kPauzaPeredRazdachei);

    startSequence("OzvuchitZadachu");

    PredmetiiISprite* e = tekushii();
    if (!e) co_return;
    Shuffle(massivRamok);
    Shuffle(e->massivPravilnixSpritov);
    Shuffle(e->massivNePravilnixSpritov);

    for (std::size_t j = 0; j < massivRamok.size(); ++j) {
        RamkaFrukta* r = massivRamok[j].get();
        if (!r) continue;
        if (j == 0) {
            r->Polojit(e->myColor, e->massivPravilnixSpritov.empty() ? nullptr : e->massivPravilnixSpritov[0]);
        } else {
            // Element 0 of the wrong pictures is never shown: frame j takes element j.
            r->Polojit(MyColors::NOCOLOR,
                       j < e->massivNePravilnixSpritov.size() ? e->massivNePravilnixSpritov[j] : nullptr);
        }
    }
    quiz::PokazatKartinki(massivRamok);
    quiz::PokazatNadpis(nazvanieCveta.get(), e->nazvanieCveta, e->nazvanieColor, obvodkaSceny_);

    ujeNajali = false;
    pervyiOtvet_.otkryt();
}

Sequence PredmetiController::OzvuchitZadachu() {
    const PredmetiiISprite* e = tekushii();
    const int cvet = e ? toIndex(e->myColor) : -1;
    const AudioClip* imyaCveta = cvet >= 0 && cvet < static_cast<int>(massivClipovCvetov.size())
                                     ? massivClipovCvetov[static_cast<std::size_t>(cvet)]
                                     : nullptr;
    igrat(naidiKartinkiClip);
    co_await wait(naidiKartinkiClip ? naidiKartinkiClip->length : 0.f);
    igrat(imyaCveta);
    co_await wait(imyaCveta ? imyaCveta->length : 0.f);
    igrat(cvetClip);
}

void PredmetiController::NajaliNaRamku(RamkaFrukta* ramka) {
    if (ujeNajali || !ramka) return;
    ujeNajali = true;
    if (const auto* e = tekushii()) pervyiOtvet_.otvet(e->myColor, ramka->myColor == e->myColor);
    startSequence(ObrabotatNajatieNaRamku(ramka), "ObrabotatNajatieNaRamku");
}

Sequence PredmetiController::ObrabotatNajatieNaRamku(Ref<RamkaFrukta> ramka) {
    if (!ramka) co_return;
    quiz::PrinyatNajatie(*ramka.get(), buttonAus.get());
    co_await wait(quiz::kPauzaOtveta);

    stopSequence("OzvuchitZadachu");

    const PredmetiiISprite* e = tekushii();
    if (!ramka || !e) co_return;
    const bool pravilno = ramka->myColor == e->myColor;
    const AudioClip* otvet = quiz::Otvetit(*ramka.get(), pravilno, pravilnieClipi, nePravilnieClipi);
    igrat(otvet);
    co_await wait(otvet ? otvet->length : 0.f);

    if (RamkaFrukta* r = ramka.get(); r && r->ramkaSR) r->ramkaSR->color = quiz::kBelaya;
    if (!pravilno) {
        ujeNajali = false;
        co_return;
    }

    ++tekIndex;
    if (tekIndex == static_cast<int>(massivPredmetov.size())) {
        startSequence(ZakonchitIgru(), "ZakonchitIgru");
        co_return;
    }
    quiz::UbratKartinki(massivRamok);
    quiz::UbratNadpis(nazvanieCveta.get());
    co_await wait(quiz::kUhodNadpisi);
    startSequence(NovayaRazdacha(), "NovayaRazdacha");
}

Sequence PredmetiController::ZakonchitIgru() {
    // A named value: GCC 12 frees a braced temporary handed to a coroutine twice.
    quiz::FinalIgri chasti{knopkaDomoy, knopkaObnovit, aus, massivClipovTiUmnica, vsepravilno};
    co_await quiz::ZakonchitIgru(chasti);
}

void PredmetiController::reflect(TypeBuilder<PredmetiController>& t) {
    t.field("massivPredmetov", &PredmetiController::massivPredmetov)
        .field("massivRamok", &PredmetiController::massivRamok)
        .field("pravilnieClipi", &PredmetiController::pravilnieClipi)
        .field("nePravilnieClipi", &PredmetiController::nePravilnieClipi)
        .field("buttonAus", &PredmetiController::buttonAus)
        .field("massivClipovTiUmnica", &PredmetiController::massivClipovTiUmnica)
        .field("vsepravilno", &PredmetiController::vsepravilno)
        .field("nazvanieCveta", &PredmetiController::nazvanieCveta)
        .field("knopkaObnovit", &PredmetiController::knopkaObnovit)
        .field("knopkaDomoy", &PredmetiController::knopkaDomoy)
        .field("massivClipovCvetov", &PredmetiController::massivClipovCvetov)
        .field("naidiKartinkiClip", &PredmetiController::naidiKartinkiClip)
        .field("cvetClip", &PredmetiController::cvetClip)
        .field("tekIndex", &PredmetiController::tekIndex)
        .field("ujeNajali", &PredmetiController::ujeNajali)
        .field("aus", &PredmetiController::aus);
    t.method("NovayaRazdacha", &PredmetiController::NovayaRazdacha)
        .method("OzvuchitZadachu", &PredmetiController::OzvuchitZadachu)
        .method("ZakonchitIgru", &PredmetiController::ZakonchitIgru);
}

}  // namespace raduga
