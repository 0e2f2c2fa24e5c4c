/*
 * Maps between screen pixels and canvas units, hit-tests images, runs the method bindings of
 * buttons and touches, and keeps scroll views and their bars in step. Positions go from screen to
 * canvas to world to an image's local space, and back the same way. A tap or drag reaches scripts
 * through Binding, which names an object and a method and is read and written as JSON. A Scroller
 * holds its position as a fraction per axis; drags, bars and scripts change that fraction, and
 * apply() turns it into the content's position and copies it to the bars.
 */
#include "platform/ui/Ui.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/World.h"
#include "platform/script/Registry.h"

namespace raduga {

namespace {
// The screen of the game that runs the component's object.
Vec2 screenSize(const Component& c) {
    if (!c.node()) return {1600, 1000};
    return c.node()->world().host().screenSize();
}

// Pixels per canvas unit: the reference screen scaled to fit inside the real one.
float pixelsPerUnit(const Canvas& c) {
    // The smaller ratio wins so the whole reference area stays visible: 800 by 600 on a 1600 by
    // 900 screen gives min(2, 1.5) = 1.5. A reference size that is zero or negative on either axis
    // means one pixel per unit.
    Vec2 s = screenSize(c);
    if (c.referenceSize.x <= 0 || c.referenceSize.y <= 0) return 1.f;
    return std::min(s.x / c.referenceSize.x, s.y / c.referenceSize.y);
}

}  // namespace

float Canvas::unitsPerPixel() const {
    float p = pixelsPerUnit(*this);
    // A screen of zero size would give p = 0, so the division falls back to 1.
    return p > 0 ? 1.f / p : 1.f;
}

// The canvas origin is the middle of the screen. On a 1600 by 900 screen at 1.5 pixels per unit,
// the point (1400, 450) becomes (400, 0), and canvasToScreen() takes it back to (1400, 450).
Vec2 Canvas::screenToCanvas(Vec2 screen) const {
    Vec2 s = screenSize(*this);
    float u = unitsPerPixel();
    return {(screen.x - s.x / 2) * u, (screen.y - s.y / 2) * u};
}

Vec2 Canvas::canvasToScreen(Vec2 canvas) const {
    Vec2 s = screenSize(*this);
    float p = pixelsPerUnit(*this);
    return {s.x / 2 + canvas.x * p, s.y / 2 + canvas.y * p};
}

void Canvas::reflect(TypeBuilder<Canvas>& t) {
    t.field("drawOrder", &Canvas::drawOrder).field("referenceSize", &Canvas::referenceSize);
}

Canvas* Image::canvas() const { return node() ? node()->getAbove<Canvas>() : nullptr; }

bool Image::containsScreenPoint(Vec2 screen) const {
    Canvas* c = canvas();
    if (!c) return false;
    // Despite its name, onCanvas is a world position: the canvas object's own transform is applied
    // on top of the canvas coordinates.
    Vec3 onCanvas = c->node()->transform().localToWorld(Vec3(c->screenToCanvas(screen)));
    Affine2 m = transform().worldMatrix();
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // scaled to nothing: nothing to hit
    Vec3 local = m.inverse().apply(onCanvas);
    // The image is centred on its object, so a 100 by 40 image is hit from -50 to 50 and -20 to 20
    // in its own space, edges included. Testing there makes rotation and scale count without extra
    // work.
    return std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2;
}

// Goes the opposite way to containsScreenPoint(): world position to canvas space to pixels. An
// image outside a canvas reports the middle of the screen.
Vec2 Image::screenCenter() const {
    Canvas* c = canvas();
    if (!c) return screenSize(*this) * 0.5f;
    Vec3 local = c->node()->transform().worldToLocal(transform().position());
    return c->canvasToScreen(local.xy());
}

void Image::reflect(TypeBuilder<Image>& t) {
    t.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("size", &Image::size)
        .field("takesTaps", &Image::takesTaps);
}

void Binding::fire() const {
    // The target is a handle, so a binding whose object has been destroyed does nothing.
    if (Node* o = target.get(); o && !method.empty()) o->callScripts(method, arg);
}

void Binding::fireAll(const std::vector<Binding>& list) {
    // The called scripts may change this list or destroy the component that owns it, so the loop
    // walks a copy. A binding removed by an earlier call in the same round still fires.
    std::vector<Binding> copy = list;
    for (const Binding& b : copy) b.fire();
}

// Returns an empty string on success and otherwise the message to report. An unknown key is an
// error, so a misspelt "arg" is reported instead of being dropped.
std::string Codec<Binding>::read(const nlohmann::json& j, Binding& v, LoadContext& ctx) {
    if (!j.is_object()) return "expected a binding {\"target\": PATH, \"method\": NAME, \"arg\": VALUE}";
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "method" && it.key() != "arg")
            return "unknown binding field '" + it.key() + "'";
    auto m = j.find("method");
    if (m == j.end() || !m->is_string() || m->get<std::string>().empty()) return "a binding needs a method name";
    // Must be set before the target is resolved below, because that callback looks for this method
    // on the object.
    v.method = m->get<std::string>();
    v.arg = {};
    if (auto a = j.find("arg"); a != j.end() && !a->is_null()) {
        if (a->is_boolean())
            v.arg = a->get<bool>();
        else if (a->is_number())
            v.arg = a->get<float>();
        else if (a->is_string())
            v.arg = a->get<std::string>();
        else if (a->is_object() && a->size() == 1 && a->contains("object") && (*a)["object"].is_string()) {
            Binding* dst = &v;
            // The callback writes through a pointer to v, so the binding must stay at its address
            // until the callback has run; the same holds for the target below.
            ctx.resolveObject((*a)["object"].get<std::string>(), [dst](Node& o) {
                dst->arg = ObjRef(&o);
                return std::string();
            });
        } else {
            return "arg: expected a number, true/false, a text or {\"object\": PATH}";
        }
    }
    auto t = j.find("target");
    if (t == j.end() || !t->is_string()) return "a binding needs a target object path";
    Binding* dst = &v;
    ctx.resolveObject(t->get<std::string>(), [dst](Node& o) {
        // One script with the method is enough to accept the object. The binding keeps the object
        // and not that script, since fire() calls the method on the object.
        for (auto& c : o.components())
            if (c->typeInfo() && c->typeInfo()->isScript && c->typeInfo()->method(dst->method)) {
                dst->target = ObjRef(&o);
                return std::string();
            }
        return "object " + o.path() + " has no script with a method '" + dst->method + "'";
    });
    return {};
}

nlohmann::json Codec<Binding>::write(const Binding& v) {
    nlohmann::json j = {{"target", v.target ? nlohmann::json(v.target->path()) : nlohmann::json()},
                        {"method", v.method}};
    // An empty argument matches none of these types and writes no "arg" key, which read() turns
    // back into an empty argument. A missing object is written as null.
    if (auto* f = std::get_if<float>(&v.arg))
        j["arg"] = *f;
    else if (auto* b = std::get_if<bool>(&v.arg))
        j["arg"] = *b;
    else if (auto* s = std::get_if<std::string>(&v.arg))
        j["arg"] = *s;
    else if (auto* o = std::get_if<ObjRef>(&v.arg))
        j["arg"] = {{"object", *o ? nlohmann::json((*o)->path()) : nlohmann::json()}};
    return j;
}

void Button::click() {
    // Nothing of the button is used after fireAll(), so a binding may destroy it.
    if (!interactable) return;
    Binding::fireAll(whenTapped);
}

void Button::reflect(TypeBuilder<Button>& t) {
    t.field("interactable", &Button::interactable).field("whenTapped", &Button::whenTapped);
}

// Null means the kind has no list, as with Drop; listens() then answers false and fire() does
// nothing.
const std::vector<Binding>* TouchBindings::bindings(PointerKind k) const {
    switch (k) {
        case PointerKind::Press:
            return &whenPressed;
        case PointerKind::Release:
            return &whenReleased;
        case PointerKind::Tap:
            return &whenTapped;
        case PointerKind::DragStart:
            return &whenDragStarts;
        case PointerKind::DragMove:
            return &whenDragged;
        case PointerKind::DragEnd:
            return &whenDragEnds;
        case PointerKind::Drop:
            break;
    }
    return nullptr;
}

bool TouchBindings::listens(PointerKind k) const {
    const std::vector<Binding>* b = bindings(k);
    return b && !b->empty();
}

void TouchBindings::fire(PointerKind k) {
    if (const std::vector<Binding>* b = bindings(k)) Binding::fireAll(*b);
}

void TouchBindings::reflect(TypeBuilder<TouchBindings>& t) {
    t.field("whenTapped", &TouchBindings::whenTapped)
        .field("whenPressed", &TouchBindings::whenPressed)
        .field("whenReleased", &TouchBindings::whenReleased)
        .field("whenDragStarts", &TouchBindings::whenDragStarts)
        .field("whenDragged", &TouchBindings::whenDragged)
        .field("whenDragEnds", &TouchBindings::whenDragEnds);
}

// ---- scroll views ----

void Scrollbar::setValue(float v) {
    value_ = clamp01(v);
    // view_ is set by Scroller::link(), so before that the bar only stores its value. While the
    // view is being dragged the finger has priority: the view is not moved, and its next apply()
    // overwrites the value stored here.
    if (Node* o = view_.get())
        if (auto* view = o->get<Scroller>(); view && !view->dragging_) {
            Vec2 n = view->normalized_;
            (vertical ? n.y : n.x) = value_;
            view->normalized_ = n;
            view->apply();
        }
}

void Scrollbar::reflect(TypeBuilder<Scrollbar>& t) {
    t.property<float>(
        "value", [](const Scrollbar& b) { return b.value(); }, [](Scrollbar& b, float v) { b.setValue(v); });
    t.field("size", &Scrollbar::size).field("vertical", &Scrollbar::vertical);
}

// The distance the content can travel on each axis, in the view's units: a 300 by 200 view over
// 300 by 800 content gives (0, 600), and 0 means nothing to scroll. If a size is missing on either
// axis, the image's size replaces both axes.
Vec2 Scroller::range() const {
    Vec2 view = viewportSize;
    if ((view.x <= 0 || view.y <= 0) && node())
        if (auto* img = node()->get<Image>()) view = img->size;
    Vec2 whole = contentSize;
    if (whole.x <= 0 || whole.y <= 0)
        if (Node* c = content.get())
            if (auto* img = c->get<Image>()) whole = img->size;
    return {std::max(0.f, whole.x - view.x), std::max(0.f, whole.y - view.y)};
}

// Called on enabling and on every apply(), so a bar assigned later gets connected too. It also
// sets the bar's direction, whatever was stored there.
void Scroller::link() {
    if (Scrollbar* h = barAcross.get()) {
        h->view_ = node();
        h->vertical = false;
    }
    if (Scrollbar* v = barDown.get()) {
        v->view_ = node();
        v->vertical = true;
    }
}

void Scroller::apply() {
    link();
    Node* c = content.get();
    if (!c || !node()) return;
    Vec2 r = range();
    // Fraction 0 moves the content half the range towards positive, which shows its low end, and 1
    // moves it equally far the other way. With a range of 600 that is +300 and -300, and 0.5
    // centres it.
    Vec3 onView{r.x * (0.5f - normalized_.x), r.y * (0.5f - normalized_.y), 0};
    Vec3 world = transform().localToWorld(onView);
    Vec3 old = c->transform().position();
    // An axis that does not scroll keeps its world coordinate, and z is left alone.
    c->transform().setPosition({horizontal ? world.x : old.x, vertical ? world.y : old.y, old.z});
    // Written straight to value_, because setValue() would call apply() again.
    if (Scrollbar* h = barAcross.get()) h->value_ = normalized_.x;
    if (Scrollbar* v = barDown.get()) v->value_ = normalized_.y;
}

void Scroller::setFraction(Vec2 n) {
    normalized_ = {clamp01(n.x), clamp01(n.y)};
    apply();
}

void Scroller::onDragStart(PointerEvent&) { dragging_ = true; }

void Scroller::onDragMove(PointerEvent& e) {
    Canvas* canvas = node()->getAbove<Canvas>();
    float upp = canvas ? canvas->unitsPerPixel() : 1.f;
    Vec2 r = range();
    Vec2 n = normalized_;
    // The content follows the finger: dragging it right shows more of its left end.
    if (horizontal && r.x > 0) n.x -= e.delta.x * upp / r.x;
    if (vertical && r.y > 0) n.y -= e.delta.y * upp / r.y;
    normalized_ = {clamp01(n.x), clamp01(n.y)};
    apply();
}

void Scroller::onDragEnd(PointerEvent&) { dragging_ = false; }

void Scroller::onEffectiveEnableChanged(bool nowOn) {
    if (!nowOn) {
        // A view switched off in mid-drag would otherwise keep ignoring its bars after it comes
        // back.
        dragging_ = false;
        return;
    }
    link();
    // Start from where the scene put the content.
    if (Node* c = content.get()) {
        Vec3 onView = transform().worldToLocal(c->transform().position());
        Vec2 r = range();
        // Solves the formula in apply() for the fraction: an offset of 150 in a range of 600 gives
        // 0.25. The content itself is not moved here, even if clamping changed the fraction, and
        // an axis without range keeps its old value.
        if (r.x > 0) normalized_.x = clamp01(0.5f - onView.x / r.x);
        if (r.y > 0) normalized_.y = clamp01(0.5f - onView.y / r.y);
    }
    if (Scrollbar* h = barAcross.get()) h->value_ = normalized_.x;
    if (Scrollbar* v = barDown.get()) v->value_ = normalized_.y;
}

void Scroller::reflect(TypeBuilder<Scroller>& t) {
    t.field("content", &Scroller::content)
        .field("horizontal", &Scroller::horizontal)
        .field("vertical", &Scroller::vertical)
        .field("viewportSize", &Scroller::viewportSize)
        .field("contentSize", &Scroller::contentSize)
        .field("barAcross", &Scroller::barAcross)
        .field("barDown", &Scroller::barDown);
    t.property<Vec2>(
        "fraction", [](const Scroller& r) { return r.fraction(); },
        [](Scroller& r, Vec2 n) {
            // Stores the fraction without calling apply(), so the content stays where it is until
            // something else applies it; setFraction() moves it at once. Enabling the view works
            // the fraction out again from the content's position.
            r.normalized_ = {clamp01(n.x), clamp01(n.y)};
        });
}

}  // namespace raduga
