/*
 * Maps prefab names from scene files to functions that build the pieces. Each builder takes the
 * name and size from the PrefabContext, creates its objects in the context's scene and returns the
 * root, or null after reporting a failure. The three pools share buildPool() and differ in tag and
 * art, while snow and boxes are built here.
 */
#include "level/pieces/Pieces.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/Prefabs.h"
#include "level/pieces/PieceArt.h"
#include "level/pieces/Pool.h"

namespace game {

namespace {

constexpr float kBoxFriction = 0.8f; // boxes are pushed, not slid across the floor

// Reports the failure itself, so a caller only has to return null, before it has created any
// object.
bool hasArea(engine::PrefabContext& context, const char* what) {
    if (context.size.x > 0.0f && context.size.y > 0.0f) return true;
    context.fail(std::string(what) + " is a rectangle with a width and a height");
    return false;
}

engine::GameObject* buildSnow(engine::PrefabContext& context) {
    if (!hasArea(context, "snow")) return nullptr;
    engine::GameObject& root = context.scene.createObject(context.name);
    root.setTag("snow");
    root.addComponent<engine::BoxCollider2D>().setSize(context.size);
    auto& sprite = root.addComponent<engine::SpriteRenderer>();
    sprite.setSprite(pieceArt::kSnow);
    sprite.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    sprite.size = context.size;
    // Tiles keep their own size however large the piece is: snow of 4 by 1 shows 4 columns and 2
    // rows.
    sprite.tileSize = {pieceArt::kTileWidth, pieceArt::kTileHeight};
    sprite.sortingOrder = pieceArt::kPieceOrder;
    return &root;
}

engine::GameObject* buildBox(engine::PrefabContext& context) {
    if (!hasArea(context, "a box")) return nullptr;
    engine::GameObject& root = context.scene.createObject(context.name);
    root.setTag("box");
    // The body also makes the box count as movable in the beam checks, so a beam line is followed
    // past it.
    root.addComponent<engine::Rigidbody2D>();
    auto& collider = root.addComponent<engine::BoxCollider2D>();
    collider.setSize(context.size);
    collider.setFriction(kBoxFriction);
    auto& sprite = root.addComponent<engine::SpriteRenderer>();
    sprite.setSprite(pieceArt::kBox);
    sprite.size = context.size;
    sprite.sortingOrder = pieceArt::kBoxOrder;
    return &root;
}

} // namespace

void registerPieces() {
    using namespace pieceArt;
    engine::Prefabs::add("Water", [](engine::PrefabContext& c) {
        // The tag must keep this spelling, because hitEffectFor() and the beam checks compare
        // against it. The art names no glow or bubbles, so buildPool() skips both.
        return buildPool(c, "watter", {kWaterSurface, kWaterBody, kWaterAnimation});
    });
    engine::Prefabs::add("FirePool", [](engine::PrefabContext& c) {
        return buildPool(c, "Fire", {kFireSurface, kFireBody, kFireAnimation, kFireGlow});
    });
    engine::Prefabs::add("BlackPool", [](engine::PrefabContext& c) {
        return buildPool(c, "black", {kBlackSurface, kBlackBody, kBlackAnimation, kBlackGlow, true});
    });
    engine::Prefabs::add("Snow", buildSnow);
    engine::Prefabs::add("Box", buildBox);
}

} // namespace game
