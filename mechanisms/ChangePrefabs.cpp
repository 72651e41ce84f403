#include "mechanisms/ChangePrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/PrefabParts.h"
#include "engine/scenes/Prefabs.h"
#include "mechanisms/BeamArt.h"
#include "mechanisms/dongBang.h"
#include "mechanisms/tanBang.h"

namespace game {

namespace {

/// The growing object starts as a sliver in the middle and widens to the basin's width.
constexpr float kStartScale = 0.05f;
constexpr float kIceTileHeight = 0.5f;

/// The level piece of another class ("Water", "Snow") built as a part named `part` of `parent`.
engine::GameObject* piece(engine::PrefabContext& context, const char* className, const char* part,
                          engine::GameObject& parent) {
    const engine::Prefabs::Builder* build = engine::Prefabs::find(className);
    if (!build) {
        context.fail(std::string("needs the class '") + className + "'");
        return nullptr;
    }
    engine::PrefabContext inner = context;
    inner.name = part;
    engine::GameObject* built = (*build)(inner);
    if (!built) {
        context.fail(inner.error);
        return nullptr;
    }
    built->transform().setParent(&parent.transform(), false);
    return built;
}

bool hasArea(engine::PrefabContext& context) {
    if (context.size.x > 0.0f && context.size.y > 0.0f) return true;
    context.fail("it fills a basin: a rectangle with a width and a height");
    return false;
}

void startHidden(engine::GameObject& grown) {
    grown.transform().setLocalScale({kStartScale, 1.0f, 1.0f});
    grown.setActive(false);
}

engine::GameObject* buildFreezingWater(engine::PrefabContext& context) {
    if (!hasArea(context)) return nullptr;
    engine::GameObject& root = context.scene.createObject(context.name);
    engine::GameObject* water = piece(context, "Water", "water", root);
    if (!water) return nullptr;

    // The ice: it fills the basin, its top flush with the rim, and is walked on as frozen water.
    // Not named "ice": that is the ice character's name, which levels and tools find it by.
    const glm::vec2 size = context.size;
    engine::GameObject& sheet = context.scene.createObject("iceSheet", &root.transform());
    sheet.setTag("freeze");
    sheet.addComponent<engine::BoxCollider2D>().setSize(size);
    auto& art = engine::addSprite(sheet, beamArt::kIceSheet, size, beamArt::kSheetOrder);
    art.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    art.tileSize = {1.0f, kIceTileHeight};
    startHidden(sheet);

    auto& freeze = water->addComponent<dongBang>();
    freeze.snow = sheet.ref();
    return &root;
}

engine::GameObject* buildMeltingSnow(engine::PrefabContext& context) {
    if (!hasArea(context)) return nullptr;
    engine::GameObject& root = context.scene.createObject(context.name);
    engine::GameObject* snow = piece(context, "Snow", "snow", root);
    engine::GameObject* water = snow ? piece(context, "Water", "water", root) : nullptr;
    if (!water) return nullptr;
    startHidden(*water);
    auto& melt = snow->addComponent<tanBang>();
    melt.water = water->ref();
    return &root;
}

} // namespace

void registerChangePrefabs() {
    engine::Prefabs::add("FreezingWater", buildFreezingWater);
    engine::Prefabs::add("MeltingSnow", buildMeltingSnow);
}

} // namespace game
