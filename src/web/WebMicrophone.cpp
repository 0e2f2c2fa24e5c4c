// Implements WebMicrophone: the permission's state in the page (Module.radugaMic.state: 0 not known,
// 1 asking, 2 granted, 3 refused or no microphone) and SDL's capture for the takes.
#include "web/WebMicrophone.h"

#include <emscripten.h>

#include <cstdlib>

namespace raduga {

namespace {

// clang-format off
EM_JS(void, jsMicWatch, (), {
    const mic = Module.radugaMic = {state: 0, why: ""};
    // The site's standing answer, where the browser tells it; a change in its settings follows.
    if (!navigator.permissions || !navigator.permissions.query) return;
    navigator.permissions.query({name: "microphone"}).then(function(status) {
        // Into granted, or out of it; a question being asked is answered by getUserMedia itself.
        const follow = function() {
            if (mic.state === 1) return;
            if (status.state === "granted") mic.state = 2;
            else if (mic.state === 2) mic.state = 0;
        };
        follow();
        status.onchange = follow;
    }, function() {});
});

EM_JS(void, jsMicAsk, (), {
    const mic = Module.radugaMic;
    const media = navigator.mediaDevices;
    if (!media || !media.getUserMedia) {
        mic.state = 3;
        mic.why = "the page cannot reach a microphone (it needs HTTPS, or localhost)";
        return;
    }
    mic.state = 1;
    media.getUserMedia({audio: true, video: false}).then(function(stream) {
        // Only the answer was wanted: each take opens its own stream, through SDL.
        stream.getTracks().forEach(function(t) { t.stop(); });
        mic.state = 2;
    }, function(err) {
        mic.state = 3;
        mic.why = err.name + ": " + err.message;
        console.log("raduga: microphone: " + mic.why);
    });
});

EM_JS(int, jsMicState, (), { return Module.radugaMic.state; });

EM_JS(char*, jsMicWhy, (), {
    const why = Module.radugaMic.why || "not granted";
    const bytes = lengthBytesUTF8(why) + 1;
    const out = _malloc(bytes);
    stringToUTF8(why, out, bytes);
    return out;
});

EM_JS(void, jsMicRelease, (), {
    // SDL closes its capture by taking the tracks out of their stream, not by stopping them, and the
    // browser would show the microphone in use until they are collected: they stop here first.
    const capture = Module.SDL2 && Module.SDL2.capture;
    if (capture && capture.stream) capture.stream.getTracks().forEach(function(t) { t.stop(); });
});
// clang-format on

}  // namespace

WebMicrophone::WebMicrophone() { jsMicWatch(); }

Microphone::Permission WebMicrophone::permission() const {
    switch (jsMicState()) {
        case 1:
            return Permission::Asking;
        case 2:
            return Permission::Granted;
        case 3:
            return Permission::Refused;
        default:
            return Permission::Unknown;
    }
}

bool WebMicrophone::start(std::string& why) {
    switch (permission()) {
        case Permission::Granted:
            return sdl_.start(why);
        case Permission::Asking:
            why = "waiting for the browser's answer";
            return false;
        case Permission::Refused:
        case Permission::Unknown:
            break;
    }
    // Asked again after a refusal too: a browser that keeps the refusal answers at once, and one
    // whose settings were changed since asks anew.
    jsMicAsk();
    if (permission() == Permission::Refused) {
        char* w = jsMicWhy();
        why = w;
        std::free(w);
    } else {
        why = "asking the browser";
    }
    return false;
}

std::vector<float> WebMicrophone::stop() {
    if (sdl_.listening()) jsMicRelease();
    return sdl_.stop();
}

}  // namespace raduga
