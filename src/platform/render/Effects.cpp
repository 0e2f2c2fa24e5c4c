/*
 * Keeps the changing state of lines, trails and particles in plain vectors; nothing here draws.
 * Trails and particle systems report to the EffectsSystem as they switch on and off, and it calls
 * advance() on the active ones once a frame, passing the clock's time to trails and the frame's
 * seconds to particles. New particles come from emit(), which play() and advance() call. Lines
 * have no clock and change through their setters and fields.
 */
#include "platform/render/Effects.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/render/EffectsSystem.h"
#include "platform/script/TypeBuilder.h"
#include "platform/services/Services.h"

namespace raduga {

// ---- lines ----

void LineRenderer::setPositionCount(int n) {
    positionCount = std::max(0, n);
    positions.resize(static_cast<std::size_t>(positionCount));
}

void LineRenderer::setPosition(int i, Vec3 p) {
    if (i < 0 || i >= positionCount) return;  // out of range: ignored rather than growing the line
    // positions and positionCount are separate reflected fields, so the vector can be shorter than
    // the count; it is brought up to the count before the write.
    if (static_cast<std::size_t>(i) >= positions.size()) positions.resize(static_cast<std::size_t>(positionCount));
    positions[static_cast<std::size_t>(i)] = p;
}

Vec3 LineRenderer::getPosition(int i) const {
    if (i < 0 || i >= positionCount || static_cast<std::size_t>(i) >= positions.size()) return {};
    return positions[static_cast<std::size_t>(i)];
}

void LineRenderer::reflect(TypeBuilder<LineRenderer>& t) {
    t.field("positions", &LineRenderer::positions);
    t.field("positionCount", &LineRenderer::positionCount);
    t.field("startColor", &LineRenderer::startColor);
    t.field("endColor", &LineRenderer::endColor);
    t.field("startWidth", &LineRenderer::startWidth);
    t.field("endWidth", &LineRenderer::endWidth);
    t.field("sortingOrder", &LineRenderer::sortingOrder);
    t.field("useWorldSpace", &LineRenderer::useWorldSpace);
}

// ---- trails ----

void TrailRenderer::onEffectiveEnableChanged(bool nowOn) {
    // Points are kept while the trail is off. Because born is absolute time, the first advance()
    // after switching on drops those that expired meanwhile.
    gameObject()->world().host().effects().switched(*this, nowOn);
}

void TrailRenderer::advance(double now) {
    Vec3 p = transform().position();
    // The first point is laid at once, later ones by distance: at 0.05, an object moving 0.02 a
    // frame lays one every third frame.
    if (emitting && (points.empty() || Vec3::distance(points.back().pos, p) >= minVertexDistance))
        points.push_back({p, now});
    // Points stand in order of birth, so the first one young enough ends the expired stretch. This
    // runs with emitting off too, which lets the ribbon run out.
    auto old = std::find_if(points.begin(), points.end(),
                            [&](const Point& q) { return now - q.born <= static_cast<double>(time); });
    points.erase(points.begin(), old);
}

void TrailRenderer::reflect(TypeBuilder<TrailRenderer>& t) {
    t.field("time", &TrailRenderer::time);
    t.field("startWidth", &TrailRenderer::startWidth);
    t.field("endWidth", &TrailRenderer::endWidth);
    t.field("startColor", &TrailRenderer::startColor);
    t.field("endColor", &TrailRenderer::endColor);
    t.field("emitting", &TrailRenderer::emitting);
    t.field("sortingOrder", &TrailRenderer::sortingOrder);
    t.field("minVertexDistance", &TrailRenderer::minVertexDistance);
}

// ---- particles ----

ParticleSystem::ParticleSystem() : rng_(std::make_unique<Rng>(0)) {}
// Defined here because the header only declares Rng, and unique_ptr needs the whole type to delete
// it.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::play() {
    // Seeded from the game's numbers, so a run with a given seed makes the same sparks.
    if (GameObject* o = gameObject())
        rng_->reseed(static_cast<std::uint64_t>(o->world().host().random().range(0, std::numeric_limits<int>::max())));
    playing_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
    emit(burstCount);
    if (tracing()) trace("particles", gameObject(), {{"action", "play"}});
}

void ParticleSystem::stop() {
    if (!playing_) return;
    playing_ = false;
    if (tracing()) trace("particles", gameObject(), {{"action", "stop"}});
}

void ParticleSystem::clear() { particles.clear(); }

void ParticleSystem::emit(int n) {
    // With 9990 live, a burst of 30 gives 10. A result of zero or less emits nothing.
    n = std::min(n, kMaxParticles - static_cast<int>(particles.size()));  // a script may ask for more
    Vec3 origin = gameObject() ? transform().position() : Vec3{};
    for (int i = 0; i < n; ++i) {
        // The order and number of draws per particle decide what a seed produces; changing either
        // changes recorded runs.
        float angle = rng_->range(0.f, 360.f) * kDegToRad;
        float speed = startSpeed * rng_->range(0.5f, 1.f);
        Particle p;
        p.pos = origin;
        p.vel = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
        p.age = 0;
        p.life = startLifetime * rng_->range(0.8f, 1.f);
        p.size = startSize;
        p.color = startColor;
        particles.push_back(p);
    }
}

void ParticleSystem::advance(float dt) {
    if (playing_) {
        elapsed_ += dt;
        if (rateOverTime > 0) {
            // Fractions of a particle are carried over: 10 a second at 0.016 s adds 0.16 a frame,
            // so the seventh frame reaches 1.12, emits one and keeps 0.12.
            emitCarry_ += rateOverTime * dt;
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            emit(n);
        }
        if (elapsed_ >= duration) {
            if (looping && duration > 0) {
                // The overshoot counts towards the next round: 1.01 s of a 1 s duration leaves
                // 0.01. A frame longer than several rounds still gives one burst.
                elapsed_ = std::fmod(elapsed_, duration);
                emit(burstCount);
            } else {
                playing_ = false;
            }
        }
    }
    for (auto& p : particles) {
        p.age += dt;
        p.vel.y -= gravity * dt;
        p.pos += p.vel * dt;
        // Alpha falls in a straight line from startColor's, half of it at half the life. The lower
        // bound avoids dividing by a zero life.
        p.color.a = startColor.a * clamp01(1 - p.age / std::max(p.life, 1e-6f));
    }
    particles.erase(
        std::remove_if(particles.begin(), particles.end(), [](const Particle& p) { return p.age >= p.life; }),
        particles.end());
}

void ParticleSystem::onEffectiveEnableChanged(bool nowOn) {
    gameObject()->world().host().effects().switched(*this, nowOn);
    if (nowOn) {
        // Switching off resets playing_, so playOnAwake bursts on each switching on, not just the
        // first.
        if (playOnAwake && !playing_) play();
    } else {
        playing_ = false;
        particles.clear();
    }
}

void ParticleSystem::reflect(TypeBuilder<ParticleSystem>& t) {
    t.field("startColor", &ParticleSystem::startColor);
    t.field("startLifetime", &ParticleSystem::startLifetime);
    t.field("startSpeed", &ParticleSystem::startSpeed);
    t.field("startSize", &ParticleSystem::startSize);
    t.field("gravity", &ParticleSystem::gravity);
    t.field("burstCount", &ParticleSystem::burstCount).range(0, kMaxParticles);
    t.field("rateOverTime", &ParticleSystem::rateOverTime).range(0, kMaxParticles);
    t.field("duration", &ParticleSystem::duration);
    t.field("looping", &ParticleSystem::looping);
    t.field("playOnAwake", &ParticleSystem::playOnAwake);
    t.field("sprite", &ParticleSystem::sprite);
    t.field("sortingOrder", &ParticleSystem::sortingOrder);
}

}  // namespace raduga
