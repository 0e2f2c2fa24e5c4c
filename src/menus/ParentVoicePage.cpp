/*
 * Lets a grown-up record the colour names and choose whether the game uses them. A row's press
 * starts a take on the platform's one microphone; finish stops it, hands the samples to
 * ParentVoice and reports the outcome through the page's message line. ParentVoice holds the
 * recordings and the switch, and both refresh methods read them back from there, so a change must
 * be stored before refreshing. The page's refresh calls each row's, but a row's own refresh never
 * calls the page, which keeps the two from looping.
 */
#include "menus/ParentVoicePage.h"

#include "conventions/ParentVoice.h"
#include "menus/ParentCorner.h"
#include "menus/SwitchLook.h"

namespace raduga {

namespace {
bool anyRecording() {
    for (int i = 0; i < kColorCount; ++i)
        if (ParentVoice::has(static_cast<MyColors>(i))) return true;
    return false;
}
}  // namespace

void ParentVoicePage::start() { refresh(); }

// The hint replaces any message left from an earlier visit, and refresh picks up changes made
// since.
void ParentVoicePage::Open() {
    if (Node* s = settingsPage.get()) s->setLive(false);
    if (Node* p = page.get()) p->setLive(true);
    say(kHint);
    refresh();
}

// A running take needs no handling here: the row drops it when it is switched off.
void ParentVoicePage::Close() {
    if (Node* p = page.get()) p->setLive(false);
    if (Node* s = settingsPage.get()) s->setLive(true);
}

void ParentVoicePage::Toggle() {
    // Only switching on needs a recording; switching off is always possible.
    if (!switchOn && !anyRecording()) {
        say(kNothingYet);
        return;
    }
    ParentVoice::setOn(!switchOn);
    // switchOn still holds the old value until refresh reads the new one, so true here means the
    // voice has just been switched off. Moving refresh above this line would swap the two
    // messages.
    say(switchOn ? "Игра говорит своим голосом" : "Игра говорит названия цветов вашим голосом");
    refresh();
}

void ParentVoicePage::awaitMicrophone() {
    awaitingMicrophone = true;
    say(kAsking);
}

void ParentVoicePage::update() {
    if (!awaitingMicrophone) return;
    const Microphone::Permission answer = Platform::microphone().permission();
    // The permission is polled each frame; the flag stays up until there is an answer, which is
    // then reported once.
    if (answer == Microphone::Permission::Asking) return;
    awaitingMicrophone = false;
    // Nothing starts by itself: the grown-up taps again, now that the take will be heard.
    say(answer == Microphone::Permission::Granted ? kReady : kRefused);
}

// said is kept even when the scene has no message text.
void ParentVoicePage::say(const std::string& text) {
    said = text;
    if (Text* t = message.get()) t->text = text;
}

void ParentVoicePage::refresh() {
    switchOn = ParentVoice::on();
    showSwitch(switchOn, switchTrack.get(), switchKnob.get(), switchState.get(), onColor, offColor);
    for (ObjRef& r : rows)
        if (Node* n = r.get())
            if (auto* row = n->get<ParentVoiceRow>()) row->refresh();
}

void ParentVoicePage::reflect(TypeBuilder<ParentVoicePage>& t) {
    t.field("page", &ParentVoicePage::page)
        .field("settingsPage", &ParentVoicePage::settingsPage)
        .field("message", &ParentVoicePage::message)
        .field("switchTrack", &ParentVoicePage::switchTrack)
        .field("switchKnob", &ParentVoicePage::switchKnob)
        .field("switchState", &ParentVoicePage::switchState)
        .field("rows", &ParentVoicePage::rows)
        .field("onColor", &ParentVoicePage::onColor)
        .field("offColor", &ParentVoicePage::offColor)
        .field("switchOn", &ParentVoicePage::switchOn)
        .field("said", &ParentVoicePage::said)
        .field("awaitingMicrophone", &ParentVoicePage::awaitingMicrophone);
    t.method("Open", &ParentVoicePage::Open)
        .method("Close", &ParentVoicePage::Close)
        .method("Toggle", &ParentVoicePage::Toggle);
}

// Null when the object is unset or carries no page script; callers must check, and a row still
// works without its page.
ParentVoicePage* ParentVoiceRow::pageScript() const {
    Node* n = pageObject.get();
    return n ? n->get<ParentVoicePage>() : nullptr;
}

void ParentVoiceRow::update() {
    // finish lowers recording, so the limit fires once per take.
    if (recording && Time::now() - startedAt_ >= ParentVoice::kMaxSeconds) finish();
}

void ParentVoiceRow::onPress(PointerEvent&) {
    if (recording)
        finish();  // the second tap of tap-to-start
    else
        begin();
}

void ParentVoiceRow::onRelease(PointerEvent&) {
    // Tells a hold from a tap. Released 0.2 s after the start, the take runs on until the next
    // press; released after 0.6 s, it ends here. If the second tap or the time limit has already
    // ended it, the release finds recording false and does nothing.
    if (recording && Time::now() - startedAt_ >= kHoldSeconds) finish();  // pressed and held
}

void ParentVoiceRow::begin() {
    Microphone& mic = Platform::microphone();
    ParentVoicePage* p = pageScript();
    // All rows share one microphone, so a take running in another row must end first.
    if (mic.listening()) {
        if (p) p->say("Сначала закончите начатую запись");
        return;
    }
    std::string why;
    if (!mic.start(why)) {
        Log::info("microphone: " + why);
        if (!p) return;
        // A permission still being asked for is not a refusal: the page waits for the answer.
        // Without a page the log line is the only trace.
        if (mic.permission() == Microphone::Permission::Asking)
            p->awaitMicrophone();
        else
            p->say(ParentVoicePage::kNoMicrophone);
        return;
    }
    // Silences a name still playing, so that it does not get into the take.
    if (SoundPlayer* a = player.get()) a->stop();
    recording = true;
    // Counted from the moment the microphone has started, so time spent in start shortens neither
    // the hold nor the take.
    startedAt_ = Time::now();
    if (p) p->say("Говорите: «" + ParentCorner::colourName(colour) + "»");
    refresh();
}

void ParentVoiceRow::finish() {
    // Lowered first, so nothing can finish the same take twice and the redraw at the end no longer
    // shows the stop sign.
    recording = false;
    Microphone& mic = Platform::microphone();
    const std::vector<float> heard = mic.stop();
    // Read before setOn can be called below. The first saved take switches the voice on; once the
    // switch has been set, saving leaves that choice alone.
    const bool first = ParentVoice::neverSet();
    ParentVoicePage* p = pageScript();
    std::string line;
    switch (ParentVoice::save(colour, heard, mic.rate())) {
        case ParentVoice::Outcome::Saved:
            if (first) ParentVoice::setOn(true);
            line = "Записано: «" + ParentCorner::colourName(colour) + "»";
            // Heard back at once, whatever the switch says, so the grown-up knows the take.
            if (const SoundClip* c = ParentVoice::recording(colour))
                if (SoundPlayer* a = player.get()) a->playOver(c);
            break;
        case ParentVoice::Outcome::Empty:
            line = "Ничего не слышно. Скажите название ближе к микрофону";
            break;
        case ParentVoice::Outcome::Clipped:
            line = "Слишком громко. Отодвиньтесь немного и запишите ещё раз";
            break;
        case ParentVoice::Outcome::NotWritten:
            line = "Не удалось сохранить запись";
            Log::error("parent's recording " + ParentVoice::fileName(colour) + " could not be written");
            break;
    }
    if (p) {
        // The page redraws the switch too, which a first take may have just turned on.
        p->say(line);
        p->refresh();
    } else {
        refresh();
    }
}

void ParentVoiceRow::drop() {
    // Without this check, an idle row being switched off would stop a take running in another row.
    // It also makes a second call, on removal after switching off, harmless.
    if (!recording) return;
    recording = false;
    // The returned samples are discarded, so an earlier recording of this colour stays as it was.
    Platform::microphone().stop();
    refresh();
}

void ParentVoiceRow::Play() {
    // Playing now would be picked up by this row's own take.
    if (recording) return;
    if (SoundPlayer* a = player.get()) a->play();  // the recording when the switch is on
}

void ParentVoiceRow::Delete() {
    if (recording) return;
    // Removed before the redraw, which asks ParentVoice again whether a recording exists.
    ParentVoice::remove(colour);
    if (ParentVoicePage* p = pageScript()) {
        p->say("Запись удалена: «" + ParentCorner::colourName(colour) + "»");
        p->refresh();
    } else {
        refresh();
    }
}

void ParentVoiceRow::refresh() {
    hasRecording = ParentVoice::recording(colour) != nullptr;  // an unreadable file is set aside here
    // A running take wins over an existing recording, so the button shows stop even while redoing
    // one. Delete is hidden for the same time.
    if (SpriteView* s = sign.get()) s->sprite = recording ? stopSprite : hasRecording ? redoSprite : recordSprite;
    if (Node* d = deleteButton.get()) d->setLive(hasRecording && !recording);
}

void ParentVoiceRow::reflect(TypeBuilder<ParentVoiceRow>& t) {
    t.field("colour", &ParentVoiceRow::colour)
        .field("pageObject", &ParentVoiceRow::pageObject)
        .field("sign", &ParentVoiceRow::sign)
        .field("recordSprite", &ParentVoiceRow::recordSprite)
        .field("stopSprite", &ParentVoiceRow::stopSprite)
        .field("redoSprite", &ParentVoiceRow::redoSprite)
        .field("deleteButton", &ParentVoiceRow::deleteButton)
        .field("player", &ParentVoiceRow::player)
        .field("recording", &ParentVoiceRow::recording)
        .field("hasRecording", &ParentVoiceRow::hasRecording);
    t.method("Play", &ParentVoiceRow::Play).method("Delete", &ParentVoiceRow::Delete);
}

}  // namespace raduga
