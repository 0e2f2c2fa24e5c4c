#pragma once
// Lines, trails and particles: state advanced on the game clock, drawn by the desktop renderer.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace raduga {

template <class T>
class TypeBuilder;
class Rng;

class Polyline : public Component {
public:
    std::vector<Vec3> positions;  ///< only the first pointCount are drawn
    int pointCount = 0;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    float startWidth = 0.1f, endWidth = 0.1f;
    int drawOrder = 0;
    bool worldPoints = true;  ///< false: points are local to the object
    void setPointCount(int n);
    void setPosition(int i, Vec3 p);
    Vec3 getPosition(int i) const;
    static void reflect(TypeBuilder<Polyline>& t);
};

/// Leaves a fading ribbon behind the moving object.
class TrailLine : public Component {
public:
    float time = 0.5f;  ///< seconds a point lives
    float startWidth = 0.2f, endWidth = 0.f;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    bool emitting = true;
    int drawOrder = 0;
    float pointSpacing = 0.05f;  ///< world units the object moves before a new point
    struct Point {
        Vec3 pos;
        double born;
    };
    std::vector<Point> points;  ///< oldest first
    void clear() { points.clear(); }
    void advance(double now);
    static void reflect(TypeBuilder<TrailLine>& t);

protected:
    void onEffectiveEnableChanged(bool nowOn) override;
};

/// Particles on the game clock. Each play draws one seed from the game's seeded random numbers and
/// emits from its own generator after that, so a run with a seed repeats exactly.
class Sparks : public Component {
public:
    Sparks();
    ~Sparks() override;
    // Scene settings.
    Color startColor{1, 1, 1, 1};
    float lifetime = 1.0f;
    float launchSpeed = 3.0f;
    float dotSize = 0.2f;
    float gravity = 2.0f;                        ///< world units per second squared, downwards
    static constexpr int kMaxParticles = 10000;  ///< live particles of one system at most
    int burst = 30;                              ///< particles emitted at once on play
    float perSecond = 0;                         ///< continuous emission while playing
    float duration = 1.0f;                       ///< seconds of emission
    bool looping = false;
    bool playOnWake = false;
    const Sprite* sprite = nullptr;  ///< nullptr: round dots
    int drawOrder = 0;

    void play();
    void stop();  ///< stops emitting; live particles fade out
    void clear();
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles.empty(); }

    struct Particle {
        Vec3 pos, vel;
        float age, life, size;
        Color color;
    };
    std::vector<Particle> particles;
    void advance(float dt);
    static void reflect(TypeBuilder<Sparks>& t);

protected:
    void onEffectiveEnableChanged(bool nowOn) override;

private:
    void emit(int n);
    bool playing_ = false;
    float elapsed_ = 0, emitCarry_ = 0;
    std::unique_ptr<Rng> rng_;
};

}  // namespace raduga
