#pragma once
// The row of colour houses: follows the finger with 0.5 units of overscroll at both ends, and on
// release glides so that a house stands at the centre (flinging to the neighbour when the finger
// was still moving). The arrows step one house. Houses are the row's children "Stage_1".."Stage_N".
#include "platform/Api.h"

namespace raduga {

class SliderManager : public Script {
public:
    Ref<Camera> cam;
    ObjRef obTransform;
    ObjRef centerPoint;
    ObjRef firstStage, lastStage;
    int stageCount = 0;
    Vec2 firstStageInitailPos, lastStageInitailPos, sliderInitialPos;
    static constexpr float sliderLimitOffset = 0.5f;
    bool isDragging = false;
    bool isLerpingToTarget = false;
    bool isRunning = true;
    Vec3 clickPos, clickPosInWorldSpace;
    float xOffset = 0;
    Vec3 prevPos, lastPos, obPositon;

    static constexpr float kSpeed = 10;
    static constexpr float kSnap = 0.02f;
    static constexpr float kFling = 0.01f;

    void start() override;
    void update() override;
    void physicsUpdate() override;

    void OnClickDown();
    void OnClickUp();
    void CancelDrag();
    Node* GetClosestGroupToCenter() const;
    /// The number after "Stage_" of the house nearest the centre (0 when there is none).
    int closestStage() const;
    bool MoveToGroup(int stageNumber);
    Sequence LerpClosestToCenter();
    Sequence LerpToTarget(float targetX);

    static void reflect(TypeBuilder<SliderManager>& t);

private:
    void stopGlides();
    float targetFor(Node* house) const;
    Camera* camera() const;
    std::uint64_t lastStepFrame_ = 0;
};

}  // namespace raduga
