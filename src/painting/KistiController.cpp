/*
 * Runs a colouring scene in which one set of brushes serves all the pictures. A brush's index is
 * also its colour value, so one number picks the brush, the paint and the spoken name. Coloured
 * regions report through ProveritFinish, which finds their picture and adds to its count until the
 * applause and sparks are due. The arrows share changePicture, and isMoving holds off another
 * change until NextMoveLevel has hidden the old picture. start() must run first, since the arrows
 * do nothing while kolichestvoKartinok is 0.
 */
#include "painting/KistiController.h"

#include <algorithm>

#include "painting/PictureSlide.h"
#include "painting/RaskrasMenya.h"

namespace raduga {

Ref<KistiController> KistiController::instance;

void Kartinka::reflectRecord(RecordBuilder<Kartinka>& r) {
    r.field("kolichestvoObektov", &Kartinka::kolichestvoObektov);
    r.field("kolichestvoRaskrashen", &Kartinka::kolichestvoRaskrashen);
    r.field("kartinka", &Kartinka::kartinka);
}

void KistiController::reflect(TypeBuilder<KistiController>& t) {
    t.field("aplodismenti", &KistiController::aplodismenti);
    t.field("raskrashen", &KistiController::raskrashen);
    t.field("massivKlipovCvetov", &KistiController::massivKlipovCvetov);
    t.field("massivKistey", &KistiController::massivKistey);
    t.field("massivKartinok", &KistiController::massivKartinok);
    t.field("psSalyut", &KistiController::psSalyut);
    t.field("informaciaAus", &KistiController::informaciaAus);
    t.field("tekCvet", &KistiController::tekCvet);
    // Working state, listed so that dumps show it.
    t.field("tekKartinka", &KistiController::tekKartinka);
    t.field("predKartinka", &KistiController::predKartinka);
    t.field("predVibranKist", &KistiController::predVibranKist);
    t.field("isMoving", &KistiController::isMoving);
    t.field("kolichestvoKartinok", &KistiController::kolichestvoKartinok);
    t.field("shirina", &KistiController::shirina);
    t.method("NajaliKist", &KistiController::NajaliKist);
    t.method("NextButtonClick", &KistiController::NextButtonClick);
    t.method("BackButtonClick", &KistiController::BackButtonClick);
    t.method("ObnovitClick", &KistiController::ObnovitClick);
    t.method("NextMoveLevel", &KistiController::NextMoveLevel);
    // ProveritFinish is overloaded, so the cast is needed to choose the version without arguments.
    t.method("ProveritFinish", static_cast<void (KistiController::*)()>(&KistiController::ProveritFinish));
}

void KistiController::wake() {
    // A controller of a closed scene has cleared itself in onRemoved, so this one takes over.
    if (!instance.get()) instance = Ref<KistiController>(this);
}

void KistiController::onRemoved() {
    if (instance.get() == this) instance = {};
}

void KistiController::start() {
    // The count is taken once; pictures added to or removed from massivKartinok later would not be
    // reflected in the arrows' range.
    kolichestvoKartinok = static_cast<int>(massivKartinok.size());
    cam = Ref<Camera>(Camera::main());
    if (Camera* c = cam.get()) shirina = 2 * c->orthographicSize * c->aspect();
    aus = Ref<SoundPlayer>(node()->get<SoundPlayer>());
}

Node* KistiController::brush(int i) const {
    if (i < 0 || i >= static_cast<int>(massivKistey.size())) return nullptr;
    return massivKistey[static_cast<std::size_t>(i)].get();
}

// Forgets the brush at once, though its way down to y 0 takes another 0.3 s. A brush pressed
// meanwhile can therefore rise while this one sinks.
void KistiController::lowerRaisedBrush() {
    if (Node* b = predVibranKist.get()) {
        Tween::cancel(b);  // a raise still under way would lift it again
        Tween::moveInParentY(b, 0, kBrushTime);
    }
    predVibranKist = {};
}

void KistiController::NajaliKist(int indexKisti) {
    Node* b = brush(indexKisti);
    if (!b) return;  // a button with no brush at its colour has nothing to raise
    tekCvet = static_cast<MyColors>(indexKisti);
    // Pressing the raised brush again skips the voice and only renews its move to the raised
    // height.
    if (predVibranKist.get() != b) {
        lowerRaisedBrush();
        // The brush's colour is said at once: the instructions give way rather than be spoken over.
        if (SoundPlayer* info = informaciaAus.get(); info && info->isPlaying()) info->stop();
        if (SoundPlayer* a = aus.get()) {
            const auto i = static_cast<std::size_t>(indexKisti);
            // With no clip for this colour the player is emptied, so the last colour's name is not
            // heard for the wrong brush.
            a->clip = i < massivKlipovCvetov.size() ? massivKlipovCvetov[i] : nullptr;
            if (a->clip) a->play();
        }
    }
    Tween::cancel(b);
    Tween::moveInParentY(b, kBrushUp, kBrushTime);
    predVibranKist = ObjRef(b);
}

void KistiController::ProveritFinish() {
    if (tekKartinka >= 0 && tekKartinka < kolichestvoKartinok) countColoured(tekKartinka);
}

void KistiController::ProveritFinish(Node* region) {
    // During a slide the old picture can still be touched: its regions count for their own picture.
    for (int i = 0; i < static_cast<int>(massivKartinok.size()); ++i) {
        Node* pic = massivKartinok[static_cast<std::size_t>(i)].kartinka.get();
        // Follows the parents upwards from the region, so it may sit at any depth below the
        // picture's root. If no root is met, the shown picture gets the count.
        for (Node* o = region; pic && o; o = o->parent())
            if (o == pic) {
                countColoured(i);
                return;
            }
    }
    ProveritFinish();
}

void KistiController::countColoured(int picture) {
    if (SoundPlayer* a = aus.get(); a && raskrashen) a->playOver(raskrashen);
    Kartinka& k = massivKartinok[static_cast<std::size_t>(picture)];
    k.kolichestvoRaskrashen += 1;
    // Tested by equality, so the celebration comes once, at the exact total, and not for counts
    // beyond it. Resetting the picture makes it possible again.
    if (k.kolichestvoRaskrashen == k.kolichestvoObektov) {
        if (SoundPlayer* a = aus.get(); a && aplodismenti) a->playOver(aplodismenti);
        if (Sparks* ps = psSalyut.get()) ps->play();
    }
}

void KistiController::NextButtonClick() { changePicture(+1); }
void KistiController::BackButtonClick() { changePicture(-1); }

void KistiController::changePicture(int step) {
    // With one picture there is nothing to change to; sliding it out would leave the screen empty.
    if (isMoving || kolichestvoKartinok < 2) return;
    isMoving = true;
    tekCvet = MyColors::NOCOLOR;
    lowerRaisedBrush();

    predKartinka = tekKartinka;
    // Wraps at both ends: with 3 pictures, going on from 2 gives (2 + 1 + 3) % 3 = 0, and going
    // back from 0 gives 2.
    tekKartinka = (tekKartinka + step + kolichestvoKartinok) % kolichestvoKartinok;

    // The width plus a margin: at the default 16 a picture is placed 19 units away.
    const float off = shirina + kSlideMargin;
    Node* incoming = massivKartinok[static_cast<std::size_t>(tekKartinka)].kartinka.get();
    Node* outgoing = massivKartinok[static_cast<std::size_t>(predKartinka)].kartinka.get();
    // A false result means no old picture is leaving, so the closing step is run directly to
    // release isMoving.
    if (!painting::slidePictures(incoming, outgoing, step, off, kSlideTime, this)) NextMoveLevel();
}

void KistiController::NextMoveLevel() {
    isMoving = false;
    if (predKartinka < 0 || predKartinka >= kolichestvoKartinok || predKartinka == tekKartinka) return;
    if (Node* old = massivKartinok[static_cast<std::size_t>(predKartinka)].kartinka.get()) old->setLive(false);
}

void KistiController::ObnovitClick() {
    if (tekKartinka < 0 || tekKartinka >= kolichestvoKartinok) return;
    Kartinka& k = massivKartinok[static_cast<std::size_t>(tekKartinka)];
    Node* pic = k.kartinka.get();

    anim = Ref<Animator>(pic ? pic->get<Animator>() : nullptr);
    if (Animator* a = anim.get()) a->fire("empty");

    if (Node* b = predVibranKist.get()) {
        // A reset drops the brush without a tween. Any move still under way is cancelled first, as
        // it would overwrite the position set below; x and z stay as they were.
        Tween::cancel(b);
        Vec3 p = b->transform().localPosition();
        b->transform().setLocalPosition({p.x, 0, p.z});
    }
    predVibranKist = {};

    if (pic) {
        std::vector<Node*> regions;
        // Looks for duplicates because an object with several of these scripts would otherwise get
        // Ochistit once per script.
        for (RaskrasMenya* r : pic->getAllBelow<RaskrasMenya>(true))
            if (std::find(regions.begin(), regions.end(), r->node()) == regions.end()) regions.push_back(r->node());
        for (Node* o : regions) o->callScripts("Ochistit");
    }
    k.kolichestvoRaskrashen = 0;
}

}  // namespace raduga
