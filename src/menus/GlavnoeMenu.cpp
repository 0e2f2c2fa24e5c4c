/*
 * Plays the menu's opening as one timed sequence. start() puts the titles at their opening place
 * and stores where they belong, and StartGame() then tweens them back and brings in the rest. The
 * tweens are not awaited: the waits between them set the rhythm, so a changed duration may need
 * its wait changed too. With m_perviZapusk clear, the title and main button steps are skipped and
 * the hamster sets off after 1 s instead of about 4.5 s.
 */
#include "menus/GlavnoeMenu.h"

#include <algorithm>

#include "menus/OkoshkoOcenit.h"

namespace raduga {

void GlavnoeMenu::start() {
    if (m_perviZapusk) {
        Node* t1 = title1.get();
        Node* t2 = title2.get();
        if (t1) {
            // The scene's position must be stored before the title is moved: StartGame() has no
            // other record of where to bring it back.
            title1Pos_ = t1->transform().position();
            t1->transform().setPosition({0, -4, 0});
            t1->transform().setLocalScale(t1->transform().localScale() * 2.f);
        }
        if (t2) {
            title2Pos_ = t2->transform().position();
            t2->transform().setPosition({0, -4, 0});
            t2->transform().setLocalPosition(t2->transform().localPosition() * 2.f);
        }
    }
    // The end point mirrors the starting x about 1: a hamster at -3 runs to 5. Taken here, before
    // any tween moves it.
    if (Node* h = xomyak.get()) hamsterEndX_ = 2 - h->transform().position().x;
    aus_ = node()->get<SoundPlayer>();
    startSequence(StartGame(), "StartGame");
}

void GlavnoeMenu::update() {
    if (Input::backPressed()) Platform::device().quit();
}

Sequence GlavnoeMenu::StartGame() {
    co_await wait(1.0f);
    if (m_perviZapusk) {
        if (aus_) aus_->play();
        if (Node* t1 = title1.get()) {
            Tween::move(t1, title1Pos_, 0.2f);
            Tween::scale(t1, {1, 1, 1}, 0.2f);
            t1->setLive(true);
        }
        co_await wait(0.5f);
        if (Node* t2 = title2.get()) {
            Tween::move(t2, title2Pos_, 0.2f);
            Tween::scale(t2, {1, 1, 1}, 0.2f);
            t2->setLive(true);
        }
        co_await wait(0.5f);
        if (PhysicsBody* rb = veseloRB.get()) rb->setBodyType(BodyType::Dynamic);
        co_await wait(0.5f);
        if (Node* k = Knopki.get()) Tween::moveX(k, 0, 2.0f);
        // As long as the slide of Knopki above, so the two buttons grow once it has arrived.
        co_await wait(2.0f);
        if (Node* b = knopkaMenuIgr.get()) {
            Tween::scale(b, {1, 1, 1}, 1.0f);
            Tween::moveInParentX(b, 3, 1.0f);
        }
        if (Node* b = knopkaRaskraski.get()) {
            Tween::scale(b, {1, 1, 1}, 1.0f);
            Tween::moveInParentX(b, -3, 1.0f);
        }
        if (Node* g = glavnayaKnopka.get())
            if (Animator* a = g->get<Animator>()) a->setEnabled(true);
    }
    if (Node* h = xomyak.get()) Tween::move(h, {hamsterEndX_, 4, 0}, 2.0f);
    // One target per button; a list shorter than the other leaves the extra buttons where they are.
    std::size_t n = std::min(drugieKnopki.size(), posYdrugieknopki.size());
    // Each button sets off 0.4 s after the one before: the third waits 0.8 s and lands at 1.3 s.
    for (std::size_t i = 0; i < n; ++i)
        if (Node* b = drugieKnopki[i].get())
            Tween::moveY(b, posYdrugieknopki[i], 0.5f).after(0.4f * static_cast<float>(i)).curve(Ease::OutCirc);
    // Matches the hamster's 2 s run; a shorter wait would hide it on the way.
    co_await wait(2.0f);
    if (Node* h = xomyak.get()) h->setLive(false);
}

void GlavnoeMenu::PokazatOcenit() {
    if (OkoshkoOcenit* o = OkoshkoOcenit::instance())
        o->Pokazat(false, nullptr);
    else
        Log::error("GlavnoeMenu: the scene has no rate window");
}

void GlavnoeMenu::reflect(TypeBuilder<GlavnoeMenu>& t) {
    t.field("m_perviZapusk", &GlavnoeMenu::m_perviZapusk).field("veseloRB", &GlavnoeMenu::veseloRB);
    t.field("title1", &GlavnoeMenu::title1).field("title2", &GlavnoeMenu::title2);
    t.field("xomyak", &GlavnoeMenu::xomyak).field("Knopki", &GlavnoeMenu::Knopki);
    t.field("glavnayaKnopka", &GlavnoeMenu::glavnayaKnopka).field("knopkaMenuIgr", &GlavnoeMenu::knopkaMenuIgr);
    t.field("knopkaRaskraski", &GlavnoeMenu::knopkaRaskraski).field("drugieKnopki", &GlavnoeMenu::drugieKnopki);
    t.field("posYdrugieknopki", &GlavnoeMenu::posYdrugieknopki);
    t.method("StartGame", &GlavnoeMenu::StartGame).method("PokazatOcenit", &GlavnoeMenu::PokazatOcenit);
}

}  // namespace raduga
