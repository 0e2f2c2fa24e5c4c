/*
 * Keeps the points and particles of lines, trails and spark bursts up to date; nothing here draws
 * them. A line changes only when its setters or registered fields are written, while trails and
 * sparks report being switched on or off to the effects system and move on through advance(). A
 * trail's advance() takes the current time, that of sparks the length of the step. For sparks,
 * play() restarts the clock, and both it and advance() create particles through emit(), which
 * holds the limit on their number.
 */
#include "platform/render/Effects.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Node.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/render/EffectsSystem.h"
#include "platform/script/TypeBuilder.h"
#include "platform/services/Services.h"

namespace raduga {

// ---- lines ----

void Polyline::setPointCount(int n) {
    pointCount = std::max(0, n);
    // Shrinking drops the points at the end; growing keeps the existing ones and adds default
    // points.
    positions.resize(static_cast<std::size_t>(pointCount));
}

void Polyline::setPosition(int i, Vec3 p) {
    if (i < 0 || i >= pointCount) return;  // out of range: ignored rather than growing the line
    // The list can be shorter than pointCount because the two are also registered as separate
    // fields. It is brought up to the count before the write.
    if (static_cast<std::size_t>(i) >= positions.size()) positions.resize(static_cast<std::size_t>(pointCount));
    positions[static_cast<std::size_t>(i)] = p;
}

Vec3 Polyline::getPosition(int i) const {
    if (i < 0 || i >= pointCount || static_cast<std::size_t>(i) >= positions.size()) return {};
    return positions[static_cast<std::size_t>(i)];
}

void Polyline::reflect(TypeBuilder<Polyline>& t) {
    t.field("positions", &Polyline::positions);
    t.field("pointCount", &Polyline::pointCount);
    t.field("startColor", &Polyline::startColor);
    t.field("endColor", &Polyline::endColor);
    t.field("startWidth", &Polyline::startWidth);
    t.field("endWidth", &Polyline::endWidth);
    t.field("drawOrder", &Polyline::drawOrder);
    t.field("worldPoints", &Polyline::worldPoints);
}

// ---- trails ----

void TrailLine::onEffectiveEnableChanged(bool nowOn) { node()->world().host().effects().switched(*this, nowOn); }

void TrailLine::advance(double now) {
    Vec3 p = transform().position();
    // With a spacing of 0.1, a move of 0.05 since the last point adds nothing. Distance is
    // measured from that last point, so slow movement still adds up to a new one.
    if (emitting && (points.empty() || Vec3::distance(points.back().pos, p) >= pointSpacing))
        points.push_back({p, now});
    // Points are appended in time order, so the expired ones form the front of the list. With time
    // 0.5 at now 2.0, a point born at 1.4 goes and one born at 1.5 stays. This also runs while not
    // emitting, which lets the tail run out.
    auto old = std::find_if(points.begin(), points.end(),
                            [&](const Point& q) { return now - q.born <= static_cast<double>(time); });
    points.erase(points.begin(), old);
}

void TrailLine::reflect(TypeBuilder<TrailLine>& t) {
    t.field("time", &TrailLine::time);
    t.field("startWidth", &TrailLine::startWidth);
    t.field("endWidth", &TrailLine::endWidth);
    t.field("startColor", &TrailLine::startColor);
    t.field("endColor", &TrailLine::endColor);
    t.field("emitting", &TrailLine::emitting);
    t.field("drawOrder", &TrailLine::drawOrder);
    t.field("pointSpacing", &TrailLine::pointSpacing);
}

// ---- particles ----

Sparks::Sparks() : rng_(std::make_unique<Rng>(0)) {}
// Defined here, where Rng is a complete type, as unique_ptr needs to delete it.
Sparks::~Sparks() = default;

// Restarts the run even if one is under way; particles already in flight stay and the new burst
// joins them.
void Sparks::play() {
    // Seeded from the game's numbers, so a run with a given seed makes the same sparks.
    if (Node* o = node())
        rng_->reseed(static_cast<std::uint64_t>(o->world().host().random().range(0, std::numeric_limits<int>::max())));
    playing_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
    emit(burst);
    if (tracing()) trace("particles", node(), {{"action", "play"}});
}

// Ends emission only: live particles fly on until their life is over.
void Sparks::stop() {
    if (!playing_) return;
    playing_ = false;
    if (tracing()) trace("particles", node(), {{"action", "stop"}});
}

void Sparks::clear() { particles.clear(); }

void Sparks::emit(int n) {
    n = std::min(n, kMaxParticles - static_cast<int>(particles.size()));  // a script may ask for more
    // Taken at birth in world space, so particles do not follow the object afterwards.
    Vec3 origin = node() ? transform().position() : Vec3{};
    for (int i = 0; i < n; ++i) {
        float angle = rng_->range(0.f, 360.f) * kDegToRad;
        // Between half and full speed: a launchSpeed of 4 gives 2 to 4.
        float speed = launchSpeed * rng_->range(0.5f, 1.f);
        Particle p;
        p.pos = origin;
        p.vel = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
        p.age = 0;
        p.life = lifetime * rng_->range(0.8f, 1.f);
        p.size = dotSize;
        p.color = startColor;
        particles.push_back(p);
    }
}

void Sparks::advance(float dt) {
    if (playing_) {
        elapsed_ += dt;
        if (perSecond > 0) {
            // The fraction carries over to later steps. At 30 per second and steps of 0.02, each
            // step adds 0.6: the first emits none, the second reaches 1.2, emits one and keeps
            // 0.2. Without the carry, none would ever appear.
            emitCarry_ += perSecond * dt;
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            emit(n);
        }
        if (elapsed_ >= duration) {
            if (looping && duration > 0) {
                // Keeps the overshoot so loops do not drift: 1.05 with duration 1 continues at
                // 0.05. A step spanning several durations still fires one burst. The duration > 0
                // test keeps zero out of fmod, which would give NaN.
                elapsed_ = std::fmod(elapsed_, duration);
                emit(burst);
            } else {
                playing_ = false;
            }
        }
    }
    for (auto& p : particles) {
        p.age += dt;
        // Velocity changes before position, so the new speed already counts in this step, also for
        // particles emitted just above.
        p.vel.y -= gravity * dt;
        p.pos += p.vel * dt;
        // Computed from startColor rather than the current alpha, so the fade is linear instead of
        // compounding: age 0.5 of life 2 leaves 0.75. The lower bound avoids dividing by a zero
        // life.
        p.color.a = startColor.a * clamp01(1 - p.age / std::max(p.life, 1e-6f));
    }
    particles.erase(
        std::remove_if(particles.begin(), particles.end(), [](const Particle& p) { return p.age >= p.life; }),
        particles.end());
}

void Sparks::onEffectiveEnableChanged(bool nowOn) {
    node()->world().host().effects().switched(*this, nowOn);
    if (nowOn) {
        if (playOnWake && !playing_) play();
    } else {
        // Clearing the flag lets playOnWake start a fresh run the next time the component comes
        // on.
        playing_ = false;
        particles.clear();
    }
}

void Sparks::reflect(TypeBuilder<Sparks>& t) {
    t.field("startColor", &Sparks::startColor);
    t.field("lifetime", &Sparks::lifetime);
    t.field("launchSpeed", &Sparks::launchSpeed);
    t.field("dotSize", &Sparks::dotSize);
    t.field("gravity", &Sparks::gravity);
    t.field("burst", &Sparks::burst).range(0, kMaxParticles);
    t.field("perSecond", &Sparks::perSecond).range(0, kMaxParticles);
    t.field("duration", &Sparks::duration);
    t.field("looping", &Sparks::looping);
    t.field("playOnWake", &Sparks::playOnWake);
    t.field("sprite", &Sparks::sprite);
    t.field("drawOrder", &Sparks::drawOrder);
}

}  // namespace raduga
