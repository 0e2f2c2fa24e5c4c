#pragma once
// Screen adaptation: the scenes are laid out for 16:10 and run on screens of every shape.
// CameraScale and ScalableCamera size an orthographic camera from the aspect ratio,
// ScreenRelativePosition pins an object to an edge of the visible area, Responsive places and
// scales an object by fractions of the screen.
#include "platform/Api.h"

namespace raduga {

enum class ScreenEdge : int { LEFT = 0, RIGHT = 1, TOP = 2, BOTTOM = 3 };
enum class ResponsiveMode : int { AWAKE = 0, START = 1, UPDATE = 2 };
enum class ScaleType : int { PERCENTAGE = 0, ASPECT_RATIO = 1 };

}  // namespace raduga
RADUGA_ENUM(raduga::ScreenEdge, "LEFT", "RIGHT", "TOP", "BOTTOM");
RADUGA_ENUM(raduga::ResponsiveMode, "AWAKE", "START", "UPDATE");
RADUGA_ENUM(raduga::ScaleType, "PERCENTAGE", "ASPECT_RATIO");

namespace raduga {

/// On a camera: size = m_orthographicSize + (targetAspect - aspect) * k, kept within [min, max].
class CameraScale : public Script {
public:
    float k = 0.187f;
    float targetAspect = 1.6f;
    float m_orthographicSize = 5;
    float min = 4.7f, max = 5.4f;

    /// The size for a screen of that aspect.
    float sizeFor(float aspect) const;
    void wake() override { apply(); }
    void start() override { apply(); }
    static void reflect(TypeBuilder<CameraScale>& t);

private:
    void apply();
};

/// Keeps the main camera's view as on the reference screen, every frame.
class ScalableCamera : public Script {
public:
    float screenHeight = 1600, screenWidth = 1000;
    float targetAspect = 0.625f;
    float orthographicSize = 5;

    float sizeFor(float aspect, float width, float height) const;
    void start() override;
    void update() override { apply(); }
    static void reflect(TypeBuilder<ScalableCamera>& t);

private:
    void apply();
};

class ScreenRelativePosition : public Script {
public:
    ScreenEdge screenEdge = ScreenEdge::LEFT;
    float xOffset = 0, yOffset = 0;
    bool localPosition = true;
    ResponsiveMode responsiveMode = ResponsiveMode::AWAKE;
    bool useSafeArea = false;

    /// The pinned x, y for a camera of that size and aspect.
    Vec2 placeFor(float size, float aspect) const;
    void wake() override;
    void start() override;
    void update() override;
    static void reflect(TypeBuilder<ScreenRelativePosition>& t);

private:
    void apply();
};

class Responsive : public Script {
public:
    ScaleType scaleType = ScaleType::PERCENTAGE;
    ResponsiveMode responsiveMode = ResponsiveMode::AWAKE;
    float xposfrac = 0.5f, yposfrac = 0.5f;
    float xscalefrac = 0.1f, yscalefrac = 0.1f;
    float aspectfrac = 1;
    bool doScale = true, doTranslate = true, isEnabled = true, localPosition = true;
    Ref<Camera> cam;
    Vec2 minMaxScale{0.8f, 1.2f};
    float oldAspect = -1;

    void wake() override;
    void start() override;
    void update() override;
    static void reflect(TypeBuilder<Responsive>& t);

private:
    void apply();
};

}  // namespace raduga
