/*
 * Builds the level objects of the beam puzzles and registers each builder under the class name it
 * is placed by. Mirrors and targets come from one helper that makes a tagged trigger, so a beam's
 * ray meets them and the traces can tell them apart by tag. The three emitters share one template
 * and differ in the component class alone. Sizes come from the placed rectangle where a builder
 * uses them, and each builder returns its root object, with added parts parented beneath it.
 */
#include "mechanisms/BeamPieces.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/PrefabParts.h"
#include "engine/scenes/Prefabs.h"
#include "mechanisms/BeamArt.h"
#include "mechanisms/BeamStyle.h"
#include "mechanisms/BeamTarget.h"
#include "mechanisms/EmitterHousing.h"
#include "mechanisms/tia.h"
#include "mechanisms/tia2.h"
#include "mechanisms/tialv3.h"

namespace game {

namespace {

/// The placed rectangle's size, or `fallback` for a point or a tile-less object.
glm::vec2 sizeOr(const engine::PrefabContext& context, glm::vec2 fallback) {
    // Both sides must be positive: a rectangle of 3 by 0 takes the whole fallback and does not
    // keep its width of 3.
    return context.size.x > 0.0f && context.size.y > 0.0f ? context.size : fallback;
}

/// A piece that beams meet but bodies pass through: a trigger of `size`, tagged.
engine::GameObject& beamStop(engine::PrefabContext& context, const char* tag, glm::vec2 size) {
    engine::GameObject& root = context.scene.createObject(context.name);
    // The traces compare this tag. "guong" opens the second line in traceTia2 and counts in
    // traceTia on legs 2 and 3, so after a box; "pos" sets a move flag when a deciding leg ends on
    // it.
    root.setTag(tag);
    auto& area = root.addComponent<engine::BoxCollider2D>();
    area.setSize(size);
    area.setTrigger(true);
    return root;
}

engine::GameObject* buildMirror(engine::PrefabContext& context) {
    const glm::vec2 size = sizeOr(context, {0.25f, 1.0f});
    engine::GameObject& root = beamStop(context, "guong", size);
    engine::addSprite(root, beamArt::kMirror, size, beamArt::kMirrorOrder);
    return &root;
}

engine::GameObject* buildTarget(engine::PrefabContext& context) {
    const glm::vec2 size = sizeOr(context, {0.75f, 0.75f});
    engine::GameObject& root = beamStop(context, "pos", size);
    engine::addSprite(root, beamArt::kTarget, size, beamArt::kMirrorOrder);
    // BeamTarget::lateUpdate finds this part by the name "lit" and writes its alpha each frame, so
    // a rename here must be made there too. It lies one order above the unlit sprite and starts at
    // alpha 0, matching a glow that starts at 0.
    engine::GameObject& lit = context.scene.createObject("lit", &root.transform());
    engine::addSprite(lit, beamArt::kTargetLit, size, beamArt::kMirrorOrder + 1).color.a = 0.0f;
    root.addComponent<BeamTarget>();
    return &root;
}

/// An emitter's root is the beam's origin; its housing is a part that faces the first leg.
template <class Emitter>
engine::GameObject* buildEmitter(engine::PrefabContext& context) {
    engine::GameObject& root = context.scene.createObject(context.name);
    root.addComponent<Emitter>();
    // Two points are the starting count; takeBeamLine raises it to the number its caller asks for
    // and leaves a larger count alone.
    root.addComponent<engine::LineRenderer>().setPositionCount(2);
    root.addComponent<BeamStyle>();
    engine::GameObject& housing = context.scene.createObject("housing", &root.transform());
    // The hot art stands in until EmitterHousing::start chooses between hot and cold. That method
    // looks for the emitter component on the housing's parent, so the housing has to be a direct
    // child of the root.
    engine::addSprite(housing, beamArt::kEmitterHot, {0.75f, 0.75f}, beamArt::kFittingOrder);
    housing.addComponent<EmitterHousing>();
    return &root;
}

engine::GameObject* buildBeamLine(engine::PrefabContext& context) {
    engine::GameObject& root = context.scene.createObject(context.name);
    // The line and its style share one object because takeBeamLine looks up both on the owner it
    // is given.
    root.addComponent<engine::LineRenderer>().setPositionCount(2);
    root.addComponent<BeamStyle>();
    return &root;
}

/// A solid stone slab that a lever or a beam moves between two placed points.
engine::GameObject* buildGate(engine::PrefabContext& context) {
    const glm::vec2 size = sizeOr(context, {0.5f, 2.0f});
    engine::GameObject& root = context.scene.createObject(context.name);
    root.addComponent<engine::BoxCollider2D>().setSize(size);
    auto& sprite = engine::addSprite(root, beamArt::kGate, size, beamArt::kGateOrder);
    sprite.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    // A tile is as wide as the gate and twice as tall: the fallback gate of 0.5 by 2 gets tiles of
    // 0.5 by 1, two of them stacked.
    sprite.tileSize = {size.x, size.x * 2.0f};
    return &root;
}

} // namespace

void registerBeamPieces() {
    engine::Prefabs::add("Mirror", buildMirror);
    engine::Prefabs::add("BeamTarget", buildTarget);
    engine::Prefabs::add("BeamEmitter", buildEmitter<tia>);
    engine::Prefabs::add("BeamSwitch", buildEmitter<tia2>);
    engine::Prefabs::add("FreezeBeam", buildEmitter<tialv3>);
    engine::Prefabs::add("BeamLine", buildBeamLine);
    engine::Prefabs::add("Gate", buildGate);
}

} // namespace game
