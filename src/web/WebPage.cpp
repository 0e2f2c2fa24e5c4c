// Implements the page calls as small JavaScript functions compiled into the program (EM_JS); the
// page's own script (web/page.js) mounts the data folder before the program starts.
#include "web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>

namespace raduga {

namespace {

using BackCall = void (*)();

// clang-format off
EM_JS(void, jsSaveData, (), {
    const page = Module.radugaPage;
    if (page.saving) { page.saveAgain = true; return; }
    page.saving = true;
    FS.syncfs(false, function(err) {
        page.saving = false;
        if (err) console.error("raduga: the data folder was not kept: " + err);
        else page.saved++;
        if (page.saveAgain) { page.saveAgain = false; _raduga_web_save_again(); }
    });
});

EM_JS(void, jsWatchBack, (BackCall onBack), {
    // One extra history entry: the back button pops it, the game hears its back key, and the entry
    // comes back so the next press is heard as well.
    history.pushState({raduga: 1}, "");
    window.addEventListener("popstate", function() {
        if (Module.radugaPage.leaving) return;
        history.pushState({raduga: 1}, "");
        dynCall("v", onBack, []);
    });
});

EM_JS(void, jsLeave, (), {
    Module.radugaPage.leaving = true;
    Module.radugaPage.show("ended");
    if (history.length > 2) history.go(-2);
});

EM_JS(void, jsFirstFrame, (), {
    Module.radugaPage.firstFrameMs = performance.now();
    Module.radugaPage.show("");
});

EM_JS(void, jsFrameWork, (double ms), {
    Module.radugaPage.frames++;
    Module.radugaPage.workMs += ms;
});

EM_JS(void, jsScene, (const char* name), {
    Module.radugaPage.scene = UTF8ToString(name);
    document.body.dataset.scene = Module.radugaPage.scene;
});

EM_JS(void, jsError, (const char* message), {
    Module.radugaPage.error = UTF8ToString(message);
    console.error("raduga: " + Module.radugaPage.error);
});
EM_JS(char*, jsQuery, (const char* name), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name)) || "";
    const bytes = lengthBytesUTF8(value) + 1;
    const out = _malloc(bytes);
    stringToUTF8(value, out, bytes);
    return out;
});
// clang-format on

}  // namespace

void pageSaveData() { jsSaveData(); }
void pageWatchBack(void (*onBack)()) { jsWatchBack(onBack); }
void pageLeave() { jsLeave(); }
void pageFirstFrame() { jsFirstFrame(); }
void pageFrameWork(double ms) { jsFrameWork(ms); }
void pageScene(const std::string& name) { jsScene(name.c_str()); }
void pageError(const std::string& message) { jsError(message.c_str()); }

std::string pageQuery(const std::string& name) {
    char* v = jsQuery(name.c_str());
    std::string out = v ? v : "";
    std::free(v);
    return out;
}

}  // namespace raduga

// A save asked for while one ran starts when that one ends.
extern "C" EMSCRIPTEN_KEEPALIVE void raduga_web_save_again() { raduga::pageSaveData(); }
