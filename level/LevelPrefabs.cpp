#include "level/LevelPrefabs.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/Prefabs.h"
#include "engine/scenes/PrefabParts.h"
#include "level/Decoration.h"
#include "level/DiamondLook.h"
#include "level/DoorHint.h"
#include "level/ExitDoor.h"
#include "level/KimCuong.h"
#include "level/ParallaxLayer.h"
#include "level/LevelInterface.h"

namespace game {

namespace {

constexpr int kBackdropOrder = -100;
constexpr int kDoorOrder = 5;
constexpr int kHintOrder = 45;
constexpr int kDiamondOrder = 25;
// The gem is drawn larger than its tile so it reads at a glance; it is taken when a character's
// body touches its middle.
constexpr float kDiamondSize = 0.8f;
constexpr float kDiamondReach = 0.3f;

engine::GameObject* buildDiamond(engine::PrefabContext& context) {
    engine::GameObject& root = context.scene.createObject(context.name);
    auto& area = root.addComponent<engine::CircleCollider2D>();
    area.setRadius(kDiamondReach);
    area.setTrigger(true);
    root.addComponent<KimCuong>();
    engine::GameObject& gem = context.scene.createObject("gem", &root.transform());
    engine::addSprite(gem, "sprites/diamonds/white.svg", {kDiamondSize, kDiamondSize}, kDiamondOrder);
    engine::GameObject& sparkle = context.scene.createObject("sparkle", &gem.transform());
    engine::addSprite(sparkle, "sprites/diamonds/sparkle_1.svg", {kDiamondSize, kDiamondSize}, kDiamondOrder + 1)
        .color.a = 0.0f;
    root.addComponent<DiamondLook>();
    return &root;
}

/// A door is 1.25 x 1.625 units with its origin at its centre, standing on the floor. Its trigger
/// is the doorway: a character counts as inside once it is well into the opening.
template <class Door>
engine::GameObject* buildDoor(engine::PrefabContext& context, const std::string& kind) {
    engine::GameObject& root = context.scene.createObject(context.name);
    auto& doorway = root.addComponent<engine::BoxCollider2D>();
    doorway.setSize({0.5f, 1.3f});
    doorway.setTrigger(true);
    root.addComponent<engine::Animator>().setController("anim/door.json");
    root.addComponent<engine::SoundSource>().clip = "sounds/door_open.ogg";
    root.addComponent<Door>();

    const glm::vec2 canvas{1.25f, 1.625f};
    engine::Scene& scene = context.scene;
    engine::addSprite(scene.createObject("inside", &root.transform()), "sprites/doors/" + kind + "_inside.svg", canvas, kDoorOrder);
    auto& glow = engine::addSprite(scene.createObject("glow", &root.transform()), "sprites/doors/" + kind + "_glow.svg", canvas,
                           kDoorOrder + 1);
    glow.color.a = 0.0f;
    engine::GameObject& leaf = scene.createObject("leaf", &root.transform());
    leaf.transform().setLocalPosition({0.0f, 0.46875f, 0.0f});
    engine::addSprite(leaf, "sprites/doors/" + kind + "_leaf.svg", {44.0f / 64.0f, 82.0f / 64.0f}, kDoorOrder + 2).pivot = {0.5f, 1.0f};
    engine::addSprite(scene.createObject("frame", &root.transform()), "sprites/doors/" + kind + "_frame.svg", canvas,
              kDoorOrder + 3);
    // The bubble that names the missing colours (DoorHint), over everything near the door.
    engine::GameObject& hint = scene.createObject("hint", &root.transform());
    engine::addSprite(scene.createObject("bubble1", &hint.transform()), "sprites/effects/hint_bubble_1.svg",
                      {1.0f, 1.0f}, kHintOrder);
    engine::addSprite(scene.createObject("bubble2", &hint.transform()), "sprites/effects/hint_bubble_2.svg",
                      {1.5f, 1.0f}, kHintOrder);
    for (const char* icon : {"icon0", "icon1"}) {
        engine::addSprite(scene.createObject(icon, &hint.transform()), "ui/counter_white.svg", {0.45f, 0.45f},
                          kHintOrder + 1);
    }
    root.addComponent<DoorHint>();
    return &root;
}

/// The temple behind the whole level, in parallax layers of the level's theme (the map property
/// "backdrop": amber, moss, dusk or frost): the far wall; a colonnade, its arcade along the
/// level's top and a pillar under every springing point; and vines hanging from the top. The
/// layers cover whatever the camera shows, also beyond the level's edges. The wall and the arcade
/// are opaque (copied, not blended); the pillars are drawn one by one, not as a see-through strip.
engine::GameObject* buildBackdrop(engine::PrefabContext& context) {
    engine::Scene& scene = context.scene;
    engine::GameObject& root = scene.createObject(context.name);
    const std::string art = "sprites/background/" + scene.properties().getString("backdrop", "amber") + "/";
    const float top = context.size.y * 0.5f;
    constexpr float kColonnade = 0.6f;   // depth of the arcade and its pillars, which stand together
    constexpr float kSpan = 4.0f;        // from pillar to pillar
    constexpr int kPillars = 9;          // a row of them covers views up to 28 units wide
    auto layer = [&](const char* name, float depth, bool fills, float bandY) -> ParallaxLayer& {
        engine::GameObject& object = scene.createObject(name, &root.transform());
        auto& parallax = object.addComponent<ParallaxLayer>();
        parallax.depth = depth;
        parallax.fills = fills;
        parallax.bandY = bandY;
        return parallax;
    };
    auto tiled = [&](ParallaxLayer& l, const std::string& sprite, glm::vec2 tile, int order) {
        auto& s = engine::addSprite(l.gameObject(), sprite, tile, order);
        s.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
        s.tileSize = tile;
    };
    tiled(layer("far", 0.35f, true, 0.0f), art + "far.svg", {8.0f, 8.0f}, kBackdropOrder - 20);
    ParallaxLayer& pillars = layer("pillars", kColonnade, false, top - 8.0f);
    pillars.period = kSpan;
    for (int i = 0; i < kPillars; ++i) {
        engine::addSprite(scene.createObject("pillar", &pillars.transform()), art + "pillar.svg", {1.25f, 8.0f},
                          kBackdropOrder - 10);
    }
    tiled(layer("arcade", kColonnade, false, top - 2.0f), art + "arcade.svg", {8.0f, 4.0f}, kBackdropOrder - 5);
    tiled(layer("vines", 0.85f, false, top - 1.25f), art + "vines.svg", {8.0f, 2.5f}, kBackdropOrder);
    return &root;
}

engine::GameObject* buildDecor(engine::PrefabContext& context) {
    engine::GameObject& root = context.scene.createObject(context.name);
    engine::addSprite(root, "", context.size, 0);
    root.addComponent<Decoration>();
    return &root;
}

} // namespace

void registerLevelPrefabs() {
    engine::Prefabs::add("Backdrop", buildBackdrop);
    engine::Prefabs::add("Decor", buildDecor);
    engine::Prefabs::add("Diamond", buildDiamond);
    engine::Prefabs::add("FireDoor", [](engine::PrefabContext& c) { return buildDoor<OpenDoor>(c, "fire"); });
    engine::Prefabs::add("IceDoor", [](engine::PrefabContext& c) { return buildDoor<openDoorIce>(c, "ice"); });
    engine::Prefabs::add("LevelInterface", buildLevelInterface);
}

} // namespace game
