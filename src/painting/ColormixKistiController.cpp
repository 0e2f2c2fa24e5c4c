/*
 * Runs a colouring scene in which each picture has its own column of brushes. Choosing a brush
 * sets tekCvet and tilts that brush; a finished region reports back through ProveritFinish, which
 * names the colour and counts towards applause. The arrows go through changePicture, which slides
 * the pictures, swaps the formulas and lays out the brushes again. isMoving blocks further changes
 * from there until NextMoveLevel runs. Slots, pictures and formulas are matched by index, and the
 * small lookups return null for an index out of range or an empty reference.
 */
#include "painting/ColormixKistiController.h"

#include <algorithm>

#include "painting/PictureSlide.h"
#include "painting/RaskrasMenyaColormix.h"

namespace raduga {

Ref<ColormixKistiController> ColormixKistiController::instance;

void ColormixKistiController::Kartinka::reflectRecord(RecordBuilder<Kartinka>& r) {
    r.field("kolichestvoCvetov", &Kartinka::kolichestvoCvetov);
    r.field("kolichestvoObektov", &Kartinka::kolichestvoObektov);
    r.field("kolichestvoRaskrashen", &Kartinka::kolichestvoRaskrashen);
    r.field("massivCvetovKistey", &Kartinka::massivCvetovKistey);
    r.field("kartinka", &Kartinka::kartinka);
}

void ColormixKistiController::reflect(TypeBuilder<ColormixKistiController>& t) {
    t.field("eaysyType", &ColormixKistiController::eaysyType);
    t.field("aplodismenti", &ColormixKistiController::aplodismenti);
    t.field("massivKlipovCvetov", &ColormixKistiController::massivKlipovCvetov);
    t.field("massivKistey", &ColormixKistiController::massivKistey);
    t.field("massivSpritovKistey", &ColormixKistiController::massivSpritovKistey);
    t.field("massivKartinok", &ColormixKistiController::massivKartinok);
    t.field("massivFormul", &ColormixKistiController::massivFormul);
    t.field("informaciaAus", &ColormixKistiController::informaciaAus);
    t.field("spacing", &ColormixKistiController::spacing);
    t.field("tekCvet", &ColormixKistiController::tekCvet);
    // Working state, listed so that dumps show it.
    t.field("tekKartinka", &ColormixKistiController::tekKartinka);
    t.field("predKartinka", &ColormixKistiController::predKartinka);
    t.field("predVibranKist", &ColormixKistiController::predVibranKist);
    t.field("isMoving", &ColormixKistiController::isMoving);
    t.field("shirina", &ColormixKistiController::shirina);
    t.field("kistStartPos", &ColormixKistiController::kistStartPos);
    t.field("kistScale1", &ColormixKistiController::kistScale1);
    t.field("kistScale2", &ColormixKistiController::kistScale2);
    t.field("kistScale3", &ColormixKistiController::kistScale3);
    t.method("NajaliKist", &ColormixKistiController::NajaliKist);
    t.method("NextButtonClick", &ColormixKistiController::NextButtonClick);
    t.method("BackButtonClick", &ColormixKistiController::BackButtonClick);
    t.method("ObnovitClick", &ColormixKistiController::ObnovitClick);
    t.method("RasstavitKisti", &ColormixKistiController::RasstavitKisti);
    t.method("NextMoveLevel", &ColormixKistiController::NextMoveLevel);
}

void ColormixKistiController::wake() {
    // A controller of a closed scene has cleared itself in onRemoved, so this one takes over.
    if (!instance.get()) instance = Ref<ColormixKistiController>(this);
}

void ColormixKistiController::onRemoved() {
    // Only the registered controller clears the reference, so removing a second one leaves the
    // active one in place.
    if (instance.get() == this) instance = {};
}

void ColormixKistiController::start() {
    cam = Ref<Camera>(Camera::main());
    // The visible width, used later to push pictures off screen: size 5 with aspect 1.6 gives 16.
    // Without a camera the default stays.
    if (Camera* c = cam.get()) shirina = 2 * c->orthographicSize * c->aspect();
    aus = Ref<SoundPlayer>(node()->get<SoundPlayer>());
    RasstavitKisti();
}

// Points into massivKartinok, so the result must not be kept across a change to that vector. Null
// means there is no picture at this index, as with an empty list.
ColormixKistiController::Kartinka* ColormixKistiController::current() {
    if (tekKartinka < 0 || tekKartinka >= static_cast<int>(massivKartinok.size())) return nullptr;
    return &massivKartinok[static_cast<std::size_t>(tekKartinka)];
}

Node* ColormixKistiController::slot(int i) const {
    if (i < 0 || i >= static_cast<int>(massivKistey.size())) return nullptr;
    return massivKistey[static_cast<std::size_t>(i)].get();
}

Node* ColormixKistiController::formula(int i) const {
    if (i < 0 || i >= static_cast<int>(massivFormul.size())) return nullptr;
    return massivFormul[static_cast<std::size_t>(i)].get();
}

// Works in two passes: the first puts every brush back at the start position and shows only the
// first n, the second sends those n to their places. It reads the picture through current(), so
// tekKartinka must be set before the call.
void ColormixKistiController::RasstavitKisti() {
    const Kartinka* k = current();
    const int n = k ? k->kolichestvoCvetov : 0;
    // More paints need smaller brushes: up to three use the first scale, four the second, five or
    // more the third.
    const Vec3 scale = n < 4 ? kistScale1 : n == 4 ? kistScale2 : kistScale3;
    for (int i = 0; i < static_cast<int>(massivKistey.size()); ++i) {
        Node* b = slot(i);
        if (!b) continue;
        // A slide-in or a turn back of the last picture still under way would pull it elsewhere,
        // and a brush stopped half-turned would look chosen.
        Tween::cancel(b);
        b->transform().setLocalRotationZ(0);
        b->transform().setLocalPosition(kistStartPos);
        b->setLive(i < n);
        b->transform().setLocalScale(scale);
        if (i >= n || !k || i >= static_cast<int>(k->massivCvetovKistey.size())) continue;
        // A negative value turned into size_t becomes very large, so the single size check below
        // rejects both ends of the range.
        const auto c = static_cast<std::size_t>(k->massivCvetovKistey[static_cast<std::size_t>(i)]);
        if (auto* sr = b->get<SpriteView>(); sr && c < massivSpritovKistey.size()) sr->sprite = massivSpritovKistey[c];
    }
    const float step = n <= 3 ? 2.5f : n == 4 ? 2.2f : spacing;
    if (n == 0) return;
    for (int i = 0; i < n; ++i) {
        Node* b = slot(i);
        if (!b) continue;
        // Centres the column on y 0 with the first slot on top. Three paints at step 2.5 stand at
        // 2.5, 0 and -2.5; four at step 2.2 stand at 3.3, 1.1, -1.1 and -3.3.
        const float y = step * (static_cast<float>(n - 1) / 2 - static_cast<float>(i));
        // The delay grows by slot, 0.2 s for the first, 0.4 s for the second and so on, so the
        // brushes arrive one after another.
        Tween::moveInParentY(b, y, kArriveTime).curve(eaysyType).after(static_cast<float>(i + 1) * kArriveStagger);
    }
}

int ColormixKistiController::slotOf(const Node* b) const {
    for (std::size_t i = 0; i < massivKistey.size(); ++i)
        if (b && massivKistey[i].get() == b) return static_cast<int>(i);
    return -1;
}

void ColormixKistiController::stopTilt(const Node* b) {
    const int i = slotOf(b);
    if (i < 0) return;
    // tiltTweens gets its size here, on first use. tilt() indexes it without a check of its own
    // and relies on stopTilt() having run first.
    tiltTweens.resize(massivKistey.size());
    Tween::cancel(tiltTweens[static_cast<std::size_t>(i)]);
    tiltTweens[static_cast<std::size_t>(i)] = {};
}

void ColormixKistiController::tilt(Node* b, float degrees) {
    // Only the brush's own turn is replaced; its slide into the column goes on.
    stopTilt(b);
    const int i = slotOf(b);
    if (i >= 0) tiltTweens[static_cast<std::size_t>(i)] = Tween::spinTo(b, degrees, kTiltTime).id();
}

// Straightens the brush at once, with no tween, and forgets the choice. The turn must be cancelled
// first, or it would go on and tilt the brush again.
void ColormixKistiController::uprightChosenBrush() {
    if (Node* b = predVibranKist.get()) {
        stopTilt(b);
        b->transform().setLocalRotationZ(0);
    }
    predVibranKist = {};
}

void ColormixKistiController::NajaliKist(int indexKisti) {
    const Kartinka* k = current();
    Node* b = slot(indexKisti);
    // A slot beyond this picture's paints is hidden: a stray binding has nothing to choose.
    if (!k || !b || indexKisti >= k->kolichestvoCvetov || indexKisti >= static_cast<int>(k->massivCvetovKistey.size()))
        return;
    if (SoundPlayer* info = informaciaAus.get(); info && info->isPlaying()) info->stop();
    tekCvet = k->massivCvetovKistey[static_cast<std::size_t>(indexKisti)];
    // Pressing the chosen brush again sets the same paint and tilt but does not repeat the
    // colour's name. A different brush first sends the old one upright.
    if (predVibranKist.get() != b) {
        if (Node* old = predVibranKist.get()) tilt(old, 0);
        if (SoundPlayer* a = aus.get()) {
            const auto c = static_cast<std::size_t>(tekCvet);
            // A colour with no clip clears the player's clip, so the name of the previous colour
            // is not spoken in its place.
            a->clip = c < massivKlipovCvetov.size() ? massivKlipovCvetov[c] : nullptr;
            if (a->clip) a->play();
        }
    }
    tilt(b, kTilt);
    predVibranKist = ObjRef(b);
}

void ColormixKistiController::ProveritFinish(MyColors moyCvet) {
    if (current()) countFinished(tekKartinka, moyCvet);
}

void ColormixKistiController::ProveritFinish(MyColors moyCvet, Node* region) {
    // During a slide the old picture can still be touched: its regions count for their own picture.
    for (int i = 0; i < static_cast<int>(massivKartinok.size()); ++i) {
        Node* pic = massivKartinok[static_cast<std::size_t>(i)].kartinka.get();
        // Climbs from the region through its parents until it meets a picture's root. A region
        // under none of them, or a null one, falls through to the shown picture.
        for (Node* o = region; pic && o; o = o->parent())
            if (o == pic) {
                countFinished(i, moyCvet);
                return;
            }
    }
    ProveritFinish(moyCvet);
}

// The index is used unchecked, so callers must pass a valid picture: one comes from the loop over
// massivKartinok, the other is tested through current().
void ColormixKistiController::countFinished(int picture, MyColors moyCvet) {
    SoundPlayer* a = aus.get();
    if (a) {
        const auto c = static_cast<std::size_t>(moyCvet);
        a->clip = c < massivKlipovCvetov.size() ? massivKlipovCvetov[c] : nullptr;
        if (a->clip) a->play();
    }
    Kartinka& k = massivKartinok[static_cast<std::size_t>(picture)];
    k.kolichestvoRaskrashen += 1;
    // Equality makes the applause play once, on the region that completes the picture; further
    // counts go past the total. ObnovitClick sets the count back to 0, so it can be earned again.
    if (k.kolichestvoRaskrashen == k.kolichestvoObektov && a && aplodismenti) a->playOver(aplodismenti);
}

void ColormixKistiController::NextButtonClick() { changePicture(+1); }
void ColormixKistiController::BackButtonClick() { changePicture(-1); }

void ColormixKistiController::changePicture(int step) {
    const int count = static_cast<int>(massivKartinok.size());
    // With one picture there is nothing to change to; sliding it out would leave the screen empty.
    if (isMoving || count < 2) return;
    isMoving = true;
    // The new picture has its own paints, so the old choice is dropped and a brush must be pressed
    // again.
    tekCvet = MyColors::NOCOLOR;
    uprightChosenBrush();

    predKartinka = tekKartinka;
    // Adding count keeps the left side of % from going negative: from picture 0 of 3, a step of -1
    // gives (0 - 1 + 3) % 3 = 2.
    tekKartinka = (tekKartinka + step + count) % count;

    const float off = shirina + kSlideMargin;
    Node* incoming = massivKartinok[static_cast<std::size_t>(tekKartinka)].kartinka.get();
    Node* outgoing = massivKartinok[static_cast<std::size_t>(predKartinka)].kartinka.get();
    const bool outgoingLeaves = painting::slidePictures(incoming, outgoing, step, off, kSlideTime, this);

    if (Node* f = formula(predKartinka)) {
        Tween::cancel(f);
        // The old formula goes at once and waits lowered by 2, which is where its rise to the
        // origin starts the next time it is shown.
        f->transform().setLocalPosition({0, kFormulaDrop, 0});
        f->setLive(false);
    }
    if (Node* f = formula(tekKartinka)) {
        Tween::cancel(f);
        f->setLive(true);
        Tween::moveInParent(f, {0, 0, 0}, kSlideTime);
    }
    RasstavitKisti();
    // With no picture sliding out, the change is ended here; otherwise isMoving would stay true
    // and both arrows would stop working.
    if (!outgoingLeaves) NextMoveLevel();
}

void ColormixKistiController::NextMoveLevel() {
    isMoving = false;
    const int count = static_cast<int>(massivKartinok.size());
    // Equal indices mean that no change has taken place, and hiding the old picture would then
    // hide the shown one.
    if (predKartinka < 0 || predKartinka >= count || predKartinka == tekKartinka) return;
    if (Node* old = massivKartinok[static_cast<std::size_t>(predKartinka)].kartinka.get()) old->setLive(false);
}

void ColormixKistiController::ObnovitClick() {
    Kartinka* k = current();
    if (!k) return;
    Node* pic = k->kartinka.get();

    anim = Ref<Animator>(pic ? pic->get<Animator>() : nullptr);
    if (Animator* a = anim.get()) a->fire("empty");

    uprightChosenBrush();

    if (pic) {
        std::vector<Node*> regions;
        // One object can carry several of these scripts. Each object is collected once, because
        // callScripts works on the object by name and a repeat would clear it again.
        for (RaskrasMenyaColormix* r : pic->getAllBelow<RaskrasMenyaColormix>(true))
            if (std::find(regions.begin(), regions.end(), r->node()) == regions.end()) regions.push_back(r->node());
        for (Node* o : regions) o->callScripts("Ochistit");
    }
    k->kolichestvoRaskrashen = 0;
}

}  // namespace raduga
