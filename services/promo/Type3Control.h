#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "services/promo/Obj.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// One app picked at random from its editor list, as a tile with an open button and a button
/// that quits the game (a panel for leaving the game).
class Type3Control : public engine::Component {
public:
    glm::vec2 sizeObj{0.0f};
    /// The tile's local position in the panel.
    glm::vec2 PosObj{0.0f};
    std::vector<Obj2> ObjProfile;
    std::string ObjMore;
    /// The picked entry.
    int a = 0;

    static void describe(engine::Fields<Type3Control>& f);

    void start() override;

    /// Opens the store page of the picked app.
    void ClickMe();
    /// Quits the game.
    void Close();
};

} // namespace game
