/*
 * Asks a small sum and lets the asker go on only after the right button. PokazatParentControl
 * remembers the asker and opens the window, NoviVopros sets the question and labels, and
 * AnimButton passes one press to the ObrabotatNajatie sequence. That sequence shows the result,
 * then either notifies the asker and closes, or puts up a new question. The ujeNajali flag, shared
 * by these steps, blocks further presses while an answer is being handled.
 */
#include "menus/ParentControl.h"

#include <utility>

namespace raduga {

void ParentControl::wake() { instance_.claim(this); }

void ParentControl::onRemoved() { instance_.clearIf(this); }

void ParentControl::start() {
    aus = node()->get<SoundPlayer>();
    if (Node* w = okoshko.get()) {
        // Starts shrunk and turned by 90 degrees, the pose NajaliZakrit also ends in, so the first
        // opening looks like later ones.
        w->transform().setLocalScale({0, 0, 0});
        w->transform().setLocalRotationZ(w->transform().localRotationZ() + 90);
    }
}

void ParentControl::PokazatParentControl(Node* pTarget) {
    targetObject = pTarget;
    // A right answer leaves this flag set, so it has to be cleared on each opening.
    ujeNajali = false;
    if (Node* f = fon.get()) f->setLive(true);
    if (Node* w = okoshko.get()) {
        w->setLive(true);
        // A close still running would hide the window it is opening.
        Tween::cancel(w);
        Tween::scale(w, {1, 1, 1}, 0.7f).curve(Ease::OutBack);
        Tween::spinTo(w, 0, 0.5f).curve(Ease::OutBack);
    }
    NoviVopros();
}

std::string ParentControl::fillQuestion(const std::string& format, int a, const std::string& sign, int b) {
    const std::string parts[3] = {std::to_string(a), sign, std::to_string(b)};
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // One pass over the format, so inserted text is not searched again: 3, "+" and 4 turn
        // "{0}{1}{2}=" into "3+4=". Other braces, such as "{7}", are copied as they are.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
            format[i + 1] <= '2') {
            out += parts[format[i + 1] - '0'];
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

void ParentControl::NoviVopros() {
    // The upper bound is excluded, as the indexing in shufflePool relies on, so the answer is 2 to
    // 9.
    otvet = Random::range(2, 10);
    std::string sign;
    if (otvet >= 5) {
        // n stays below the answer, so the second number is at least 1: answer 7 with n = 3 asks
        // 3+4.
        int n = Random::range(2, otvet);
        chislo1 = n;
        chislo2 = otvet - n;
        sign = "+";
    } else {
        // Answers 2 to 4 become subtractions from 6 to 9, so the result stays positive: answer 3
        // with m = 8 asks 8-5.
        int m = Random::range(6, 10);
        chislo1 = m;
        chislo2 = m - otvet;
        sign = "-";
    }
    if (Text* t = voprosText.get()) t->text = fillQuestion(voprosFormat, chislo1, sign, chislo2);
    pravilnayaKnopka = Random::range(0, 3);
    if (static_cast<std::size_t>(pravilnayaKnopka) < massivOtvetov.size())
        if (Text* t = massivOtvetov[static_cast<std::size_t>(pravilnayaKnopka)].get()) t->text = std::to_string(otvet);
    shufflePool();
    // Walks the shuffled pool once, stepping over the right answer, so no pool entry is used
    // twice. With answer 7 on button 1 and a pool starting 4, 7, 2, buttons 0 and 2 get 4 and 2.
    std::size_t pos = 0;
    for (std::size_t i = 0; i < massivOtvetov.size(); ++i) {
        if (static_cast<int>(i) == pravilnayaKnopka) continue;
        while (pos < massivVariantov.size() && massivVariantov[pos] == otvet) ++pos;
        // When the pool runs out, the remaining labels keep their old text.
        if (pos >= massivVariantov.size()) break;
        if (Text* t = massivOtvetov[i].get()) t->text = std::to_string(massivVariantov[pos]);
        ++pos;
    }
}

// Each position swaps with a later one, so no value stays where the last shuffle left it.
void ParentControl::shufflePool() {
    int n = static_cast<int>(massivVariantov.size());
    // An empty or one-value pool skips the loop, so range is not asked to pick from nothing.
    for (int i = 0; i + 1 < n; ++i) {
        int j = Random::range(i + 1, n);
        std::swap(massivVariantov[static_cast<std::size_t>(i)], massivVariantov[static_cast<std::size_t>(j)]);
    }
}

std::string ParentControl::labelOf(int nomerKnopki) const {
    if (nomerKnopki < 0 || static_cast<std::size_t>(nomerKnopki) >= massivOtvetov.size()) return {};
    const Text* t = massivOtvetov[static_cast<std::size_t>(nomerKnopki)].get();
    return t ? t->text : std::string();
}

void ParentControl::AnimButton(int nomerKnopki) {
    if (ujeNajali) return;
    // Set before the sequence starts, so a second tap cannot start another one alongside it.
    ujeNajali = true;
    if (SoundPlayer* a = aus.get()) a->play();
    if (nomerKnopki >= 0 && static_cast<std::size_t>(nomerKnopki) < massivKnopok.size())
        if (Node* b = massivKnopok[static_cast<std::size_t>(nomerKnopki)].get())
            Tween::scale(b, b->transform().localScale() * 0.9f, 0.1f).pingPong(1);
    startSequence(ObrabotatNajatie(nomerKnopki), "ObrabotatNajatie");
}

Sequence ParentControl::ObrabotatNajatie(int nomerKnopki) {
    // The sign is not stored but worked out again from the answer; the limit of 5 must match the
    // one in NoviVopros.
    std::string sign = otvet < 5 ? "-" : "+";
    std::string primer = std::to_string(chislo1) + sign + std::to_string(chislo2);
    std::string label = labelOf(nomerKnopki);
    if (Text* t = voprosText.get()) t->text = primer + "=" + label;
    co_await wait(0.5f);
    // Compared by button position, not by label text.
    bool verno = nomerKnopki == pravilnayaKnopka;
    if (Text* t = voprosText.get()) t->text = primer + (verno ? "=<#8BC53FFF>" : "=<color=red>") + label + "</color>";
    co_await wait(0.6f);
    if (verno) {
        // The asker is told before the gate starts closing. ujeNajali stays set on this path, so
        // taps during the closing animation do nothing.
        if (Node* target = targetObject.get()) target->callScripts("ProshliControl");
        NajaliZakrit();
        co_return;
    }
    // The question flattens in height and the buttons in width for 0.1 seconds. NoviVopros runs
    // after that wait, when they are at their thinnest, which hides the change of text; the second
    // wait lets them unfold before presses count again.
    if (Text* t = voprosText.get()) Tween::scale(t->node(), {1, 0, 0}, 0.1f).pingPong(1);
    for (ObjRef& k : massivKnopok)
        if (Node* b = k.get()) Tween::scale(b, {0, 1, 0}, 0.1f).pingPong(1);
    co_await wait(0.1f);
    NoviVopros();
    co_await wait(0.1f);
    ujeNajali = false;
}

void ParentControl::NajaliZakrit() {
    Node* w = okoshko.get();
    // Without a window no tween would call SkritFon, so it is called directly.
    if (!w) {
        SkritFon();
        return;
    }
    Tween::cancel(w);
    // Closing by itself sends the asker nothing; only the right answer in ObrabotatNajatie does.
    // SkritFon waits for the tween's end, keeping the background up until the window has shrunk.
    Tween::scale(w, {0, 0, 0}, 0.7f).curve(Ease::InBack).then(this, "SkritFon");
    Tween::spinTo(w, 90, 0.7f).curve(Ease::InBack);
}

void ParentControl::SkritFon() {
    if (Node* w = okoshko.get()) w->setLive(false);
    if (Node* f = fon.get()) f->setLive(false);
}

void ParentControl::reflect(TypeBuilder<ParentControl>& t) {
    t.field("fon", &ParentControl::fon).field("okoshko", &ParentControl::okoshko);
    t.field("voprosText", &ParentControl::voprosText).field("massivOtvetov", &ParentControl::massivOtvetov);
    t.field("massivKnopok", &ParentControl::massivKnopok).field("targetObject", &ParentControl::targetObject);
    t.field("ujeNajali", &ParentControl::ujeNajali).field("otvet", &ParentControl::otvet);
    t.field("chislo1", &ParentControl::chislo1).field("chislo2", &ParentControl::chislo2);
    t.field("pravilnayaKnopka", &ParentControl::pravilnayaKnopka);
    t.field("massivVariantov", &ParentControl::massivVariantov).field("voprosFormat", &ParentControl::voprosFormat);
    t.method("PokazatParentControl", &ParentControl::PokazatParentControl);
    t.method("AnimButton", &ParentControl::AnimButton).method("NoviVopros", &ParentControl::NoviVopros);
    t.method("ObrabotatNajatie", &ParentControl::ObrabotatNajatie);
    t.method("NajaliZakrit", &ParentControl::NajaliZakrit).method("SkritFon", &ParentControl::SkritFon);
}

}  // namespace raduga
