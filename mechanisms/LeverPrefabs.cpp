#include "mechanisms/LeverPrefabs.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/PrefabParts.h"
#include "engine/scenes/Prefabs.h"
#include "mechanisms/BeamArt.h"
#include "mechanisms/TiaController.h"
#include "mechanisms/gatCan.h"

namespace game {

namespace {

// The moving parts are pushed like boxes: the characters treat anything tagged "box" as
// something to push and stand on, never as a wall to stop at or a floor to ride. The lever's
// handle is also left out of ray queries, so that beams pass it.
constexpr const char* kPushedTag = "box";

// The lever, in a 1 x 1 canvas standing on the floor (origin at its centre): a low mount and a
// handle turning about a pivot just above the floor, so that a character's body meets the
// handle well above the pivot and tips it rather than leaning on its axle.
constexpr float kLeverCanvas = 1.0f;
constexpr glm::vec2 kMountSize{0.5f, 0.1875f};
constexpr float kPivotAboveFloor = 0.125f;
constexpr glm::vec2 kHandleSize{0.25f, 0.875f};
constexpr glm::vec2 kHandleShape{0.14f, 0.8f};
constexpr float kLeverLimit = 40.0f;    ///< degrees either way of upright
constexpr float kLeverFriction = 4.5f;  ///< N·m: holds the tipped handle against its weight
// The beam controller: a block whose wheels run on a rail along the floor.
constexpr float kBlockSize = 0.875f;
constexpr float kRailHeight = 0.25f;
constexpr float kTrackTop = 0.203f; ///< the rail art's iron top, above the floor
constexpr float kRailEndWidth = 0.25f;
constexpr float kRailFriction = 8.0f; ///< N: a shoved block soon stops; a pushing character is not held back

engine::GameObject* buildLever(engine::PrefabContext& context) {
    engine::Scene& scene = context.scene;
    engine::GameObject& root = scene.createObject(context.name);
    const float floor = -kLeverCanvas * 0.5f;

    engine::GameObject& mount = scene.createObject("mount", &root.transform());
    mount.transform().setLocalPosition({0.0f, floor + kMountSize.y * 0.5f, 0.0f});
    engine::addSprite(mount, beamArt::kLeverMount, kMountSize, beamArt::kFittingOrder);

    engine::GameObject& handle = scene.createObject("handle", &root.transform());
    handle.setTag(kPushedTag);
    handle.setLayer(engine::layers::kIgnoreRaycast);
    handle.transform().setLocalPosition({0.0f, floor + kPivotAboveFloor, 0.0f});
    auto& body = handle.addComponent<engine::Rigidbody2D>();
    auto& shape = handle.addComponent<engine::BoxCollider2D>();
    shape.setSize(kHandleShape);
    shape.setOffset({0.0f, kHandleShape.y * 0.5f + 0.04f});
    engine::addSprite(handle, beamArt::kLeverHandle, kHandleSize, beamArt::kMovingPartOrder).pivot = {0.5f, 0.0f};
    handle.addComponent<gatCan>();

    engine::GameObject& pivot = scene.createObject("pivot", &root.transform());
    pivot.transform().setLocalPosition(handle.transform().localPosition());
    auto& hinge = pivot.addComponent<engine::HingeJoint2D>();
    hinge.body = engine::refTo(&body);
    hinge.useLimits = true;
    hinge.lowerAngle = -kLeverLimit;
    hinge.upperAngle = kLeverLimit;
    hinge.useMotor = true;
    hinge.maxMotorTorque = kLeverFriction;
    return &root;
}

engine::GameObject* buildBeamController(engine::PrefabContext& context) {
    const glm::vec2 size{std::max(context.size.x, 2.0f * kBlockSize), std::max(context.size.y, kBlockSize)};
    engine::Scene& scene = context.scene;
    engine::GameObject& root = scene.createObject(context.name);
    const float floor = -size.y * 0.5f;

    engine::GameObject& track = scene.createObject("track", &root.transform());
    track.transform().setLocalPosition({0.0f, floor + kRailHeight * 0.5f, 0.0f});
    auto& rail = engine::addSprite(track, beamArt::kRail, {size.x, kRailHeight}, beamArt::kFittingOrder);
    rail.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    rail.tileSize = {1.0f, kRailHeight};
    for (const float side : {-1.0f, 1.0f}) {
        engine::GameObject& stop = scene.createObject("end", &root.transform());
        stop.transform().setLocalPosition({side * (size.x - kRailEndWidth) * 0.5f, floor + 0.1875f, 0.0f});
        engine::addSprite(stop, beamArt::kRailEnd, {kRailEndWidth, 0.375f}, beamArt::kFittingOrder + 1);
    }

    // The block starts in the middle of the rail: its local x, and so its mirrors' angle, is 0.
    const glm::vec3 blockAt{0.0f, floor + kTrackTop + kBlockSize * 0.5f, 0.0f};
    engine::GameObject& block = scene.createObject("block", &root.transform());
    block.setTag(kPushedTag);
    block.transform().setLocalPosition(blockAt);
    auto& body = block.addComponent<engine::Rigidbody2D>();
    body.setFixedRotation(true);
    block.addComponent<engine::BoxCollider2D>().setSize({kBlockSize * 0.9f, kBlockSize});
    engine::addSprite(block, beamArt::kBeamBlock, {kBlockSize, kBlockSize}, beamArt::kMovingPartOrder);
    block.addComponent<TiaController>();

    engine::GameObject& guide = scene.createObject("rail", &root.transform());
    guide.transform().setLocalPosition(blockAt);
    auto& slider = guide.addComponent<engine::SliderJoint2D>();
    slider.body = engine::refTo(&body);
    const float reach = (size.x - kBlockSize) * 0.5f - kRailEndWidth;
    slider.useLimits = true;
    slider.lowerTranslation = -reach;
    slider.upperTranslation = reach;
    slider.useMotor = true;
    slider.maxMotorForce = kRailFriction;
    return &root;
}

} // namespace

void registerLeverPrefabs() {
    engine::Prefabs::add("Lever", buildLever);
    engine::Prefabs::add("BeamController", buildBeamController);
}

} // namespace game
