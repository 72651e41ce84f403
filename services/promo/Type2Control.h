#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "services/promo/Obj.h"
#include "services/promo/TileTemplate.h"

namespace engine {
class RectTransform;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// A horizontal scrolling list of more-games tiles, the first at the right end
/// (MoreGamesLayout.h). With the service's catalogue, one tile per app: the first list of the run
/// downloads the icons and shows each tile as its icon arrives, keeping them in ObjLoadProfile;
/// later lists show them all at once. Without a catalogue, one tile per app of its editor list.
class Type2Control : public engine::Component {
public:
    glm::vec2 SizeScrollView{0.0f};
    engine::Ref<engine::RectTransform> _rect;
    /// Where the tiles go; unset: the content of the scroll view on `_rect`.
    engine::Ref<engine::RectTransform> _rectContent;
    glm::vec2 sizeObj{0.0f};
    /// Its width is the gap between tiles.
    glm::vec2 distanceObj{0.0f};
    std::vector<Obj1> ObjProfile;
    std::string ObjMore;
    /// The catalogue's apps with their icons, one slot per entry in catalogue order; absent until
    /// the first catalogue-driven list starts, then kept for the run. A slot stays empty while its
    /// icon downloads; an icon that could not be used leaves its sprite empty (the tile's own picture).
    static std::optional<std::vector<std::optional<Obj1>>> ObjLoadProfile;

    static void describe(engine::Fields<Type2Control>& f);

    void start() override;

private:
    /// The icon routine: downloads entry `index`'s icon, fills its slot and shows its tile.
    engine::Routine img(std::string urlLoad, std::size_t index);
    void addTile(const Obj1& app, int index);
    glm::vec2 place(int index) const;

    TileTemplate tile_;
};

} // namespace game
