/*
 * Asks a sum of two numbers on a keypad and tells the asking object when the answer is right.
 * Pokazat() remembers the asker, shows the window and sets a question through NoviVopros();
 * NajaliKnopku() gathers the digits and hands the finished answer to Judge(). A right answer calls
 * the asker and closes the window, a wrong one brings a new question. ujeNajali locks the keys
 * from the last digit until the next question.
 */
#include "menus/ParentalControl.h"

#include <string>

namespace raduga {

void ParentalControl::wake() { instance_.claim(this); }

void ParentalControl::start() { aus_ = node()->get<SoundPlayer>(); }

void ParentalControl::onRemoved() { instance_.clearIf(this); }

void ParentalControl::playClip(const SoundClip* c) {
    if (SoundPlayer* a = aus_.get(); a && c) a->playOver(c);
}

void ParentalControl::Pokazat(Node* target) {
    targetObject = target;
    if (Node* f = fon.get()) f->setLive(true);
    if (Node* w = okno.get()) w->setLive(true);
    NoviVopros();
    if (Node* w = okno.get()) {
        // A closing shrink may still be running when the window is asked for again; it must go
        // before the growth starts.
        Tween::cancel(w);
        Tween::scale(w, {1, 1, 1}, 0.6f).curve(Ease::OutBack);
    }
    playClip(popClip);
}

void ParentalControl::NoviVopros() {
    ujeNajali = false;
    int a = Random::range(2, 18);
    // One number is at least 10 and the other at least 2, so the smallest sum is 2 + 10 = 12 and
    // the answer needs two digits.
    int b = a <= 9 ? Random::range(10, 18) : Random::range(2, 10);
    verniOtvet = a + b;
    if (Text* t = vopros1.get()) t->text = std::to_string(a);
    if (Text* t = vopros2.get()) t->text = std::to_string(b);
    if (Text* t = otvet.get()) {
        t->color = answerColor;
        t->text = "?";
    }
    pervayaCifra = -1;
}

void ParentalControl::NajaliKnopku(int cifra) {
    if (ujeNajali) return;
    if (cifra >= 0 && static_cast<std::size_t>(cifra) < knopki.size())
        if (Node* k = knopki[static_cast<std::size_t>(cifra)].get()) Tween::scale(k, scale, 0.1f).pingPong(1);
    playClip(buttonClip);
    if (pervayaCifra < 0) {
        pervayaCifra = cifra;
        if (Text* t = otvet.get()) t->text = std::to_string(pervayaCifra);
        if (verniOtvet > 9) return;  // a two-digit sum waits for its second digit
        ujeNajali = true;
    } else {
        ujeNajali = true;
        // For 17 the keys 1 and 7 give 1 * 10 + 7. A leading 0 counts as a typed digit, so 0 then
        // 7 makes 7 and is judged wrong.
        pervayaCifra = pervayaCifra * 10 + cifra;
        if (Text* t = otvet.get()) t->text = std::to_string(pervayaCifra);
    }
    startSequence(Judge(), "Judge");
}

Sequence ParentalControl::Judge() {
    if (pervayaCifra == verniOtvet) {
        if (Text* t = otvet.get()) t->color = {0, 1, 0, 1};
        co_await wait(0.5f);
        if (Node* target = targetObject.get()) target->callScripts("ProshliProverku");
        NajaliZakrit();
    } else {
        if (Text* t = otvet.get()) t->color = {1, 0, 0, 1};
        co_await wait(0.7f);
        // Resets the typed value, the colour and the key lock, so typing can start again.
        NoviVopros();
    }
}

void ParentalControl::NajaliZakrit() {
    playClip(popClip);
    Node* w = okno.get();
    if (!w) {
        Hide();
        return;
    }
    Tween::cancel(w);
    // Hide() is called by name once the shrink ends; hiding at once would cut the animation off.
    Tween::scale(w, {0, 0, 0}, 0.5f).curve(Ease::InBack).then(this, "Hide");
}

void ParentalControl::Hide() {
    if (Node* f = fon.get()) f->setLive(false);
    if (Node* w = okno.get()) w->setLive(false);
}

void ParentalControl::reflect(TypeBuilder<ParentalControl>& t) {
    t.field("fon", &ParentalControl::fon).field("okno", &ParentalControl::okno);
    t.field("popClip", &ParentalControl::popClip).field("buttonClip", &ParentalControl::buttonClip);
    t.field("vopros1", &ParentalControl::vopros1).field("vopros2", &ParentalControl::vopros2);
    t.field("otvet", &ParentalControl::otvet).field("knopki", &ParentalControl::knopki);
    t.field("answerColor", &ParentalControl::answerColor);
    t.field("verniOtvet", &ParentalControl::verniOtvet).field("pervayaCifra", &ParentalControl::pervayaCifra);
    t.field("targetObject", &ParentalControl::targetObject).field("scale", &ParentalControl::scale);
    t.field("ujeNajali", &ParentalControl::ujeNajali);
    t.method("Pokazat", &ParentalControl::Pokazat).method("NoviVopros", &ParentalControl::NoviVopros);
    t.method("NajaliKnopku", &ParentalControl::NajaliKnopku).method("NajaliZakrit", &ParentalControl::NajaliZakrit);
    t.method("Hide", &ParentalControl::Hide);
}

}  // namespace raduga
