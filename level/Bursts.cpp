#include "level/Bursts.h"

#include <bit>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleBurst.h"

namespace game {

namespace {

constexpr int kBurstOrder = 40; // over the characters and the doors

constexpr glm::vec4 rgb(std::uint32_t hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

struct Look {
    const char* sprite;
    engine::BurstSettings settings;
};

glm::vec4 faded(glm::vec4 colour) { return {colour.r, colour.g, colour.b, 0.0f}; }

/// A pickup: sparks of the gem's colour flung all round.
Look sparks(glm::vec4 colour) {
    return {"sprites/effects/spark.svg",
            {.count = 14, .speed = 3.0f, .gravity = -2.0f, .drag = 2.5f, .life = 0.55f, .startSize = 0.26f,
             .endSize = 0.04f, .startColor = colour, .endColor = faded(colour)}};
}

/// A door opening: motes rising out of the doorway, lighter than the door so that they show on it.
Look motes(glm::vec4 colour) {
    return {"sprites/effects/mote.svg",
            {.count = 28, .speed = 2.6f, .direction = 90.0f, .spread = 80.0f, .gravity = 1.0f, .drag = 1.2f,
             .life = 1.1f, .startSize = 0.34f, .endSize = 0.08f, .startColor = colour, .endColor = faded(colour),
             .jitter = 0.5f}};
}

Look look(Burst kind) {
    switch (kind) {
    case Burst::BlueGem: return sparks(rgb(0x8fd0ff));
    case Burst::RedGem: return sparks(rgb(0xff9d8f));
    case Burst::WhiteGem: return sparks(rgb(0xffffff));
    case Burst::FireDoor: return motes(rgb(0xffe27a));
    case Burst::IceDoor: return motes(rgb(0xd8f6ff));
    case Burst::FireDeath: // embers thrown up, cooling as they fall
        return {"sprites/effects/ember.svg",
                {.count = 20, .speed = 3.2f, .spread = 160.0f, .gravity = -5.0f, .life = 0.8f, .startSize = 0.22f,
                 .endSize = 0.05f, .startColor = rgb(0xffd84d), .endColor = rgb(0x6b1a10, 0.0f)}};
    case Burst::IceDeath: // the block shattering
        return {"sprites/effects/shard.svg",
                {.count = 16, .speed = 3.6f, .gravity = -7.0f, .drag = 1.0f, .life = 0.7f, .startSize = 0.3f,
                 .endSize = 0.1f, .startColor = rgb(0xecfaff), .endColor = rgb(0x56c8f5, 0.0f)}};
    }
    return sparks(rgb(0xffffff));
}

/// The same place always throws the same burst: runs stay deterministic to the pixel.
std::uint32_t seedFor(glm::vec3 at) {
    return std::bit_cast<std::uint32_t>(at.x) * 2654435761u ^ std::bit_cast<std::uint32_t>(at.y) * 40503u;
}

} // namespace

Burst gemBurst(int index) {
    switch (index) {
    case 0: return Burst::BlueGem;
    case 1: return Burst::RedGem;
    default: return Burst::WhiteGem;
    }
}

void spawnBurst(engine::Scene& scene, glm::vec3 at, Burst kind) {
    engine::GameObject& object = scene.createObject("burst");
    object.transform().setPosition(at);
    auto& burst = object.addComponent<engine::ParticleBurst>();
    const Look l = look(kind);
    burst.sprite = l.sprite;
    burst.settings = l.settings;
    burst.settings.seed = seedFor(at) + static_cast<std::uint32_t>(kind);
    burst.sortingOrder = kBurstOrder;
}

} // namespace game
