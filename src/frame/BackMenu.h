#pragma once
// The back key of a scene: return to a parent scene through the fade, or, at an exit point, quit
// on a second press within 2 s (a toast asks for it after the first).
#include <string>

#include "platform/Api.h"

namespace raduga {

class BackMenu : public Script {
public:
    std::string sceneName;
    bool exit = false;
    bool ujeNajaliVixod = false;

    static constexpr const char* kExitToast = "Нажмите ещё раз для выхода";
    static constexpr float kExitWindow = 2.0f;

    void update() override;
    Sequence SbrositVixod();

    static void reflect(TypeBuilder<BackMenu>& t);
};

}  // namespace raduga
