#include "level/pieces/Pool.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/PrefabParts.h"
#include "engine/scenes/Prefabs.h"
#include "level/pieces/PieceArt.h"

namespace game {

namespace {
// The bed fills the basin to a little below the rim: the character who survives the liquid wades
// through it, sunk that far, and walks out over the rim's edge, which is lower than its body's
// middle and so is climbed rather than met as a wall.
constexpr float kWadeDepth = 0.2f;
constexpr float kRimGap = 0.05f;

engine::SpriteRenderer& tiledSprite(engine::Scene& scene, engine::GameObject& parent, const char* name,
                                   const char* tag, const char* art, glm::vec2 centre, glm::vec2 size) {
    engine::GameObject& object = scene.createObject(name, &parent.transform());
    object.setTag(tag);
    object.transform().setLocalPosition({centre, 0.0f});
    auto& sprite = object.addComponent<engine::SpriteRenderer>();
    sprite.setSprite(art);
    sprite.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    sprite.size = size;
    sprite.tileSize = {pieceArt::kTileWidth, pieceArt::kTileHeight};
    sprite.sortingOrder = pieceArt::kPieceOrder;
    return sprite;
}

/// Three bubbles along the surface, spread over the pool's width; the animator swells and pops
/// each picture ("b") in turn.
void addBubbles(engine::Scene& scene, engine::GameObject& root, const char* tag, glm::vec2 size) {
    constexpr float kBubble = 0.4f;
    const float fractions[] = {-0.3f, 0.12f, 0.36f};
    const char* names[] = {"bubbleA", "bubbleB", "bubbleC"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& bubble = scene.createObject(names[i], &root.transform());
        bubble.setTag(tag);
        bubble.transform().setLocalPosition({fractions[i] * size.x, size.y * 0.5f, 0.0f});
        engine::GameObject& picture = scene.createObject("b", &bubble.transform());
        picture.setTag(tag);
        engine::addSprite(picture, pieceArt::kBubble, {kBubble, kBubble}, pieceArt::kPieceOrder + 1).color.a = 0.0f;
    }
}
} // namespace

PoolLayout poolLayout(glm::vec2 size) {
    const float bed = size.y - std::min(kWadeDepth, size.y * 0.5f);
    const float gap = std::min(kRimGap, size.y * 0.25f);
    const float bottom = -size.y * 0.5f;
    const float liquidBottom = bottom + bed;
    const float triggerTop = size.y * 0.5f - gap;
    return {bed,
            {0.0f, bottom + bed * 0.5f},
            {0.0f, (liquidBottom + triggerTop) * 0.5f},
            {size.x, triggerTop - liquidBottom}};
}

engine::GameObject* buildPool(engine::PrefabContext& context, const char* tag, PoolArt art) {
    if (!(context.size.x > 0.0f) || !(context.size.y > 0.0f)) {
        context.fail("a pool is a rectangle with a width and a height");
        return nullptr;
    }
    const PoolLayout layout = poolLayout(context.size);
    engine::GameObject& root = context.scene.createObject(context.name);
    root.setTag(tag);
    auto& trigger = root.addComponent<engine::BoxCollider2D>();
    trigger.setTrigger(true);
    trigger.setSize(layout.triggerSize);
    trigger.setOffset(layout.triggerCentre);

    engine::GameObject& bed = context.scene.createObject("bed", &root.transform());
    bed.setTag(tag);
    bed.transform().setLocalPosition({layout.bedCentre, 0.0f});
    bed.addComponent<engine::BoxCollider2D>().setSize({context.size.x, layout.bedHeight});

    // One row of surface over the rim, the body from under it down to the bottom.
    const float width = context.size.x;
    const float surfaceTop = context.size.y * 0.5f + pieceArt::kSurfaceAboveRim;
    const float bodyTop = surfaceTop - pieceArt::kTileHeight;
    tiledSprite(context.scene, root, "surface", tag, art.surface, {0.0f, surfaceTop - pieceArt::kTileHeight * 0.5f},
                {width, pieceArt::kTileHeight});
    const float bottom = -context.size.y * 0.5f;
    if (bodyTop > bottom) {
        tiledSprite(context.scene, root, "body", tag, art.body, {0.0f, (bodyTop + bottom) * 0.5f}, {width, bodyTop - bottom});
    }
    if (art.glow) {
        engine::SpriteRenderer& glow =
            tiledSprite(context.scene, root, "glow", tag, art.glow,
                        {0.0f, context.size.y * 0.5f + pieceArt::kGlowHeight * 0.5f}, {width, pieceArt::kGlowHeight});
        glow.tileSize = {pieceArt::kTileWidth, pieceArt::kGlowHeight};
        glow.sortingOrder = pieceArt::kPieceOrder - 1;
    }
    if (art.bubbles) addBubbles(context.scene, root, tag, context.size);
    root.addComponent<engine::Animator>().setController(art.animation);
    return &root;
}

} // namespace game
