/*
 * Decides from saved answers whether to offer the rating window, then runs the window itself. The
 * static PokazatOkoshkoOcenit applies the policy and opens the instance claimed in wake. Each
 * button saves its answer before the closing animation starts, and ZakritOkno hides everything
 * when that ends. Rating goes on to ProshliControl, either directly or after the gate, and that
 * opens the store page.
 */
#include "menus/OkoshkoOcenit.h"

#include "frame/Nastroiki.h"
#include "frame/PrefsBool.h"
#include "menus/StoreGate.h"

namespace raduga {

namespace {
// 172800, so the clock values it is added to are taken as seconds.
constexpr std::int64_t kTwoDays = std::int64_t{2} * 24 * 3600;

std::string nowText() {
    Clock& c = Platform::clock();
    return c.format(c.nowLocal());
}
}  // namespace

void OkoshkoOcenit::PokazatOkoshkoOcenit() {
    if (Prefs::getInt("UjeOcenili", 0) == 1 || Prefs::getInt("NajaliNet", 0) == 1) return;
    if (Prefs::getInt("NajaliPozje", 0) == 1) {
        // Read back in the device's culture: a date written in another one (the language changed)
        // cannot be read, and the two days start again from now.
        std::optional<std::int64_t> data;
        if (Prefs::has("DataNajaliPozje")) data = Platform::clock().parse(Prefs::getString("DataNajaliPozje"));
        if (!data) {
            Prefs::setString("DataNajaliPozje", nowText());
            return;
        }
        // A "later" saved at 1000000 blocks the offer until 1172800. The flag is not cleared
        // afterwards, so from then on every call offers the window until a button saves a new
        // answer.
        if (*data + kTwoDays > Platform::clock().nowLocal()) return;
    }
    if (OkoshkoOcenit* o = instance())
        o->Pokazat(false, nullptr);
    else
        Log::error("OkoshkoOcenit: the scene " + Scenes::activeName() + " has no rate window");
}

void OkoshkoOcenit::wake() { instance_.claim(this); }

void OkoshkoOcenit::start() { aus = node()->get<SoundPlayer>(); }

void OkoshkoOcenit::onRemoved() { instance_.clearIf(this); }

void OkoshkoOcenit::Pokazat(bool pBezControla, Node* targetObject) {
    bezControla = pBezControla;
    m_targetObject = targetObject;
    if (Node* f = fon.get()) f->setLive(true);
    if (Node* w = okno.get()) {
        // The window rests at scale 0 while hidden, so it has to be live before the tween can be
        // seen growing it.
        w->setLive(true);
        // A close still running would hide the window it is opening.
        Tween::cancel(w);
        Tween::scale(w, {1, 1, 1}, 0.6f).curve(Ease::OutBack);
    }
    PlayPop();
}

void OkoshkoOcenit::PokazatOkno(bool pBezControla) { Pokazat(pBezControla, nullptr); }

void OkoshkoOcenit::PlayPop() {
    if (SoundPlayer* a = aus.get(); a && popClip) a->playOver(popClip);
}

void OkoshkoOcenit::zakrit() {
    Node* w = okno.get();
    // With no window there is no tween to call ZakritOkno at its end, so the background is hidden
    // at once.
    if (!w) {
        ZakritOkno();
        return;
    }
    Tween::cancel(w);
    Tween::scale(w, {0, 0, 0}, 0.6f).curve(Ease::InBack).then(this, "ZakritOkno");
}

void OkoshkoOcenit::NajaliZakrit() {
    // Closing counts as a refusal: PokazatOkoshkoOcenit returns early for good once this is 1.
    Prefs::setInt("NajaliNet", 1);
    Prefs::setString("DataNajaliNet", nowText());
    zakrit();
}

void OkoshkoOcenit::NajaliPozje() {
    Prefs::setInt("NajaliPozje", 1);
    Prefs::setString("DataNajaliPozje", nowText());
    zakrit();
}

void OkoshkoOcenit::NajaliOcenit() {
    // Runs first, so the window is already closing when the gate opens. It also saves "NajaliNet",
    // which ends later offers whatever happens at the gate.
    NajaliZakrit();
    if (bezControla) {
        ProshliControl();
        return;
    }
    StoreGate::ask(node(), "OkoshkoOcenit");
}

void OkoshkoOcenit::ProshliControl() {
    PrefsBool::SetBool("UjeOcenili2", true);
    // The target is null when the window was opened by the policy or by PokazatOkno; then nobody
    // is told.
    if (Node* t = m_targetObject.get()) t->callScripts("NajaliOcenit");
    // The window always sends the parent to the Google page, whatever store the build is for.
    Platform::device().openUrl(Nastroiki::storeLink(static_cast<int>(TipPlatformiAndroid::Google)));
}

void OkoshkoOcenit::ZakritOkno() {
    if (Node* f = fon.get()) f->setLive(false);
    if (Node* w = okno.get()) {
        w->setLive(false);
        // Back to zero even when no closing tween ran, so the next Pokazat grows the window from
        // nothing.
        w->transform().setLocalScale({0, 0, 0});
    }
}

void OkoshkoOcenit::reflect(TypeBuilder<OkoshkoOcenit>& t) {
    t.field("fon", &OkoshkoOcenit::fon).field("okno", &OkoshkoOcenit::okno).field("popClip", &OkoshkoOcenit::popClip);
    t.field("bezControla", &OkoshkoOcenit::bezControla).field("m_targetObject", &OkoshkoOcenit::m_targetObject);
    t.method("PokazatOkno", &OkoshkoOcenit::PokazatOkno).method("NajaliZakrit", &OkoshkoOcenit::NajaliZakrit);
    t.method("NajaliPozje", &OkoshkoOcenit::NajaliPozje).method("NajaliOcenit", &OkoshkoOcenit::NajaliOcenit);
    // One method under two names, so a caller using either name reaches it.
    t.method("ProshliControl", &OkoshkoOcenit::ProshliControl)
        .method("ProshliProverku", &OkoshkoOcenit::ProshliControl)
        .method("ZakritOkno", &OkoshkoOcenit::ZakritOkno);
    t.method("PlayPop", &OkoshkoOcenit::PlayPop);
}

}  // namespace raduga
