#pragma once
// The microphone on the desktop and Android, through SDL's audio capture: a device opened for each
// take and closed after it, so the system shows it in use only while the grown-up records. On
// Android the manifest declares RECORD_AUDIO and the system's prompt asks for it at the first take; a
// refusal, like a failed open, is the page's line, never a silent take. In the browser it records
// under WebMicrophone (src/web/), which has the page ask for the permission first.
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/services/Services.h"

namespace raduga {

class SdlMicrophone : public Microphone {
public:
    static constexpr int kRate = 44100;
    static constexpr float kMaxSeconds = 4;  ///< what a take can hold, a little over the game's 3 s

    ~SdlMicrophone() override;
    bool start(std::string& why) override;
    std::vector<float> stop() override;
    bool listening() const override { return dev_ != 0; }
    int rate() const override { return rate_; }

private:
    SDL_AudioDeviceID dev_ = 0;
    int rate_ = kRate;
};

}  // namespace raduga
