#pragma once
// The notebook: a tap shows its emblem with a chime, the next tap hides it again (quietly).
#include "platform/Api.h"

namespace raduga {

class beli_notebook : public Script {
public:
    ObjRef emblema;

    void start() override;
    void NajaliEmblemu();
    static void reflect(TypeBuilder<beli_notebook>& t);

private:
    SoundPlayer* aus = nullptr;
};

}  // namespace raduga
