#pragma once
// The microphone in the browser: the takes are SDL's audio capture, as on the desktop (SDL's
// emscripten backend listens through getUserMedia), with the permission asked first by the page.
// SDL cannot tell whether its getUserMedia was answered, nor how: refused, it hears silence. So the
// first take's tap asks the browser itself (its prompt; the game goes on meanwhile) and only a
// granted permission opens SDL's device at the next tap. The browser's own record of the site's
// answer is followed where it keeps one (the Permissions API), so a grant from an earlier visit
// needs no new question.
#include "platform/services/Services.h"
#include "player/Microphone.h"

namespace raduga {

class WebMicrophone : public Microphone {
public:
    WebMicrophone();
    bool start(std::string& why) override;
    std::vector<float> stop() override;
    bool listening() const override { return sdl_.listening(); }
    int rate() const override { return sdl_.rate(); }
    Permission permission() const override;

private:
    SdlMicrophone sdl_;
};

}  // namespace raduga
