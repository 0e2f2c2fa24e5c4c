/*
 * Runs the platform's type registration, then the script registration of each module and the
 * ParentVoice install, once per process: a static flag makes later calls return at once.
 */
#include "app/Game.h"

#include "conventions/ParentVoice.h"
#include "frame/FrameModule.h"
#include "menus/MenusModule.h"
#include "painting/PaintingModule.h"
#include "platform/RegisterPlatform.h"
#include "quiz/QuizModule.h"
#include "rooms/RoomsModule.h"

namespace raduga {

void registerGame() {
    static bool done = false;
    if (done) return;
    done = true;
    registerPlatformTypes();
    registerFrameScripts();
    registerMenusScripts();
    registerQuizScripts();
    registerPaintingScripts();
    registerRoomsScripts();
    ParentVoice::install();
}

}  // namespace raduga
