#pragma once
// The corner's voice page, "Голос родителя": the grown-up records the twelve colour names in their
// own voice, and a switch lets the game say them (ParentVoice in the conventions layer does the
// saying). Reached from the settings page; its back button returns there.
//
// ParentVoicePage holds the page: the switch, the one line that answers every action (what was
// saved, why a take was refused, that the microphone is not available) and the rows.
// ParentVoiceRow is one colour's row, on its record button: press and hold to record, or tap to
// start and tap again to stop; a take ends by itself at 3 s. The same button records again once a
// recording is there; play says the colour's name as the game would, delete removes the recording.
#include <string>
#include <vector>

#include "frame/MyColors.h"
#include "platform/Api.h"

namespace raduga {

class ParentVoicePage : public Script {
public:
    static constexpr const char* kHint = "Голос родителя: нажмите кнопку записи и назовите цвет (до 3 секунд)";
    static constexpr const char* kNoMicrophone =
        "Микрофон недоступен. Разрешите игре доступ к микрофону в настройках устройства";
    static constexpr const char* kNothingYet = "Сначала запишите хотя бы одно название цвета";
    // A microphone whose permission is answered later (the browser's prompt): the line while it is
    // awaited, and the answer's.
    static constexpr const char* kAsking = "Разрешите доступ к микрофону: ответьте на вопрос браузера";
    static constexpr const char* kReady = "Микрофон готов. Нажмите кнопку записи и назовите цвет";
    static constexpr const char* kRefused = "Микрофон недоступен. Разрешите его этому сайту в настройках браузера";

    // Scene-set.
    ObjRef page;          ///< this page's objects
    ObjRef settingsPage;  ///< the page it opens from and returns to
    Ref<Text> message;
    Ref<SpriteView> switchTrack;  ///< green when on
    ObjRef switchKnob;            ///< right when on, left when off
    Ref<Text> switchState;        ///< "Включено" / "Выключено"
    std::vector<ObjRef> rows;     ///< each with a ParentVoiceRow
    Color onColor{0.26f, 0.63f, 0.28f, 1};
    Color offColor{0.74f, 0.70f, 0.66f, 1};

    // State, for the trace.
    bool switchOn = false;
    std::string said;                 ///< the message line's text
    bool awaitingMicrophone = false;  ///< a take asked for the permission; its answer is not in yet

    void start() override;
    /// Once the awaited permission is answered, says whether the next take can listen.
    void update() override;
    void Open();
    void Close();
    void Toggle();
    void say(const std::string& text);
    /// A take found the microphone asking for its permission: the page says so until the answer.
    void awaitMicrophone();
    /// Redraws the switch and every row from the data folder.
    void refresh();
    static void reflect(TypeBuilder<ParentVoicePage>& t);
};

class ParentVoiceRow : public Script, public PressHandler, public ReleaseHandler {
public:
    static constexpr float kHoldSeconds = 0.4f;  ///< a press held this long records while held

    // Scene-set.
    MyColors colour = MyColors::Krasni;
    ObjRef pageObject;     ///< the object with the ParentVoicePage
    Ref<SpriteView> sign;  ///< the record button's picture
    const Sprite* recordSprite = nullptr;
    const Sprite* stopSprite = nullptr;
    const Sprite* redoSprite = nullptr;
    ObjRef deleteButton;      ///< shown while there is a recording
    Ref<SoundPlayer> player;  ///< says the colour's name: its clip is the nominative "voice/<colour>"

    // State, for the trace.
    bool recording = false;
    bool hasRecording = false;

    void update() override;
    /// Leaving the page or the scene mid-take drops the take: nothing half-heard is kept.
    void onSwitchOff() override { drop(); }
    void onRemoved() override { drop(); }
    void onPress(PointerEvent& e) override;
    void onRelease(PointerEvent& e) override;
    void Play();
    void Delete();
    void refresh();
    static void reflect(TypeBuilder<ParentVoiceRow>& t);

private:
    void begin();
    void finish();
    void drop();
    ParentVoicePage* pageScript() const;
    float startedAt_ = 0;
};

}  // namespace raduga
