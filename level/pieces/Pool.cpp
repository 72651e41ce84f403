#include "level/pieces/Pool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/Prefabs.h"
#include "level/pieces/PieceArt.h"

namespace game {

namespace {
constexpr float kBedHeight = 0.125f; // 8 map pixels
constexpr float kRimGap = 0.05f;

engine::SpriteRenderer& tiledSprite(engine::GameObject& object, const char* art, glm::vec2 size) {
    auto& sprite = object.addComponent<engine::SpriteRenderer>();
    sprite.setSprite(art);
    sprite.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    sprite.size = size;
    sprite.tileSize = {pieceArt::kRepeat, pieceArt::kRepeat};
    sprite.sortingOrder = pieceArt::kPieceOrder;
    return sprite;
}
} // namespace

PoolLayout poolLayout(glm::vec2 size) {
    const float bed = std::min(kBedHeight, size.y * 0.25f);
    const float gap = std::min(kRimGap, size.y * 0.25f);
    const float bottom = -size.y * 0.5f;
    const float liquidBottom = bottom + bed;
    const float triggerTop = size.y * 0.5f - gap;
    return {bed,
            {0.0f, bottom + bed * 0.5f},
            {0.0f, (liquidBottom + triggerTop) * 0.5f},
            {size.x, triggerTop - liquidBottom}};
}

engine::GameObject* buildPool(engine::PrefabContext& context, const char* tag, const char* liquidArt) {
    if (!(context.size.x > 0.0f) || !(context.size.y > 0.0f)) {
        context.fail("a pool is a rectangle with a width and a height");
        return nullptr;
    }
    const PoolLayout layout = poolLayout(context.size);
    engine::GameObject& root = context.scene.createObject(context.name);
    root.setTag(tag);
    auto& trigger = root.addComponent<engine::BoxCollider2D>();
    trigger.setTrigger(true);
    trigger.size = layout.triggerSize;
    trigger.offset = layout.triggerCentre;

    engine::GameObject& liquid = context.scene.createObject("liquid", &root.transform());
    liquid.setTag(tag);
    liquid.transform().setLocalPosition({0.0f, layout.bedHeight * 0.5f, 0.0f});
    tiledSprite(liquid, liquidArt, {context.size.x, context.size.y - layout.bedHeight});

    engine::GameObject& bed = context.scene.createObject("bed", &root.transform());
    bed.setTag(tag);
    bed.transform().setLocalPosition({layout.bedCentre, 0.0f});
    auto& floor = bed.addComponent<engine::BoxCollider2D>();
    floor.size = {context.size.x, layout.bedHeight};
    tiledSprite(bed, pieceArt::kPoolBed, {context.size.x, layout.bedHeight});
    return &root;
}

} // namespace game
