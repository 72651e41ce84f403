/*
 * Throws particles out from a point, ages them step by step and draws each as a tinted quad.
 * start() fills the list through emitBurst, update() moves it on with stepParticles, and draw()
 * takes size and colour from each particle's age. Positions are world coordinates fixed at the
 * throw, so a burst does not follow its object in x and y; only the depth is read afresh from it.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {

/// xorshift32: small, fast and the same on every platform, so a burst never depends on the
/// standard library's generators.
class Dice {
public:
    // Zero is a fixed point of the shifts and would yield 0 forever, so a seed of 0 is replaced.
    explicit Dice(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    /// Uniform in [0, 1).
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits fit a float exactly, so the quotient cannot round up to 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state_;
};

constexpr float kDegrees = 3.14159265f / 180.0f;

} // namespace

std::vector<Particle> emitBurst(const BurstSettings& s, glm::vec2 origin) {
    Dice dice(s.seed);
    std::vector<Particle> out;
    const int count = std::max(0, s.count);
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Particle p;
        // Numbers are drawn in a fixed order (angle, speed, jitter, life); reordering these lines
        // changes what a seed gives. Direction 90 with spread 360 puts the angle between -90 and
        // 270.
        const float angle = (s.direction + (dice.next() - 0.5f) * s.spread) * kDegrees;
        const float speed = s.speed * (0.5f + 0.5f * dice.next());
        const glm::vec2 heading{std::cos(angle), std::sin(angle)};
        p.velocity = heading * speed;
        p.position = origin + heading * (s.jitter * dice.next());
        p.life = std::max(0.01f, s.life * (0.6f + 0.4f * dice.next()));
        out.push_back(p);
    }
    return out;
}

bool stepParticles(std::vector<Particle>& particles, const BurstSettings& s, float dt) {
    // Held at 0 so that a long step cannot reverse the motion: drag 1.5 keeps 0.85 over 0.1 s and
    // nothing over 1 s.
    const float keep = std::max(0.0f, 1.0f - s.drag * dt);
    for (Particle& p : particles) {
        p.velocity *= keep;
        p.velocity.y += s.gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
    return !particles.empty();
}

float particleSize(const Particle& p, const BurstSettings& s) {
    const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    return s.startSize + (s.endSize - s.startSize) * t;
}

glm::vec4 particleColor(const Particle& p, const BurstSettings& s) {
    const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    return s.startColor + (s.endColor - s.startColor) * t;
}

void ParticleBurst::start() {
    particles_ = emitBurst(settings, glm::vec2(transform().position()));
    started_ = true;
}

void ParticleBurst::update() {
    // Before start() the list is empty, which would count as finished and destroy the object.
    if (!started_) return;
    if (!stepParticles(particles_, settings, engine().time().deltaTime()) && destroyWhenDone) {
        scene().destroy(gameObject());
    }
}

void ParticleBurst::draw(RenderContext& context) {
    if (particles_.empty() || sprite.empty()) return;
    const float largest = std::max(settings.startSize, settings.endSize);
    const glm::vec2 pixels{largest * context.pixelsPerUnit()};
    const TextureView texture = context.painter().textures().get(sprite, pixels);
    if (!texture) return;
    const float z = transform().position().z;
    for (const Particle& p : particles_) {
        const float half = particleSize(p, settings) * 0.5f;
        if (half <= 0.0f) continue;
        const glm::vec2 corners[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        // v is 1 at the lower corners because world y runs up while v runs down the image.
        const glm::vec2 uvs[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
        Quad quad;
        for (int i = 0; i < 4; ++i) {
            quad.position[i] = context.toOutput({p.position + corners[i], z});
            quad.uv[i] = uvs[i];
        }
        context.painter().drawQuad(texture, quad, particleColor(p, settings));
    }
}

} // namespace engine
