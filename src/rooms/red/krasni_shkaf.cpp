/*
 * Three methods without arguments, each for one moment of the door clip, lead into playClip(),
 * which puts the wanted sound on the node's player and starts it. Without a player they do
 * nothing.
 */
#include "rooms/red/krasni_shkaf.h"

namespace raduga {

void krasni_shkaf::start() { aus = node()->get<SoundPlayer>(); }

// One source for all three: a new sound cuts the one before.
void krasni_shkaf::playClip(const SoundClip* c) {
    if (!aus) return;
    aus->clip = c;
    aus->play();
}

void krasni_shkaf::PlayOpenClip() { playClip(doorOpenClip); }
void krasni_shkaf::PlayCloseClip() { playClip(doorCloseClip); }
void krasni_shkaf::PlayChavkanieClip() { playClip(chavkanieClip); }

void krasni_shkaf::reflect(TypeBuilder<krasni_shkaf>& t) {
    t.field("doorOpenClip", &krasni_shkaf::doorOpenClip)
        .field("doorCloseClip", &krasni_shkaf::doorCloseClip)
        .field("chavkanieClip", &krasni_shkaf::chavkanieClip);
    // The door clip calls these by name, so a renamed entry would lose its sound.
    t.method("PlayOpenClip", &krasni_shkaf::PlayOpenClip)
        .method("PlayCloseClip", &krasni_shkaf::PlayCloseClip)
        .method("PlayChavkanieClip", &krasni_shkaf::PlayChavkanieClip);
}

}  // namespace raduga
