/*
 * Watches the clock to repeat a spoken task: update() moves the time stamps on while a voice plays
 * or a finger is down, and calls say() once the quiet has lasted long enough. A tap reaches say()
 * through SayAgain(), so both ways obey the same test of standing and voiceBusy(), but a tapped
 * repeat does not count toward kInARow.
 */
#include "frame/TaskReminder.h"

namespace raduga {

void TaskReminder::reflect(TypeBuilder<TaskReminder>& t) {
    t.field("voices", &TaskReminder::voices)
        .field("task", &TaskReminder::task)
        .field("taskMethod", &TaskReminder::taskMethod)
        .field("standing", &TaskReminder::standing)
        .field("podryad", &TaskReminder::repeats_);
    t.method("SayAgain", &TaskReminder::SayAgain);
}

void TaskReminder::start() { quietSince_ = voiceHeard_ = Time::now(); }

void TaskReminder::openTask() {
    standing = true;
    quietSince_ = Time::now();
    repeats_ = 0;
}

void TaskReminder::closeTask() { standing = false; }

bool TaskReminder::voiceBusy() const {
    for (const auto& g : voices)
        if (const SoundPlayer* a = g.get(); a && a->isPlaying()) return true;
    // Bridges the gap between clips: 0.05 s after a voice was last heard still counts as busy, 0.2
    // s does not.
    return Time::now() - voiceHeard_ < kBetweenClips;
}

bool TaskReminder::say() {
    if (!standing || voiceBusy()) return false;
    if (SoundPlayer* a = task.get()) {
        a->play();
    } else if (taskMethod.empty() || !node()->callScripts(taskMethod)) {
        Log::error(node()->path() + ": TaskReminder has no task to say (no task, no method '" + taskMethod + "')");
        standing = false;  // said once, not every frame
        return false;
    }
    quietSince_ = Time::now();
    return true;
}

void TaskReminder::SayAgain() { say(); }

void TaskReminder::update() {
    const float now = Time::now();
    for (const auto& g : voices)
        if (const SoundPlayer* a = g.get(); a && a->isPlaying()) voiceHeard_ = quietSince_ = now;
    if (Input::fingerCount() > 0) {
        quietSince_ = now;
        repeats_ = 0;
    }
    if (repeats_ >= kInARow || now - quietSince_ < kQuiet) return;
    if (say()) ++repeats_;
}

}  // namespace raduga
