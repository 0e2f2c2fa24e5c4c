#include "player/Microphone.h"

#include <algorithm>

#ifdef __ANDROID__
#include <SDL_system.h>
#endif

namespace raduga {

SdlMicrophone::~SdlMicrophone() {
    if (dev_) SDL_CloseAudioDevice(dev_);
}

bool SdlMicrophone::start(std::string& why) {
    if (dev_) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
#ifdef __ANDROID__
    // The system's own prompt the first time (and until it is granted); SDL waits for the answer.
    if (!SDL_AndroidRequestPermission("android.permission.RECORD_AUDIO")) {
        why = "RECORD_AUDIO not granted";
        return false;
    }
#endif
    if (SDL_GetNumAudioDevices(1) <= 0) {
        why = "no microphone";
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    // No callback: SDL queues what it hears and stop() takes it all at once.
    dev_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!dev_) {
        why = SDL_GetError();
        return false;
    }
    rate_ = have.freq;
    SDL_PauseAudioDevice(dev_, 0);
    return true;
}

std::vector<float> SdlMicrophone::stop() {
    if (!dev_) return {};
    SDL_PauseAudioDevice(dev_, 1);
    const auto cap = static_cast<std::size_t>(kMaxSeconds * static_cast<float>(rate_));
    std::vector<float> heard(std::min<std::size_t>(SDL_GetQueuedAudioSize(dev_) / sizeof(float), cap));
    const Uint32 got = SDL_DequeueAudio(dev_, heard.data(), static_cast<Uint32>(heard.size() * sizeof(float)));
    heard.resize(got / sizeof(float));
    SDL_CloseAudioDevice(dev_);
    dev_ = 0;
    return heard;
}

}  // namespace raduga
