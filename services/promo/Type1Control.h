#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/promo/Obj.h"

namespace engine {
class RectTransform;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// A vertical scrolling list of more-games tiles, one per app of its editor list, the first at the
/// bottom (MoreGamesLayout.h). It never looks at the service's catalogue.
class Type1Control : public engine::Component {
public:
    /// Size given to the scroll view at start; (0, 0) leaves it as laid out.
    glm::vec2 SizeScrollView{0.0f};
    engine::Ref<engine::RectTransform> _rect;
    /// Where the tiles go; unset: the content of the scroll view on `_rect`.
    engine::Ref<engine::RectTransform> _rectContent;
    glm::vec2 sizeObj{0.0f};
    /// Its height is the gap between tiles.
    glm::vec2 distanceObj{0.0f};
    std::vector<Obj> ObjProfile;
    /// The tile template: a layout file whose root carries an itemMoreGame.
    std::string ObjMore;

    static void describe(engine::Fields<Type1Control>& f);

    void start() override;
};

} // namespace game
