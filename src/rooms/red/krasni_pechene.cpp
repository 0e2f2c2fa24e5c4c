/*
 * Dragging moves the cookie, but trigger contacts, not the drag handlers, start and stop the
 * eating. Entering the tagged zone restarts the Kushaem sequence, leaving it stops the sequence,
 * and tekSprite carries the progress between meals. The finished sequence makes a replacement from
 * the template, hands it the gnome and the template through InitPech, and then removes its own
 * cookie.
 */
#include "rooms/red/krasni_pechene.h"

#include "rooms/conventions/Contacts.h"
#include "rooms/conventions/Pointer.h"

namespace raduga {

namespace {
constexpr float kStraighten = 0.2f;
constexpr float kHome = 0.5f;
constexpr float kRestingAngle = -40;
constexpr float kBite = 0.4f;
constexpr float kVanish = 0.2f;
constexpr float kFadeIn = 1;
}  // namespace

void krasni_pechene::awake() {
    sr = gameObject()->get<SpriteRenderer>();
    aus = gameObject()->get<AudioSource>();
}

void krasni_pechene::start() {
    // World position, used both as the target of the flight home and as the birthplace of the next
    // cookie.
    startPos = transform().position();
    startRot = transform().rotationZ();
}

void krasni_pechene::onBeginDrag(PointerEvent& e) {
    // Only the flight home stops; a fade-in still running goes on.
    Tween::cancel(homeMove);
    Tween::cancel(homeTurn);
    straighten = Tween::rotateZ(gameObject(), 0, kStraighten).id();
    transform().setPosition(rooms::keepGrip(rooms::pointerToWorld(e), offset));
}

void krasni_pechene::onDrag(PointerEvent& e) {
    transform().setPosition(rooms::keepGrip(rooms::pointerToWorld(e), offset));
}

void krasni_pechene::onEndDrag(PointerEvent&) {
    Tween::cancel(straighten);  // a quick release must not leave two turns fighting
    homeMove = Tween::move(gameObject(), startPos, kHome).id();
    homeTurn = Tween::rotateZ(gameObject(), kRestingAngle, kHome).id();
}

void krasni_pechene::onTriggerEnter2D(Collider2D& other) {
    if (rooms::touchesTag(other, rooms::kRotGnoma)) VklyuchitKorm();
}

void krasni_pechene::onTriggerExit2D(Collider2D& other) {
    if (rooms::touchesTag(other, rooms::kRotGnoma)) OtklyuchitKorm();
}

void krasni_pechene::VklyuchitKorm() {
    if (Animator* a = gnomAnim.get()) a->setTrigger("start");
    if (aus) aus->play();
    stopSequence("Kushaem");  // one meal at a time, whatever the contacts do
    startSequence("Kushaem");
}

void krasni_pechene::OtklyuchitKorm() {
    if (Animator* a = gnomAnim.get()) a->setTrigger("finish");
    if (aus) aus->stop();
    stopSequence("Kushaem");
}

Sequence krasni_pechene::Kushaem() {
    // tekSprite is a member, so a broken-off meal resumes. With four sprites, leaving after the
    // second leaves it at 2 and the next meal opens with sprite 2; leaving during the last wait
    // leaves it at 4, and the next meal goes straight to the ending.
    while (tekSprite < static_cast<int>(massivSpritov.size())) {
        if (sr) sr->sprite = massivSpritov[static_cast<std::size_t>(tekSprite)];
        ++tekSprite;
        co_await wait(kBite);
    }
    if (Animator* a = gnomAnim.get()) a->setTrigger("finish");
    GameObject* fresh = Objects::instantiate(pechenePrefab, startPos, startRot, gameObject()->parent());
    // Hands on both references, so the new cookie can drive the same gnome and make its own
    // successor.
    if (fresh)
        if (auto* p = fresh->get<krasni_pechene>()) p->InitPech(gnomAnim.get(), pechenePrefab);
    if (sr) sr->setEnabled(false);
    Objects::destroy(gameObject(), kVanish);
}

void krasni_pechene::InitPech(Animator* pgnomAnim, const Template* ppechenePrefab) {
    gnomAnim = Ref<Animator>(pgnomAnim);
    pechenePrefab = ppechenePrefab;
    // May run before awake has filled sr, so it is fetched here if needed.
    if (!sr) sr = gameObject()->get<SpriteRenderer>();
    if (sr) sr->color = sr->color.withAlpha(0);
    Tween::alpha(gameObject(), 1, kFadeIn);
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
