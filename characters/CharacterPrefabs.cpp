/*
 * Builds the object trees of the two characters, the camera and a test body, and registers each
 * builder under a prefab name. A builder creates its root in the context's scene, under the
 * context's name, and returns it. For a character, buildCharacter() first puts the shared physics,
 * controller, sounds and sprites on the root; the character's own builder then adds its remaining
 * sprites and stores references to them in the controller.
 */
#include "characters/CharacterPrefabs.h"

#include <string>

#include "characters/ControlMarker.h"
#include "characters/FireController.h"
#include "characters/IceController.h"
#include "characters/cameraControll.h"
#include "characters/moveTestObj.h"
#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/Prefabs.h"
#include "engine/scenes/PrefabParts.h"

namespace game {

namespace {

// Both characters share a 1.0 x 1.25 canvas centred on the origin, feet 0.6 below it. The body is
// one circle low in the figure: level ground gives one contact point, a wall one point with an
// exactly horizontal normal below the origin, and slopes stay walkable.
constexpr float kBodyRadius = 0.42f;
// Distance of the circle's centre below the origin. 0.18 + 0.42 = 0.60 puts its lowest point at
// the feet, so a change to the radius needs a matching change here.
constexpr float kBodyDrop = 0.18f;
// Grippy enough (with the terrain's) to stand still on a 45-degree slope: walking moves the body
// by position, and gravity alone must not slide it back down.
constexpr float kFriction = 2.0f;
// Base drawing order that the parts are offset from: sang 29, body 30, head 31, fx 33, marker 34.
constexpr int kCharacterOrder = 30;

// Creates a sprite as a child of the root, so it moves with the character. The tag is copied at
// the time of the call; a later change to the root's tag does not reach the part.
engine::GameObject& addPart(engine::GameObject& root, const char* name, const std::string& sprite, glm::vec2 size,
                            int order) {
    engine::GameObject& part = root.scene().createObject(name, &root.transform());
    part.setTag(root.tag());
    engine::addSprite(part, sprite, size, order);
    return part;
}

// Each call adds another SoundSource to the same object. A character's root ends up with two, so
// the controller must be given the returned one rather than look it up by type.
engine::SoundSource& addSound(engine::GameObject& root, const char* clip) {
    auto& sound = root.addComponent<engine::SoundSource>();
    sound.clip = clip;
    return sound;
}

/// The parts both characters have: body physics, whole-body animator, glow, effects sprite, sounds.
template <class Controller>
Controller& buildCharacter(engine::GameObject& root, const char* kind, const char* tag) {
    // Set before any addPart() call, since parts copy the root's tag.
    root.setTag(tag);
    auto& body = root.addComponent<engine::Rigidbody2D>();
    // A free circle would roll along the ground and turn all the child sprites with it.
    body.setFixedRotation(true);
    body.setGravityScale(PlayerCharacter::kGravityScale); // the controller's gravityScale at start
    auto& circle = root.addComponent<engine::CircleCollider2D>();
    circle.setRadius(kBodyRadius);
    circle.setOffset({0.0f, -kBodyDrop});
    circle.setFriction(kFriction);
    root.addComponent<engine::Animator>().setController(std::string("anim/") + kind + "_whole.json");

    auto& controller = root.addComponent<Controller>();
    // Wrapping the literal in std::string compares the text; two plain char pointers would compare
    // addresses. Any kind other than "fire" gets the ice sounds.
    controller.audioJump = engine::refTo(&addSound(root, kind == std::string("fire") ? "sounds/jump_fire.ogg"
                                                                                      : "sounds/jump_ice.ogg"));
    controller.audioDie = engine::refTo(&addSound(root, kind == std::string("fire") ? "sounds/die_fire.ogg"
                                                                                     : "sounds/die_ice.ogg"));
    engine::GameObject& sang = addPart(root, "sang", std::string("sprites/") + kind + "/sang.svg", {2.0f, 2.0f},
                                       kCharacterOrder - 1);
    controller.sang = sang.ref();
    addPart(root, "fx", "", {1.5f, 1.5f}, kCharacterOrder + 3);
    engine::GameObject& marker = addPart(root, "marker", std::string("sprites/") + kind + "/marker.svg",
                                         {0.6f, 0.6f}, kCharacterOrder + 4);
    // The position is relative to the root, so the marker keeps this height as the character
    // moves.
    marker.transform().setLocalPosition({0.0f, ControlMarker::kHeight, 0.0f});
    marker.addComponent<ControlMarker>();
    return controller;
}

engine::GameObject* buildFire(engine::PrefabContext& context) {
    engine::GameObject& root = context.scene.createObject(context.name);
    auto& fire = buildCharacter<FireController>(root, "fire", "Player");
    engine::GameObject& body = addPart(root, "body", "sprites/fire/body.svg", {1.0f, 1.25f}, kCharacterOrder);
    body.addComponent<engine::Animator>().setController("anim/fire_body.json");
    engine::GameObject& head = addPart(root, "head", "sprites/fire/head.svg", {1.0f, 1.25f}, kCharacterOrder + 1);
    head.addComponent<engine::Animator>().setController("anim/fire_head.json");
    // Fire's body and head are separate sprites with an animator each, besides the whole-body
    // animator on the root. The controller gets both the object and its animator for each part.
    fire.body = body.ref();
    fire.animBody = engine::refTo(body.getComponent<engine::Animator>());
    fire.head = head.ref();
    fire.animHead = engine::refTo(head.getComponent<engine::Animator>());
    return &root;
}

// Ice gets no separate body part: the head is the only sprite added to the shared ones, so only
// the head references are filled in here.
engine::GameObject* buildIce(engine::PrefabContext& context) {
    engine::GameObject& root = context.scene.createObject(context.name);
    auto& ice = buildCharacter<IceController>(root, "ice", "PlayerIce");
    engine::GameObject& head = addPart(root, "head", "sprites/ice/head.svg", {1.0f, 1.25f}, kCharacterOrder + 1);
    head.addComponent<engine::Animator>().setController("anim/ice_head.json");
    ice.head = head.ref();
    ice.animHead = engine::refTo(head.getComponent<engine::Animator>());
    return &root;
}

engine::GameObject* buildCamera(engine::PrefabContext& context) {
    engine::GameObject& root = context.scene.createObject(context.name);
    root.setTag("MainCamera");
    root.addComponent<engine::Camera>();
    root.addComponent<cameraControll>();
    return &root;
}

engine::GameObject* buildTestBody(engine::PrefabContext& context) {
    engine::GameObject& root = context.scene.createObject(context.name);
    root.addComponent<engine::Rigidbody2D>().setFixedRotation(true);
    // The same circle as the characters have, but friction and gravity scale stay at the
    // components' own defaults, so it can slide or fall differently from them.
    auto& circle = root.addComponent<engine::CircleCollider2D>();
    circle.setRadius(kBodyRadius);
    circle.setOffset({0.0f, -kBodyDrop});
    engine::addSprite(root, "sprites/objects/box_stone.svg", {0.8f, 0.8f}, kCharacterOrder).pivot = {0.5f, 0.3f};
    root.addComponent<moveTestObj>();
    return &root;
}

} // namespace

// These strings are the keys the builders are registered under, so renaming one means renaming it
// wherever the prefab is requested.
void registerCharacterPrefabs() {
    engine::Prefabs::add("FireCharacter", buildFire);
    engine::Prefabs::add("IceCharacter", buildIce);
    engine::Prefabs::add("MainCamera", buildCamera);
    engine::Prefabs::add("TestBody", buildTestBody);
}

} // namespace game
