/*
 * Shows one randomly chosen app as a tile on a panel. start stores the chosen index in a, and
 * ClickMe later uses it to open the store page of the app on display. Close quits the game.
 */
#include "services/promo/Type3Control.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "services/promo/PromoRandom.h"
#include "services/promo/StorePage.h"
#include "services/promo/TileTemplate.h"
#include "services/promo/itemMoreGame.h"

namespace game {

void Type3Control::describe(engine::Fields<Type3Control>& f) {
    f.field("sizeObj", &Type3Control::sizeObj)
        .field("PosObj", &Type3Control::PosObj)
        .data("ObjProfile", &Type3Control::ObjProfile)
        .field("ObjMore", &Type3Control::ObjMore)
        .field("a", &Type3Control::a)
        .action("ClickMe", &Type3Control::ClickMe)
        .action("Close", &Type3Control::Close);
}

void Type3Control::start() {
    if (ObjProfile.empty()) {
        engine().log().error("more games: Type3Control on " + gameObject().name() + " has no apps to pick from");
        return;
    }
    a = randomIndex(ObjProfile.size());
    TileTemplate tile;
    // The choice is already stored here, so ClickMe works even when the tile cannot be loaded.
    if (!tile.load(engine(), ObjMore)) return;
    engine::Transform& parent = gameObject().transform();
    const Obj2& app = ObjProfile[static_cast<std::size_t>(a)];
    if (itemMoreGame* item = tile.copy(engine(), parent)) item->init(app._package, app._sprite, sizeObj, PosObj, parent);
}

void Type3Control::ClickMe() {
    // With an empty list a may still be 0, and 0 < 0 fails, so the click does nothing.
    if (a >= 0 && static_cast<std::size_t>(a) < ObjProfile.size()) {
        openAddress(storePageAddress(ObjProfile[static_cast<std::size_t>(a)]._package));
    }
}

void Type3Control::Close() { engine().quit(); }

} // namespace game
