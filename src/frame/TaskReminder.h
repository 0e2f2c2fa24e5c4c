#pragma once
// The task said again, for a child who has gone quiet or asks for it: after kQuiet seconds without
// a touch (counted from the end of the last line spoken), at most kInARow times in a row, and at
// once when the child taps the task's label (its "SayAgain" is bound to the tap). Nothing is said
// while one of the game's voices speaks. A game that opens its task with each deal opens and
// closes it here; a scene whose task stands while it is open starts it open.
#include <string>
#include <vector>

#include "platform/Api.h"

namespace raduga {

class TaskReminder : public Script {
public:
    static constexpr float kQuiet = 8.0f;
    static constexpr int kInARow = 2;
    /// A voice quiet for less than this is still speaking: a task of several clips is silent for a
    /// frame between two of them.
    static constexpr float kBetweenClips = 0.1f;

    // Set in the scene.
    std::vector<Ref<SoundPlayer>> voices;  ///< the voices; the task waits while one of them speaks
    Ref<SoundPlayer> task;                 ///< a task of one clip: this source says it again
    std::string taskMethod;                ///< else the sequence of this object's scripts that says it
    bool standing = true;                  ///< a task stands that may be said again

    /// The task has just been set: the quiet is counted from now, and the repeats start again.
    void openTask();
    /// No task stands (a deal is clearing, the game has ended): nothing is said again.
    void closeTask();
    /// Says the task now unless a voice speaks or none stands; bound to a tap on the label.
    void SayAgain();

    void start() override;
    void update() override;

    static void reflect(TypeBuilder<TaskReminder>& t);

private:
    bool voiceBusy() const;
    bool say();

    float quietSince_ = 0;  ///< game time from which the quiet is counted
    float voiceHeard_ = 0;  ///< game time a voice was last heard
    int repeats_ = 0;       ///< repeats since the last touch or the task's opening
};

}  // namespace raduga
