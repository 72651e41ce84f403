/*
 * Makes the more-games components and their screen known by name, which must happen before a scene
 * or layout file that uses those names is built.
 */
#include "services/promo/PromoSetup.h"

#include "engine/scenes/Fields.h"
#include "services/promo/ScreenPrefab.h"
#include "services/promo/Type1Control.h"
#include "services/promo/Type2Control.h"
#include "services/promo/Type3Control.h"
#include "services/promo/itemMoreGame.h"
#include "services/promo/moreGame.h"

namespace game {

void registerPromo() {
    engine::ComponentTypes::add<itemMoreGame>("itemMoreGame");
    engine::ComponentTypes::add<moreGame>("moreGame");
    engine::ComponentTypes::add<Type1Control>("Type1Control");
    engine::ComponentTypes::add<Type2Control>("Type2Control");
    engine::ComponentTypes::add<Type3Control>("Type3Control");
    // The layout is read when the screen is placed, so a bad path shows up there.
    addScreenPrefab("MoreGames", "ui/layouts/more_games.json");
}

} // namespace game
