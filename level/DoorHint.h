#pragma once

#include <array>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class ExitDoor;

/// A closed door that explains itself: while its character stands in it and diamonds it waits
/// for are still in the level, a bubble over the door shows the counter's icon of each missing
/// colour. Sits on the door; its pictures are the door's child "hint": "bubble1" and "bubble2"
/// (for one or two icons) and "icon0", "icon1".
class DoorHint : public engine::Component {
public:
    void start() override;
    void update() override;

private:
    ExitDoor* door_ = nullptr;
    engine::GameObject* hint_ = nullptr;
    std::array<engine::GameObject*, 2> bubbles_{};
    std::array<engine::GameObject*, 2> icons_{};
    float shownFor_ = 0.0f;
};

/// Which of a door's two colours are missing, for the bubble: how many, and their order.
struct MissingColours {
    int count = 0;
    std::array<int, 2> colours{};
};
MissingColours missingColours(std::array<int, 2> wanted, std::array<bool, 2> done);

} // namespace game
