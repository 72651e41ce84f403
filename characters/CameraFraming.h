#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

/// How the camera picks its target in one physics step.
enum class CameraMode {
    Hold,  ///< pointer up: the target stays
    Drag,  ///< pointer held outside the interface: pan
    Frame, ///< pointer held on an interface element: frame the characters
};

/// What the camera reads in one physics step.
struct CameraInputs {
    bool pointerHeld = false;
    bool onInterface = false; ///< the selected element is on the interface layer
    bool steering = false;    ///< a walk or jump key is held
    bool dragEnded = false;   ///< the player steered since the pointer went down
};

/// A held play key frames the characters as a held interface control does (on a phone the
/// controls are on the screen; on the desktop they are the keys), and once the player steers, a
/// drag over the world stops panning until the pointer is pressed again.
CameraMode chooseCameraMode(const CameraInputs& in);

/// Characters this far apart (or further) are framed one at a time.
inline constexpr float kFarApartX = 16.0f;
inline constexpr float kFarApartY = 5.0f;

/// The framing target: the midpoint of the two characters, or, when they are far apart, the one
/// that has the controls.
glm::vec2 framingTarget(glm::vec2 fire, glm::vec2 ice, bool fireHasControls);

/// Clamps each axis to [low, high]; when low exceeds high, high wins.
glm::vec2 clampToBounds(glm::vec2 target, float lowX, float highX, float lowY, float highY);

/// The camera's allowed range, per axis.
struct CameraBounds {
    float lowX, highX, lowY, highY;
};

/// A level's bounds are set for the 16:9 view; a screen of another shape shows `extra` more units
/// on each side (half the extra width, half the extra height). Its bounds keep that larger view
/// inside the level wherever the level is large enough; where it is not, the level sits in the
/// middle of the view sideways, and on its floor upwards (the extra shows above the level, never
/// under its ground). No extra: the bounds as set.
CameraBounds boundsForView(CameraBounds level, glm::vec2 extra);

/// The follow rate ramps towards 2 by at most 0.03 per frame.
float rampSmoothing(float smoothing);

/// One follow step: linear interpolation by smoothing × dt, the factor clamped to [0, 1].
glm::vec3 followStep(glm::vec3 from, glm::vec3 target, float smoothing, float dt);

} // namespace game
