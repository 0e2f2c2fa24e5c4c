/*
 * Drags a row of houses sideways with the first finger and glides it until one house stands at the
 * centre. update() turns the finger's phases into the start and end of a drag, while
 * physicsUpdate() moves the row in between. A release or an arrow picks a house, and
 * LerpToTarget() carries the row there over several frames. isDragging and isLerpingToTarget keep
 * the two kinds of movement apart, so a new press stops the glides before it takes hold of the
 * row.
 */
#include "menus/SliderManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace raduga {

namespace {
// Reads the digits after the first underscore: "Stage_12" gives 12. A name without an underscore,
// without digits there or with a number too big for int gives 0, which MoveToGroup() refuses.
int stageNumberOf(const Node& o) {
    const std::string& n = o.name();
    auto us = n.find('_');
    if (us == std::string::npos) return 0;
    int v = 0;
    auto [p, ec] = std::from_chars(n.data() + us + 1, n.data() + n.size(), v);
    return ec == std::errc() ? v : 0;
}
}  // namespace

Camera* SliderManager::camera() const {
    Camera* c = cam.get();
    return c ? c : Camera::main();
}

void SliderManager::start() {
    if (!cam) cam = Camera::main();
    // These resting positions set the drag limits in physicsUpdate(), so they are taken before
    // anything moves the row.
    if (Node* f = firstStage.get()) firstStageInitailPos = f->transform().position().xy();
    if (Node* l = lastStage.get()) lastStageInitailPos = l->transform().position().xy();
    sliderInitialPos = transform().position().xy();
    prevPos = lastPos = Vec3{};
    obTransform = node();
    if (!centerPoint) centerPoint = Objects::find("Center");
    // Counts every child as a house, and MoveToGroup() uses it as the highest stage number; a
    // child that is no house would raise that limit.
    stageCount = static_cast<int>(node()->children().size());
}

void SliderManager::update() {
    if (!isRunning || Input::fingerCount() < 1) return;
    FingerState t = Input::finger(0);
    if (t.phase == FingerPhase::Down)
        OnClickDown();
    else if (t.phase == FingerPhase::Up)
        OnClickUp();
    else if (t.phase == FingerPhase::Lost)
        CancelDrag();
}

// The system took the touch away: the drag ends where it is and the nearest house glides in, so
// no stale drag step runs with the next press.
void SliderManager::CancelDrag() {
    if (!isDragging) return;
    isDragging = false;
    stopGlides();
    startSequence(LerpClosestToCenter(), "LerpClosestToCenter");
}

void SliderManager::OnClickDown() {
    FingerState t = Input::finger(0);
    clickPos = {t.position.x, t.position.y, 0};
    Camera* c = camera();
    if (!c) return;
    Camera* mainCam = Camera::main();
    // The depth is the camera's distance to the plane z = 0: a camera at z = -10 gives 10.
    Vec3 probe = (mainCam ? mainCam : c)->screenToWorld(t.position, -c->transform().position().z);
    if (BodyShape* hit = Physics::shapeAt(probe.xy())) {
        Node* o = hit->node();
        // A press on a button or an arrow returns before the drag is set up, so the row does not
        // follow that finger.
        if (o->hasTag("UIButton")) return;
        if (o->hasTag("NextArrow")) {
            MoveToGroup(closestStage() + 1);
            return;
        }
        if (o->hasTag("PrevArrow")) {
            MoveToGroup(closestStage() - 1);
            return;
        }
    }
    prevPos = lastPos = transform().position();
    lastStepFrame_ = Time::frame();
    stopGlides();
    // A stopped glide never reaches the line that clears this flag, and while it is set
    // MoveToGroup() refuses every move.
    isLerpingToTarget = false;
    clickPosInWorldSpace = c->screenToWorld(clickPos.xy());
    // Keeps the grabbed point under the finger. Pressed at x = 3 with the row at 1, the offset is
    // 2; a finger at 4 then puts the row at 2, with no jump at the start.
    xOffset = clickPosInWorldSpace.x - transform().position().x;
    isDragging = true;
}

void SliderManager::physicsUpdate() {
    // The press of a new touch starts its own drag in update(); until then nothing moves the row.
    if (!isRunning || !isDragging || Input::fingerCount() < 1) return;
    if (Input::finger(0).phase == FingerPhase::Down) return;
    Camera* c = camera();
    if (!c) return;
    Vec3 w = c->screenToWorld(Input::finger(0).position);
    // With the row and the first house at 0 and the last house at 22, the row may move from -22.5
    // to 0.5: each end house can reach the first one's resting place, plus the overscroll.
    float lo = firstStageInitailPos.x - (lastStageInitailPos.x - sliderInitialPos.x) - sliderLimitOffset;
    float hi = firstStageInitailPos.x + sliderLimitOffset;
    float x = w.x - xOffset;
    if (x < lo)
        x = lo;
    else if (x > hi)
        x = hi;
    Vec3 p = transform().position();
    obPositon = {x, p.y, p.z};
    transform().setPosition(obPositon);
    // A frame may hold two physics steps on one finger position; the second must not erase the
    // movement the first saw, or a quick swipe would read as a finger at rest.
    if (Time::frame() != lastStepFrame_) {
        prevPos = lastPos;
        lastStepFrame_ = Time::frame();
    }
    lastPos = obPositon;
}

void SliderManager::OnClickUp() {
    if (!isDragging) return;
    isDragging = false;
    isLerpingToTarget = false;
    stopGlides();
    // The row's last movement tells a fling from a finger at rest: from 1.25 to 1.30 is 0.05,
    // above kFling. Moving right asks for the lower number, moving left for the higher. At either
    // end MoveToGroup() returns false and the nearest house glides back in.
    float d = lastPos.x - prevPos.x;
    if (std::fabs(d) >= kFling) {
        int n = closestStage();
        if (MoveToGroup(d >= 0 ? n - 1 : n + 1)) return;
    }
    startSequence(LerpClosestToCenter(), "LerpClosestToCenter");
}

Node* SliderManager::GetClosestGroupToCenter() const {
    Node* row = obTransform.get();
    Node* centre = centerPoint.get();
    if (!row || !centre || row->children().empty()) return nullptr;
    float cx = centre->transform().position().x;
    Node* best = row->children().front();
    float bestD = std::fabs(best->transform().position().x - cx);
    for (Node* ch : row->children()) {
        float d = std::fabs(ch->transform().position().x - cx);
        // The strict comparison lets the earlier child win when two are equally near.
        if (d < bestD) {
            best = ch;
            bestD = d;
        }
    }
    return best;
}

int SliderManager::closestStage() const {
    Node* g = GetClosestGroupToCenter();
    return g ? stageNumberOf(*g) : 0;
}

// The row's x at which the house stands on the centre, given that the house moves with the row.
// Row at 1, house at 5, centre at 0: the target is 1 - 5 = -4. Without a centre point, 0 is used.
float SliderManager::targetFor(Node* house) const {
    Node* centre = centerPoint.get();
    float cx = centre ? centre->transform().position().x : 0.f;
    return transform().position().x - (house->transform().position().x - cx);
}

bool SliderManager::MoveToGroup(int stageNumber) {
    if (isLerpingToTarget || stageNumber <= 0 || stageNumber > stageCount) return false;
    Node* house = Objects::find("Stage_" + std::to_string(stageNumber));
    if (!house) return false;
    isLerpingToTarget = true;
    startSequence(LerpToTarget(targetFor(house)), "LerpToTarget");
    return true;
}

Sequence SliderManager::LerpClosestToCenter() {
    Node* house = GetClosestGroupToCenter();
    if (!house) co_return;
    // Worked out once, before the row moves; both terms shift together, so the target holds for
    // the whole glide.
    float target = targetFor(house);
    isLerpingToTarget = true;
    co_await LerpToTarget(target);
}

Sequence SliderManager::LerpToTarget(float targetX) {
    for (;;) {
        Vec3 p = transform().position();
        if (std::fabs(p.x - targetX) < kSnap) {
            transform().setPosition({targetX, p.y, p.z});
            isLerpingToTarget = false;
            co_return;
        }
        // Covers a share of the remaining way each frame, so the glide slows towards its end: a
        // frame of 0.02 s takes 0.2 of it. The cap at 1 keeps a frame longer than 0.1 s from
        // overshooting.
        p.x += (targetX - p.x) * std::min(1.f, std::max(0.f, kSpeed * Time::delta()));
        transform().setPosition(p);
        co_await nextFrame();
    }
}

// Both names are needed, since a glide can be started under either one.
void SliderManager::stopGlides() {
    stopSequence(std::string_view("LerpToTarget"));
    stopSequence(std::string_view("LerpClosestToCenter"));
}

void SliderManager::reflect(TypeBuilder<SliderManager>& t) {
    t.field("cam", &SliderManager::cam).field("obTransform", &SliderManager::obTransform);
    t.field("centerPoint", &SliderManager::centerPoint).field("firstStage", &SliderManager::firstStage);
    t.field("lastStage", &SliderManager::lastStage).field("stageCount", &SliderManager::stageCount);
    t.field("firstStageInitailPos", &SliderManager::firstStageInitailPos);
    t.field("lastStageInitailPos", &SliderManager::lastStageInitailPos);
    t.field("sliderInitialPos", &SliderManager::sliderInitialPos);
    t.field("isDragging", &SliderManager::isDragging).field("isLerpingToTarget", &SliderManager::isLerpingToTarget);
    t.field("isRunning", &SliderManager::isRunning).field("clickPos", &SliderManager::clickPos);
    t.field("clickPosInWorldSpace", &SliderManager::clickPosInWorldSpace).field("xOffset", &SliderManager::xOffset);
    t.field("prevPos", &SliderManager::prevPos).field("lastPos", &SliderManager::lastPos);
    t.field("obPositon", &SliderManager::obPositon);
}

}  // namespace raduga
