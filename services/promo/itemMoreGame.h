#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Transform;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// One more-games tile: an app's icon that opens the app's store page when tapped, and shakes
/// now and then to catch the eye. The list panels copy it from their tile template and call init.
class itemMoreGame : public engine::Component {
public:
    /// The store page address a tap opens.
    std::string urlMore;
    engine::Ref<engine::Image> _img;
    engine::Ref<engine::RectTransform> _rect;
    /// Plays "idle" and "rung"; made at awake from `animation` when the template has none.
    engine::Ref<engine::Animator> _ani;
    /// The animator controller of the shake.
    std::string animation = "anim/moregame_tile.json";

    static void describe(engine::Fields<itemMoreGame>& f);

    void awake() override;

    /// Sets up a new tile: icon `_spr` (empty keeps the template's picture), the store page of
    /// package `_str`, size `size` and local position `pos` unless they are (0, 0), under `_trsPa`
    /// keeping its place on screen; then the shake starts.
    void init(const std::string& _str, const std::string& _spr, glm::vec2 size, glm::vec2 pos, engine::Transform& _trsPa);
    /// Opens `urlMore`; the tile's button calls it.
    void ClickMe();

    /// Shortest and longest wait, in seconds of real time, before the shake.
    static constexpr float kShakeAfterMin = 0.8f;
    static constexpr float kShakeAfterMax = 2.0f;

private:
    void rung();
    engine::Routine shakeLater(float seconds);
    void callrung();
};

} // namespace game
