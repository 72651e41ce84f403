#include "mechanisms/LiftPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/PrefabParts.h"
#include "engine/scenes/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/WorldAnchor.h"
#include "mechanisms/ChainEnd.h"
#include "mechanisms/HangingRopes.h"
#include "mechanisms/LiftState.h"
#include "mechanisms/MechanismArt.h"
#include "mechanisms/PlatformPrefabs.h"
#include "mechanisms/changeImage.h"
#include "mechanisms/controllerRope.h"
#include "mechanisms/controllerRope2.h"
#include "mechanisms/dauxich.h"
#include "mechanisms/moveGround.h"
#include "mechanisms/movexich.h"
#include "mechanisms/phanLuc.h"
#include "mechanisms/xich.h"

namespace game {

namespace {

using namespace mechanismArt;

// A plate stands on the floor: its rectangle's bottom edge is the floor's top. Its frame is sunk
// into the floor with a thin lip left proud; the button stands above the lip until pressed.
constexpr float kPlateLip = 0.06f;
constexpr float kButtonRaised = 0.14f; // the button's top above the floor
constexpr float kButtonSunk = 0.03f;
constexpr float kPlateAreaHeight = 0.45f; // what stands on the plate overlaps this
constexpr float kPlateAreaInset = 0.1f;   // on each side: standing beside the plate is not on it

template <class Plate>
engine::GameObject* buildPlate(engine::PrefabContext& context, const char* buttonArt) {
    const glm::vec2 size = context.size.x > 0.0f ? context.size : glm::vec2(1.5f, 0.25f);
    const float floor = -0.5f * size.y;
    engine::GameObject& root = context.scene.createObject(context.name);
    root.setLayer(engine::layers::kIgnoreRaycast); // beams pass over plates
    auto& area = root.addComponent<engine::BoxCollider2D>();
    area.setTrigger(true);
    area.setSize({size.x - 2.0f * kPlateAreaInset, kPlateAreaHeight});
    area.setOffset({0.0f, floor + 0.5f * kPlateAreaHeight - 0.05f});
    auto& plate = root.addComponent<Plate>();

    const glm::vec2 baseSize{size.x, size.x * 16.0f / 96.0f};
    engine::GameObject& base = engine::addChild(root, "base", {0.0f, floor + kPlateLip - 0.5f * baseSize.y});
    engine::addSprite(base, kPlateBase, baseSize, kMechanismOrder + 1);
    const glm::vec2 buttonSize{size.x * 80.0f / 96.0f, 0.1875f};
    const float raised = floor + kButtonRaised - 0.5f * buttonSize.y;
    engine::GameObject& button = engine::addChild(root, "nutbam", {0.0f, raised});
    engine::addSprite(button, buttonArt, buttonSize, kMechanismOrder);
    plate.nutbam = button.ref();
    plate.pos1nut = engine::addChild(root, "raised", {0.0f, raised}).ref();
    plate.pos2nut = engine::addChild(root, "sunk", {0.0f, floor + kButtonSunk - 0.5f * buttonSize.y}).ref();
    return &root;
}

/// A slab on two ropes; the ropes leave its rings and run up to pulleys `ropeTop` above it.
engine::GameObject* buildHangingPlatform(engine::PrefabContext& context) {
    const glm::vec2 size = context.size.x > 0.0f ? context.size : glm::vec2(2.0f, 0.5f);
    engine::GameObject& root = context.scene.createObject(context.name);
    // The slab is the lower 18 of the picture's 32 rows; the rings stand on it.
    auto& slab = root.addComponent<engine::BoxCollider2D>();
    slab.setSize({size.x, size.y * 18.0f / 32.0f});
    slab.setOffset({0.0f, -size.y * 13.0f / 64.0f});
    engine::addSprite(root, kHangingPlatform, size, kMechanismOrder);
    auto& ropes = root.addComponent<HangingRopes>();
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * 0.375f * size.x;
        auto& rope = engine::addSprite(engine::addChild(root, "rope", {x, 0.25f * size.y}), kRope, {0.125f, 0.0f},
                                       kMechanismOrder - 1);
        rope.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
        rope.tileSize = {0.125f, 0.5f};
        rope.pivot = {0.5f, 0.0f};
        ropes.ropes.push_back(engine::refTo(&rope));
        engine::GameObject& pulley = engine::addChild(root, "pulley", {x, 0.0f});
        engine::addSprite(pulley, kPulley, {0.5f, 0.375f}, kMechanismOrder + 1).pivot = {0.5f, 0.375f};
        ropes.pulleys.push_back(pulley.ref());
    }
    return &root;
}

/// The hold timer's bar, kept over its placed point on the screen.
engine::GameObject* buildTimerBar(engine::PrefabContext& context) {
    engine::GameObject& root = context.scene.createObject(context.name);
    engine::GameObject& canvas = engine::createCanvas(context.scene, "canvas", 5);
    canvas.transform().setParent(&root.transform(), false);
    engine::Slider& bar = engine::createSlider(context.scene, "bar", canvas.transform(),
                                               engine::anchoredAt({0.5f, 0.5f}, {112.0f, 18.0f}), {0.0f, 0.0f});
    bar.interactable = false;
    engine::Transform& parts = bar.transform();
    if (auto* back = parts.find("Background")->gameObject().getComponent<engine::Image>()) {
        back->setSprite(kBarBack);
        back->color = glm::vec4(1.0f);
        back->raycastTarget = false; // the bar never takes a touch meant for the world
    }
    if (auto* fill = parts.find("Fill Area/Fill")->gameObject().getComponent<engine::Image>()) {
        fill->setSprite(kBarFill);
        fill->color = glm::vec4(1.0f);
    }
    parts.find("Handle Area")->gameObject().setActive(false);
    bar.gameObject().addComponent<engine::WorldAnchor>().target = root.ref();
    return &root;
}

/// A solid stone block; tagged "pos" it is a support that chain heads rest on.
engine::GameObject* buildStoneBlock(engine::PrefabContext& context) {
    if (context.size.x <= 0.0f || context.size.y <= 0.0f) {
        context.fail("a stone block is a rectangle with a width and a height");
        return nullptr;
    }
    engine::GameObject& root = context.scene.createObject(context.name);
    root.addComponent<engine::BoxCollider2D>().setSize(context.size);
    auto& stone = engine::addSprite(root, kStoneBlock, context.size, kMechanismOrder);
    stone.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    stone.tileSize = {1.0f, 0.5f};
    return &root;
}

void registerComponents() {
    engine::ComponentTypes::add<controllerRope>("controllerRope");
    engine::ComponentTypes::add<controllerRope2>("controllerRope2");
    engine::ComponentTypes::add<HangingRopes>("HangingRopes");
    engine::ComponentTypes::add<xich>("xich");
    engine::ComponentTypes::add<movexich>("movexich");
    engine::ComponentTypes::add<dauxich>("dauxich");
    engine::ComponentTypes::add<ChainEnd>("ChainEnd");
    engine::ComponentTypes::add<moveGround>("moveGround");
    engine::ComponentTypes::add<phanLuc>("phanLuc");
    engine::ComponentTypes::add<changeImage>("changeImage");
}

} // namespace

void installLifts(engine::Engine& engine) {
    registerComponents();
    engine::Prefabs::add("RopePlate",
                         [](engine::PrefabContext& c) { return buildPlate<controllerRope>(c, kPlateButton); });
    engine::Prefabs::add("RopePlate2",
                         [](engine::PrefabContext& c) { return buildPlate<controllerRope2>(c, kPlateButtonBox); });
    engine::Prefabs::add("HangingPlatform", buildHangingPlatform);
    engine::Prefabs::add("TimerBar", buildTimerBar);
    engine::Prefabs::add("StoneBlock", buildStoneBlock);
    registerPlatformPrefabs();
    exposeLiftState(engine);
}

} // namespace game
