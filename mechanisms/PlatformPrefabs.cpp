#include "mechanisms/PlatformPrefabs.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/PrefabParts.h"
#include "engine/scenes/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/WorldAnchor.h"
#include "mechanisms/ChainEnd.h"
#include "mechanisms/MechanismArt.h"
#include "mechanisms/changeImage.h"
#include "mechanisms/dauxich.h"
#include "mechanisms/moveGround.h"
#include "mechanisms/movexich.h"
#include "mechanisms/phanLuc.h"
#include "mechanisms/xich.h"

namespace game {

namespace {

using namespace mechanismArt;

constexpr float kLinkWidth = 0.25f;
constexpr float kLoadHeight = 0.625f; // the load's picture, ring included
constexpr float kHeadMass = 20.0f;    // a character standing on it hardly moves it between steps
// A chain's links run about as fast as it grows: 0.3 units a second, 0.6 of a half-unit repeat.
constexpr float kLinkScroll = 0.6f;
constexpr float kPadLip = 0.06f; // a push pad is sunk into the floor but for this

/// The rectangle runs from the chain's anchor down to the bottom of its load; the load is as wide
/// as the rectangle. The chain object ("links") hangs from the top, its head ("head") at its end.
engine::GameObject* buildChain(engine::PrefabContext& context) {
    const glm::vec2 size = context.size.x > 0.0f ? context.size : glm::vec2(1.75f, 2.5f);
    const float length = size.y - kLoadHeight;
    if (length < chainLimits::kSpriteStep) {
        context.fail("a chain's rectangle must be taller than its load (" + std::to_string(kLoadHeight) + ")");
        return nullptr;
    }
    engine::GameObject& root = context.scene.createObject(context.name);
    // Named after the chain, so that the state dump and the tests tell the chains apart.
    const std::string prefix = context.name.empty() ? std::string() : context.name + ".";
    engine::GameObject& links = engine::addChild(root, prefix + "links", {0.0f, 0.5f * size.y});
    links.setTag("xich");
    auto& sprite = engine::addSprite(links, kChainLink, {kLinkWidth, length}, kMechanismOrder - 1);
    sprite.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    sprite.tileSize = {kLinkWidth, 0.5f};
    sprite.pivot = {0.5f, 1.0f};
    // The collider is as long as the steps make it from the short limit: centred 0.15 below the
    // anchor, its lower end then stays level with the sprite's while both change.
    auto& capsule = links.addComponent<engine::CapsuleCollider2D>();
    capsule.setTrigger(true); // characters pass in front of chains; beams still meet them
    capsule.setSize({kLinkWidth, chainLimits::kShortCollider + 2.0f * (length - chainLimits::kShortSprite)});
    capsule.setOffset({0.0f, 0.5f * chainLimits::kShortCollider - chainLimits::kShortSprite});
    links.addComponent<xich>();
    links.addComponent<movexich>().scrollSpeed = kLinkScroll;
    engine::GameObject& pulley = engine::addChild(links, "pulley", {0.0f, 0.0f});
    engine::addSprite(pulley, kPulley, {0.5f, 0.375f}, kMechanismOrder).pivot = {0.5f, 0.375f};

    engine::GameObject& head = engine::addChild(links, prefix + "head", {0.0f, -length});
    auto& body = head.addComponent<engine::Rigidbody2D>();
    body.setGravityScale(0.0f);
    body.setFixedRotation(true);
    body.setMass(kHeadMass);
    // The load's slab: rows 18 to 39 of the picture, and a hair below, so a load drawn resting
    // on a support touches it.
    auto& slab = head.addComponent<engine::BoxCollider2D>();
    slab.setSize({size.x - 0.04f, 22.0f / 64.0f});
    slab.setOffset({0.0f, -29.0f / 64.0f});
    engine::addSprite(head, kChainLoad, {size.x, kLoadHeight}, kMechanismOrder).pivot = {0.5f, 1.0f};
    head.addComponent<dauxich>();
    head.addComponent<ChainEnd>().links = engine::refTo(&sprite);
    return &root;
}

engine::GameObject* buildMovingPlatform(engine::PrefabContext& context) {
    const glm::vec2 size = context.size.x > 0.0f ? context.size : glm::vec2(2.0f, 0.375f);
    engine::GameObject& root = context.scene.createObject(context.name);
    root.addComponent<engine::BoxCollider2D>().setSize(size);
    engine::addSprite(root, kMovingPlatform, size, kMechanismOrder);
    root.addComponent<moveGround>();
    return &root;
}

/// The rectangle is the updraft, standing on the floor; the pad is drawn at its foot.
engine::GameObject* buildPushPad(engine::PrefabContext& context) {
    if (context.size.x <= 0.0f || context.size.y <= 0.0f) {
        context.fail("a push pad is a rectangle: the column of air it lifts in");
        return nullptr;
    }
    const glm::vec2 size = context.size;
    engine::GameObject& root = context.scene.createObject(context.name);
    root.setLayer(engine::layers::kIgnoreRaycast); // beams pass through the air
    auto& column = root.addComponent<engine::BoxCollider2D>();
    column.setSize(size);
    column.setTrigger(true);
    root.addComponent<phanLuc>();
    const glm::vec2 padSize{size.x, size.x * 20.0f / 64.0f};
    engine::GameObject& pad = engine::addChild(root, "pad", {0.0f, -0.5f * size.y + kPadLip - 0.5f * padSize.y});
    engine::addSprite(pad, kPushPad, padSize, kMechanismOrder);
    engine::GameObject& air = engine::addChild(root, "air", {0.0f, 0.0f});
    engine::addSprite(air, kPushAir, size, kAirOrder);
    air.addComponent<engine::Animator>().setController(kPushAirAnimation);
    return &root;
}

/// A medallion over its placed point on the screen, showing who the player steers.
engine::GameObject* buildSwapBadge(engine::PrefabContext& context) {
    engine::Scene& scene = context.scene;
    engine::GameObject& root = scene.createObject(context.name);
    engine::GameObject& canvas = engine::createCanvas(scene, "canvas", 5);
    canvas.transform().setParent(&root.transform(), false);
    const engine::Anchoring badgeSize = engine::anchoredAt({0.5f, 0.5f}, {64.0f, 64.0f});
    engine::Image& badge = engine::createImage(scene, "picture", canvas.transform(), badgeSize, {0.0f, 0.0f}, kBadgeIce);
    badge.raycastTarget = false;
    auto& swap = badge.gameObject().addComponent<changeImage>();
    badge.gameObject().addComponent<engine::WorldAnchor>().target = root.ref();
    auto picture = [&](const char* name, const char* art) {
        engine::Image& image = engine::createImage(scene, name, canvas.transform(), badgeSize, {0.0f, 0.0f}, art);
        image.gameObject().setActive(false);
        return engine::refTo(&image);
    };
    swap.ima1 = picture("fire picture", kBadgeFire);
    swap.ima2 = picture("ice picture", kBadgeIce);
    return &root;
}

} // namespace

void registerPlatformPrefabs() {
    engine::Prefabs::add("Chain", buildChain);
    engine::Prefabs::add("MovingPlatform", buildMovingPlatform);
    engine::Prefabs::add("PushPad", buildPushPad);
    engine::Prefabs::add("SwapBadge", buildSwapBadge);
}

} // namespace game
