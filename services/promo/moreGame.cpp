/*
 * Hands three button images and the configured fallback links to setUpMoreGameButtons when the
 * component starts. A missing link list is passed on as an empty one, so the setup runs either
 * way.
 */
#include "services/promo/moreGame.h"

#include "engine/core/Engine.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/Image.h"
#include "platform/ConfigForms.h"
#include "platform/Platform.h"
#include "services/promo/MoreGameButtons.h"
#include "services/promo/StorePage.h"

namespace game {

void moreGame::describe(engine::Fields<moreGame>& f) {
    f.field("btn_mg1", &moreGame::btn_mg1).field("btn_mg2", &moreGame::btn_mg2).field("btn_mg3", &moreGame::btn_mg3);
}

void moreGame::start() {
    const auto links =
        platform::current().config.textList("promo.more_game_links", platform::kHttpsAddress, engine().log());
    setUpMoreGameButtons(*this, {btn_mg1, btn_mg2, btn_mg3}, links.value_or(std::vector<std::string>{}));
}

void moreGame::OnClickMoregame(const std::string& url) { openAddress(url); }

} // namespace game
