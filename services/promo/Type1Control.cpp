#include "services/promo/Type1Control.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/RectTransform.h"
#include "services/promo/MoreGamesLayout.h"
#include "services/promo/TileTemplate.h"
#include "services/promo/itemMoreGame.h"

namespace game {

void Type1Control::describe(engine::Fields<Type1Control>& f) {
    f.field("SizeScrollView", &Type1Control::SizeScrollView)
        .field("_rect", &Type1Control::_rect)
        .required()
        .field("_rectContent", &Type1Control::_rectContent)
        .field("sizeObj", &Type1Control::sizeObj)
        .field("distanceObj", &Type1Control::distanceObj)
        .data("ObjProfile", &Type1Control::ObjProfile)
        .field("ObjMore", &Type1Control::ObjMore);
}

void Type1Control::start() {
    engine::RectTransform* view = _rect.get();
    if (!view) return;
    _rectContent = listContent(*view, _rectContent);
    engine::RectTransform* content = _rectContent.get();
    if (!content) {
        engine().log().error("more games: the list on " + gameObject().name() + " has no content to put tiles in");
        return;
    }
    if (SizeScrollView != glm::vec2(0.0f)) view->setSizeDelta(SizeScrollView);
    const int n = static_cast<int>(ObjProfile.size());
    content->setSizeDelta(verticalContentSize(n, sizeObj, distanceObj));
    TileTemplate tile;
    if (n == 0 || !tile.load(engine(), ObjMore)) return;
    const float width = view->sizeDelta().x;
    const float height = content->sizeDelta().y;
    for (int i = 0; i < n; ++i) {
        engine::Transform& parent = content->gameObject().transform();
        if (itemMoreGame* item = tile.copy(engine(), parent)) {
            const Obj& app = ObjProfile[static_cast<std::size_t>(i)];
            item->init(app._package, app._sprite, sizeObj, verticalTilePosition(i, sizeObj, distanceObj, width, height),
                       parent);
        }
    }
}

} // namespace game
