#pragma once
// The parental gate: a sum a toddler cannot answer, asked in a window over a dimmed screen. The
// asking object gets "ProshliControl" by name when the right answer is chosen; the gate then closes.
//
// How to put it in a scene (every scene that opens the gate needs one):
//   {"template": "ParentControl", "name": "ParentControl"}
//   assets/templates/ParentControl.json: an interface canvas (drawOrder 600) carrying the gate
//   and its press sound; "/Fon" dims the screen and swallows taps and drops, "/Okoshko" is the window
//   with the question, three answer buttons bound to AnimButton 0, 1, 2 and a close button.
#include <string>
#include <vector>

#include "frame/SingletonRef.h"
#include "platform/Api.h"

namespace raduga {

class ParentControl : public Script {
public:
    // Scene-set.
    ObjRef fon;      ///< the dimming background behind the window
    ObjRef okoshko;  ///< the window
    Ref<Text> voprosText;
    std::vector<Ref<Text>> massivOtvetov;  ///< labels of the three answer buttons
    std::vector<ObjRef> massivKnopok;      ///< the three answer buttons, same order as the labels

    // State.
    ObjRef targetObject;  ///< the asking object
    bool ujeNajali = false;
    Ref<SoundPlayer> aus;
    int otvet = 0;
    int chislo1 = 0, chislo2 = 0;
    int pravilnayaKnopka = 0;
    std::vector<int> massivVariantov{1, 2, 3, 4, 5, 6, 7, 8, 9};  ///< the wrong-answer pool
    std::string voprosFormat = "{0}{1}{2}=<#FFCB31FF>?</color>";

    /// The gate of the current scene, or nullptr when the scene holds none.
    static ParentControl* instance() { return instance_.get(); }

    void wake() override;
    void start() override;
    void onRemoved() override;

    void PokazatParentControl(Node* pTarget);
    void NoviVopros();
    void AnimButton(int nomerKnopki);
    Sequence ObrabotatNajatie(int nomerKnopki);
    void NajaliZakrit();
    void SkritFon();

    /// The question format with {0}, {1}, {2} replaced by the first number, the sign and the second.
    static std::string fillQuestion(const std::string& format, int a, const std::string& sign, int b);

    static void reflect(TypeBuilder<ParentControl>& t);

private:
    void shufflePool();
    std::string labelOf(int nomerKnopki) const;
    static inline SingletonRef<ParentControl> instance_;
};

/// On a dimming background: takes a drop that would otherwise reach what lies behind it. Taps stop
/// there anyway, since the topmost object under the finger is the only one asked.
class BlockingBackdrop : public Script, public DropHandler {
public:
    void onDropHere(PointerEvent&) override {}
    static void reflect(TypeBuilder<BlockingBackdrop>&) {}
};

}  // namespace raduga
