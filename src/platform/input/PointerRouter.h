#pragma once
// Turns neutral pointer events into press, click, drag and drop on the objects under the pointer.
namespace raduga {
struct InputEvent;
class Runtime;
class GameObject;
class PointerRouter {
public:
    explicit PointerRouter(Runtime& rt) : rt_(rt) {}
    void route(const InputEvent& e);
    void onObjectDestroyed(GameObject& obj);
private:
    Runtime& rt_;
};
}  // namespace raduga
