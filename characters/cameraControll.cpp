/*
 * Steers the camera by moving a target position and following it smoothly. Each physics step
 * chooses a mode: hold the target, shift it by a pointer drag, or frame the two characters. The
 * target is then clamped to the level's bounds, and the camera takes one follow step towards it.
 * update() raises the follow rate and catches presses in frames that had no physics step. awake()
 * reads the bounds and start() finds the characters and the camera, so both must precede the first
 * step.
 */
#include "characters/cameraControll.h"

#include "characters/CameraFraming.h"
#include "characters/PlayKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/SceneProperties.h"
#include "engine/ui/UiSystem.h"
#include "level/InputManager.h"

namespace game {

void cameraControll::describe(engine::Fields<cameraControll>& f) {
    f.field("smoothing", &cameraControll::smoothing)
        .field("lowX", &cameraControll::lowX)
        .field("highX", &cameraControll::highX)
        .field("lowY", &cameraControll::lowY)
        .field("highY", &cameraControll::highY);
}

void cameraControll::awake() {
    // The level's bounds and the starting follow rate are map-wide values of the scene file.
    const engine::SceneProperties& map = scene().properties();
    lowX = map.getFloat("lowX", lowX);
    highX = map.getFloat("highX", highX);
    lowY = map.getFloat("lowY", lowY);
    highY = map.getFloat("highY", highY);
    smoothing = map.getFloat("smoothing", smoothing);
}

void cameraControll::start() {
    engine::GameObject* fire = engine().findWithTag("Player");
    engine::GameObject* ice = engine().findWithTag("PlayerIce");
    Pfire = fire ? fire->ref() : nullptr;
    Pwater = ice ? ice->ref() : nullptr;
    cam = engine::refTo(engine::Camera::main(engine()));
    camDis = 10.0f;
    const glm::vec2 a = controlledCharacter();
    // Starts the target at the character in control while keeping the camera's own depth.
    targetCamPos = {a.x, a.y, transform().position().z};
}

glm::vec2 cameraControll::controlledCharacter() const {
    const engine::GameObject* a = InputManager::fire ? Pfire.get() : Pwater.get();
    // With no such character the camera's own position is returned, so the target starts where the
    // camera already is.
    if (!a) return glm::vec2(transform().position());
    return glm::vec2(a->transform().position());
}

// How much more the view shows on each side than on the design's 16:9 screen.
glm::vec2 cameraControll::extraView() const {
    const engine::Camera* camera = cam.get();
    if (!camera) return glm::vec2(0.0f);
    const engine::OrthoView view = camera->view();
    const glm::vec2 design(engine().graphics().designSize());
    // Half the surplus goes to each side: a view 200 pixels wider than the design at 100 pixels
    // per unit gives 1 unit. A smaller view gives a negative value.
    return (view.screenSize - design) / view.pixelsPerUnit() * 0.5f;
}

glm::vec3 cameraControll::pointerWorld() const {
    const glm::vec2 screen = engine().input().pointerPosition();
    // Without a camera these are raw screen coordinates, not world units.
    if (!cam) return glm::vec3(screen, camDis);
    return cam->screenToWorld({screen.x, screen.y, camDis});
}

void cameraControll::update() {
    smoothing = rampSmoothing(smoothing);
    notePress();
}

// A press is noted by the first physics step of its frame, or by the frame's update when the frame
// had no physics step (one frame in six at 60 frames per second), so that no drag starts from a
// stale press point.
void cameraControll::notePress() {
    const long frame = engine().time().frameCount();
    // The frame number keeps a second call in the same frame from moving the press point, as
    // several physics steps and update() may all see one press.
    if (!engine().input().pointerWentDown() || pressFrame_ == frame) return;
    pressFrame_ = frame;
    mouse1 = pointerWorld();
    dragEnded_ = false;
}

void cameraControll::fixedUpdate() {
    engine::GameObject* selected = engine().ui().selected();
    selBtn = selected ? selected->ref() : nullptr;
    // Has to run before the mode is chosen, so that a drag in this step measures from the new
    // press point.
    notePress();

    const float z = transform().position().z;
    const engine::Input& input = engine().input();
    const bool steering = PlayKeys::steering(input);
    // Stays set after the steering key is released; only a new press clears it, so an interrupted
    // drag does not resume by itself.
    if (steering && input.pointerHeld()) dragEnded_ = true;
    const CameraInputs in{.pointerHeld = input.pointerHeld(),
                          .onInterface = selected && selected->layer() == engine::layers::kUi,
                          .steering = steering,
                          .dragEnded = dragEnded_};
    switch (chooseCameraMode(in)) {
    // Only the target is left alone: the clamping and the follow step below still run.
    case CameraMode::Hold: break;
    case CameraMode::Drag:
        mouse2 = pointerWorld();
        dir = {mouse2.x - mouse1.x, mouse2.y - mouse1.y};
        // The target moves against the pointer, so the world seems to be pulled along. With
        // mouse1.x = 3, mouse2.x = 5 and a target x of 10, the new target x is 8.
        targetCamPos = {targetCamPos.x - dir.x, targetCamPos.y - dir.y, z};
        break;
    case CameraMode::Frame: {
        const engine::GameObject* fireObject = Pfire.get();
        const engine::GameObject* iceObject = Pwater.get();
        // A missing character counts as standing at the origin.
        const glm::vec2 fire = fireObject ? glm::vec2(fireObject->transform().position()) : glm::vec2(0.0f);
        const glm::vec2 ice = iceObject ? glm::vec2(iceObject->transform().position()) : glm::vec2(0.0f);
        const glm::vec2 t = framingTarget(fire, ice, InputManager::fire);
        targetCamPos = {t.x, t.y, z};
        break;
    }
    }
    // Worked out afresh each step, so a change in the view's size takes effect at once.
    const CameraBounds b = boundsForView({lowX, highX, lowY, highY}, extraView());
    const glm::vec2 clamped = clampToBounds(glm::vec2(targetCamPos), b.lowX, b.highX, b.lowY, b.highY);
    // Storing the clamped value keeps repeated drags from piling up distance beyond the edge that
    // would have to be dragged back.
    targetCamPos = {clamped.x, clamped.y, targetCamPos.z};
    transform().setPosition(followStep(transform().position(), targetCamPos, smoothing,
                                       engine().time().fixedDeltaTime()));
}

} // namespace game
