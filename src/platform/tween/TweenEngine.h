#pragma once
// Runs the tweens started through Tween (frame step 6).
namespace raduga {
class GameObject;
class TweenEngine {
public:
    TweenEngine();
    ~TweenEngine();
    void step(float dt);
    void onObjectDestroyed(GameObject& obj);
    void clear();
};
}  // namespace raduga
