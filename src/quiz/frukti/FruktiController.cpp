#include "quiz/frukti/FruktiController.h"

#include "quiz/frukti/Ramki.h"
#include "quiz/shared/FinalIgri.h"

namespace raduga {

void FruktiController::start() {
    aus = gameObject()->get<AudioSource>();
    Shuffle(massivFruktov);
    tekIndex = 0;
    for (const FruktiISprite& e : massivFruktov)
        for (const Sprite* s : e.massivSpritov) spriteList.push_back({e.myColor, s});
    startSequence(NovayaRazdacha(), "NovayaRazdacha");
}

FruktiController::FruktiISprite* FruktiController::tekushii() {
    if (tekIndex < 0 || tekIndex >= static_cast<int>(massivFruktov.size())) return nullptr;
    return &massivFruktov[static_cast<std::size_t>(tekIndex)];
}

void FruktiController::igrat(const AudioClip* c) {
    if (AudioSource* a = aus.get()) {
        a->clip = c;
        a->play();
    }
}

Sequence FruktiController::NovayaRazdacha() {
    co_await wait(quiz::kPauzaPeredRazdachei);

    startSequence(OzvuchitZadachu(), "OzvuchitZadachu");

    Shuffle(massivRamok);

    FruktiISprite* e = tekushii();
    if (!e) co_return;
    Shuffle(e->massivSpritov);
    if (!massivRamok.empty() && !e->massivSpritov.empty())
        if (RamkaFrukta* pervaya = massivRamok.front().get()) {
            const int k = Random::range(0, static_cast<int>(e->massivSpritov.size()));
            pervaya->Polojit(e->myColor, e->massivSpritov[static_cast<std::size_t>(k)]);
        }

    UstanovitSluchainiSprite();

    Shuffle(massivRamok);
    quiz::PokazatKartinki(massivRamok);
    quiz::PokazatNadpis(nazvanieCveta.get(), e->nazvanieCveta, e->nazvanieColor, obvodkaSceny_);

    ujeNajali = false;
    pervyiOtvet_.otkryt();
}

void FruktiController::UstanovitSluchainiSprite() {
    const FruktiISprite* e = tekushii();
    if (!e || massivRamok.size() < 2) return;
    Shuffle(spriteList);
    std::size_t k = 1;
    for (const CvetISprite& para : spriteList) {
        if (para.myColor == e->myColor) continue;
        if (RamkaFrukta* r = massivRamok[k].get()) r->Polojit(para.myColor, para.sprite);
        if (k + 1 == massivRamok.size()) break;
        ++k;
    }
}

Sequence FruktiController::OzvuchitZadachu() {
    // The colour is fixed when the task starts, so a late clip still names the colour it asked for.
    const FruktiISprite* e = tekushii();
    const int cvet = e ? toIndex(e->myColor) : -1;
    const AudioClip* imyaCveta = cvet >= 0 && cvet < static_cast<int>(massivClipovCvetov.size())
                                     ? massivClipovCvetov[static_cast<std::size_t>(cvet)]
                                     : nullptr;
    igrat(naidifruktiClip);
    co_await wait(naidifruktiClip ? naidifruktiClip->length : 0.f);
    igrat(imyaCveta);
    co_await wait(imyaCveta ? imyaCveta->length : 0.f);
    igrat(cvetaClip);
}

void FruktiController::NajaliNaRamku(RamkaFrukta* ramka) {
    if (ujeNajali || !ramka) return;
    ujeNajali = true;
    if (const auto* e = tekushii()) pervyiOtvet_.otvet(e->myColor, ramka->myColor == e->myColor);
    startSequence(ObrabotatNajatieNaRamku(ramka), "ObrabotatNajatieNaRamku");
}

Sequence FruktiController::ObrabotatNajatieNaRamku(Ref<RamkaFrukta> ramka) {
    if (!ramka) co_return;
    quiz::PrinyatNajatie(*ramka.get(), buttonAus.get());
    co_await wait(quiz::kPauzaOtveta);

    const FruktiISprite* e = tekushii();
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
    if (tekIndex == static_cast<int>(massivFruktov.size())) {
        startSequence(ZakonchitIgru(), "ZakonchitIgru");
        co_return;
    }
    quiz::UbratKartinki(massivRamok);
    quiz::UbratNadpis(nazvanieCveta.get());
    co_await wait(quiz::kUhodNadpisi);
    startSequence(NovayaRazdacha(), "NovayaRazdacha");
}

Sequence FruktiController::ZakonchitIgru() {
    // A named value: GCC 12 frees a braced temporary handed to a coroutine twice.
    quiz::FinalIgri chasti{knopkaDomoy, knopkaObnovit, aus, massivClipovTiUmnica, vsepravilno};
    co_await quiz::ZakonchitIgru(chasti);
}

void FruktiController::reflect(TypeBuilder<FruktiController>& t) {
    t.field("massivFruktov", &FruktiController::massivFruktov)
        .field("nazvanieCveta", &FruktiController::nazvanieCveta)
        .field("massivRamok", &FruktiController::massivRamok)
        .field("pravilnieClipi", &FruktiController::pravilnieClipi)
        .field("nePravilnieClipi", &FruktiController::nePravilnieClipi)
        .field("buttonAus", &FruktiController::buttonAus)
        .field("massivClipovTiUmnica", &FruktiController::massivClipovTiUmnica)
        .field("vsepravilno", &FruktiController::vsepravilno)
        .field("knopkaObnovit", &FruktiController::knopkaObnovit)
        .field("knopkaDomoy", &FruktiController::knopkaDomoy)
        .field("massivClipovCvetov", &FruktiController::massivClipovCvetov)
        .field("naidifruktiClip", &FruktiController::naidifruktiClip)
        .field("cvetaClip", &FruktiController::cvetaClip)
        .field("tekIndex", &FruktiController::tekIndex)
        .field("ujeNajali", &FruktiController::ujeNajali)
        .field("aus", &FruktiController::aus)
        .field("spriteList", &FruktiController::spriteList);
    t.method("NovayaRazdacha", &FruktiController::NovayaRazdacha)
        .method("OzvuchitZadachu", &FruktiController::OzvuchitZadachu)
        .method("ZakonchitIgru", &FruktiController::ZakonchitIgru)
        .method("UstanovitSluchainiSprite", &FruktiController::UstanovitSluchainiSprite);
}

}  // namespace raduga
