#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"

namespace engine {

/// How one burst looks: how many particles, how they are thrown, how they fall, shrink and fade.
/// Each particle gets its own speed (between half and all of `speed`), direction (within
/// `spread` degrees around `direction`) and life (between 60 % and all of `life`), drawn from
/// `seed`: the same settings always give the same burst.
struct BurstSettings {
    int count = 12;
    float speed = 2.5f;          ///< world units per second
    float direction = 90.0f;     ///< degrees, counter-clockwise from +x
    float spread = 360.0f;       ///< degrees, centred on `direction`
    float gravity = -4.0f;       ///< world units per second², along y
    float drag = 1.5f;           ///< share of its speed a particle loses per second
    float life = 0.6f;           ///< seconds
    float startSize = 0.25f;     ///< world units, at birth
    float endSize = 0.0f;        ///< at the end of its life
    glm::vec4 startColor{1.0f};  ///< rgba, 0..1, multiplies the picture
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float jitter = 0.0f;         ///< world units: particles start up to this far from the centre
    std::uint32_t seed = 1;
};

struct Particle {
    glm::vec2 position{0.0f};
    glm::vec2 velocity{0.0f};
    float age = 0.0f;
    float life = 1.0f;
};

/// The particles a burst starts with, thrown from `origin`.
std::vector<Particle> emitBurst(const BurstSettings& settings, glm::vec2 origin);

/// Moves every particle on by `dt` seconds (drag, then gravity) and drops those whose life is
/// over. False once none is left.
bool stepParticles(std::vector<Particle>& particles, const BurstSettings& settings, float dt);

/// A particle's size and colour at its age, blended from the settings' start to their end.
float particleSize(const Particle& p, const BurstSettings& settings);
glm::vec4 particleColor(const Particle& p, const BurstSettings& settings);

/// A short burst of small pictures thrown out from its object's position when it starts (a pickup,
/// a door opening, a death). The particles live in the world, in game time (they stop while the
/// game is paused), and the object destroys itself once the last one is gone. Every particle is
/// one quad of `sprite`, rasterised once at the start size and scaled.
class ParticleBurst : public Renderer {
public:
    BurstSettings settings;
    std::string sprite; ///< asset path of the particle's picture
    bool destroyWhenDone = true;

    void start() override;
    void update() override;
    void draw(RenderContext& context) override;

    const std::vector<Particle>& particles() const { return particles_; }

private:
    std::vector<Particle> particles_;
    bool started_ = false;
};

} // namespace engine
