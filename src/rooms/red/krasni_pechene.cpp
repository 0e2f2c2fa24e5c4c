/*
 * A draggable cookie that is eaten while it touches the gnome's mouth. Dragging moves it in and
 * out of the zone; entering starts the Kushaem sequence and leaving stops it, with tekSprite
 * remembering how far the meal got. When the sprites run out, the cookie spawns its successor at
 * its own starting place, hands it the gnome and the template through InitPech(), and destroys
 * itself.
 */
#include "rooms/red/krasni_pechene.h"

#include "conventions/Pointer.h"
#include "rooms/conventions/Contacts.h"

namespace raduga {

namespace {
constexpr float kStraighten = 0.2f;
constexpr float kHome = 0.5f;
constexpr float kRestingAngle = -40;
constexpr float kBite = 0.4f;
constexpr float kVanish = 0.2f;
constexpr float kFadeIn = 1;
}  // namespace

void krasni_pechene::wake() {
    sr = node()->get<SpriteView>();
    aus = node()->get<SoundPlayer>();
}

void krasni_pechene::start() {
    startPos = transform().position();
    startRot = transform().rotationZ();
}

void krasni_pechene::onDragStart(PointerEvent& e) {
    // Only the flight home stops; a fade-in still running goes on.
    Tween::cancel(homeMove);
    Tween::cancel(homeTurn);
    // The id is kept so that onDragEnd can stop this turn if the release comes within 0.2 s.
    straighten = Tween::spinTo(node(), 0, kStraighten).id();
    transform().setPosition(raduga::keepGrip(raduga::pointerToWorld(e), offset));
}

void krasni_pechene::onDragMove(PointerEvent& e) {
    transform().setPosition(raduga::keepGrip(raduga::pointerToWorld(e), offset));
}

void krasni_pechene::onDragEnd(PointerEvent&) {
    Tween::cancel(straighten);  // a quick release must not leave two turns fighting
    homeMove = Tween::move(node(), startPos, kHome).id();
    homeTurn = Tween::spinTo(node(), kRestingAngle, kHome).id();
}

void krasni_pechene::onZoneEnter(BodyShape& other) {
    if (rooms::touchesTag(other, rooms::kGnomeMouthTag)) VklyuchitKorm();
}

void krasni_pechene::onZoneExit(BodyShape& other) {
    if (rooms::touchesTag(other, rooms::kGnomeMouthTag)) OtklyuchitKorm();
}

void krasni_pechene::VklyuchitKorm() {
    if (Animator* a = gnomAnim.get()) a->fire("start");
    if (aus) aus->play();
    stopSequence("Kushaem");  // one meal at a time, whatever the contacts do
    startSequence("Kushaem");
}

// tekSprite is left alone, so a cookie taken away half eaten goes on from there next time.
void krasni_pechene::OtklyuchitKorm() {
    if (Animator* a = gnomAnim.get()) a->fire("finish");
    if (aus) aus->stop();
    stopSequence("Kushaem");
}

Sequence krasni_pechene::Kushaem() {
    while (tekSprite < static_cast<int>(massivSpritov.size())) {
        if (sr) sr->sprite = massivSpritov[static_cast<std::size_t>(tekSprite)];
        // Advanced before the wait: if the meal is broken off during it, the next one starts with
        // the following sprite. With three sprites an unbroken meal shows them at 0, 0.4 and 0.8 s
        // and ends at 1.2 s.
        ++tekSprite;
        co_await wait(kBite);
    }
    if (Animator* a = gnomAnim.get()) a->fire("finish");
    // Spawned at the starting place, not at the mouth; the new cookie's own start() then records
    // that place as its home.
    Node* fresh = Objects::spawn(pechenePrefab, startPos, startRot, node()->parent());
    if (fresh)
        if (auto* p = fresh->get<krasni_pechene>()) p->InitPech(gnomAnim.get(), pechenePrefab);
    if (sr) sr->setEnabled(false);
    Objects::destroy(node(), kVanish);
}

void krasni_pechene::InitPech(Animator* pgnomAnim, const Template* ppechenePrefab) {
    gnomAnim = Ref<Animator>(pgnomAnim);
    pechenePrefab = ppechenePrefab;
    // Fetched here if wake() has not done so yet, because the alpha must be zero before the
    // fade-in begins.
    if (!sr) sr = node()->get<SpriteView>();
    if (sr) sr->color = sr->color.withAlpha(0);
    Tween::alpha(node(), 1, kFadeIn);
}

void krasni_pechene::reflect(TypeBuilder<krasni_pechene>& t) {
    t.field("gnomAnim", &krasni_pechene::gnomAnim)
        .field("massivSpritov", &krasni_pechene::massivSpritov)
        .field("pechenePrefab", &krasni_pechene::pechenePrefab)
        .field("offset", &krasni_pechene::offset)
        .field("tekSprite", &krasni_pechene::tekSprite);
    t.method("VklyuchitKorm", &krasni_pechene::VklyuchitKorm)
        .method("OtklyuchitKorm", &krasni_pechene::OtklyuchitKorm)
        .method("Kushaem", &krasni_pechene::Kushaem);
}

}  // namespace raduga
