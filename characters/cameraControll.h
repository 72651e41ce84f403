#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// The level camera: frames the two characters while the player holds an interface control or a
/// walk or jump key, pans while a finger drags over the rest of the screen (until the player
/// steers), and otherwise glides to where it last aimed, inside the level's bounds. Its z never
/// changes.
class cameraControll : public engine::Component {
public:
    glm::vec3 mouse1{0.0f};
    glm::vec3 mouse2{0.0f};
    glm::vec2 dir{0.0f};
    engine::Ref<engine::Camera> cam;
    float camDis = 0.0f;
    float smoothing = 0.0f;
    glm::vec3 targetCamPos{0.0f};
    float lowX = 0.0f;
    float highX = 0.0f;
    float lowY = -2.0f;
    float highY = 2.0f;
    engine::Ref<engine::GameObject> Pfire;
    engine::Ref<engine::GameObject> Pwater;
    engine::Ref<engine::GameObject> selBtn;

    static void describe(engine::Fields<cameraControll>& f);

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    glm::vec3 pointerWorld() const;
    glm::vec2 extraView() const;
    glm::vec2 controlledCharacter() const;
    void notePress();

    long pressFrame_ = -1; ///< frame whose pointer press has set mouse1
    bool dragEnded_ = false; ///< the player steered during this pointer press
};

} // namespace game
