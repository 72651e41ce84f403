#include "level/LevelPrefabs.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/Prefabs.h"
#include "engine/scenes/PrefabParts.h"
#include "level/Decoration.h"
#include "level/DiamondLook.h"
#include "level/ExitDoor.h"
#include "level/KimCuong.h"
#include "level/LevelInterface.h"

namespace game {

namespace {

constexpr int kBackdropOrder = -100;
constexpr int kDoorOrder = 5;
constexpr int kDiamondOrder = 25;

engine::GameObject* buildDiamond(engine::PrefabContext& context) {
    engine::GameObject& root = context.scene.createObject(context.name);
    auto& area = root.addComponent<engine::CircleCollider2D>();
    area.setRadius(0.25f);
    area.setTrigger(true);
    root.addComponent<KimCuong>();
    engine::GameObject& gem = context.scene.createObject("gem", &root.transform());
    engine::addSprite(gem, "sprites/diamonds/white.svg", {0.5f, 0.5f}, kDiamondOrder);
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
    return &root;
}

/// The temple wall behind the whole level, dimmed so the play reads in front of it.
engine::GameObject* buildBackdrop(engine::PrefabContext& context) {
    engine::GameObject& root = context.scene.createObject(context.name);
    auto& wall = engine::addSprite(root, "sprites/background/wall.svg", context.size, kBackdropOrder);
    wall.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    wall.tileSize = {2.0f, 2.0f};
    wall.color = {0.8f, 0.78f, 0.76f, 1.0f};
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
