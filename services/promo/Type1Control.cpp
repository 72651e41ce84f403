/*
 * Fills a scroll view with one tile per entry of ObjProfile when the panel starts. The content's
 * height is set first, because the tile positions are measured against it; then the template is
 * loaded once and copied for each app.
 */
#include "services/promo/Type1Control.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/RectTransform.h"
#include "services/promo/MoreGamesLayout.h"
#include "services/promo/TileList.h"
#include "services/promo/TileTemplate.h"
#include "services/promo/itemMoreGame.h"

namespace game {

void Type1Control::describe(engine::Fields<Type1Control>& f) { describeTileList(f); }

void Type1Control::start() {
    engine::RectTransform* content = startTileList(*this);
    if (!content) return;
    // startTileList gives content only when _rect is set, so this is not null.
    const engine::RectTransform& view = *_rect.get();
    const int n = static_cast<int>(ObjProfile.size());
    content->setSizeDelta(verticalContentSize(n, sizeObj, distanceObj));
    TileTemplate tile;
    // An empty list stops here without reading the template.
    if (n == 0 || !tile.load(engine(), ObjMore)) return;
    const float width = view.sizeDelta().x;
    const float height = content->sizeDelta().y;
    for (int i = 0; i < n; ++i) {
        engine::Transform& parent = content->gameObject().transform();
        // A failed copy leaves a gap; the other tiles keep their places, which depend only on i.
        if (itemMoreGame* item = tile.copy(engine(), parent)) {
            const Obj& app = ObjProfile[static_cast<std::size_t>(i)];
            item->init(app._package, app._sprite, sizeObj, verticalTilePosition(i, sizeObj, distanceObj, width, height),
                       parent);
        }
    }
}

} // namespace game
