/*
 * Fills a horizontal scroll view with app tiles. start sizes the content and then takes one of
 * three sources: the editor list when there is no catalogue, the icons kept in the static
 * ObjLoadProfile, or one img routine per catalogue entry. The routines fill the shared slots by
 * index, and each tile goes through addTile and place.
 */
#include "services/promo/Type2Control.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/RectTransform.h"
#include "platform/Platform.h"
#include "platform/WebDownload.h"
#include "services/promo/MoreGamesLayout.h"
#include "services/promo/TileList.h"
#include "services/promo/RemoteIcon.h"
#include "services/promo/itemMoreGame.h"
#include "services/sdk/ConstantSdk.h"

namespace game {

std::optional<std::vector<std::optional<Obj1>>> Type2Control::ObjLoadProfile;

void Type2Control::describe(engine::Fields<Type2Control>& f) { describeTileList(f); }

void Type2Control::start() {
    engine::RectTransform* content = startTileList(*this);
    if (!content) return;
    tile_.load(engine(), ObjMore);
    if (!ConstantSdk::listMoreApp) {
        const int n = static_cast<int>(ObjProfile.size());
        // The width must be set before tiles are added, because place reads it back from the
        // content.
        content->setSizeDelta(horizontalContentSize(n, sizeObj, distanceObj));
        for (int i = 0; i < n; ++i) addTile(ObjProfile[static_cast<std::size_t>(i)], i);
        return;
    }
    const std::vector<MoreAppObject>& apps = *ConstantSdk::listMoreApp;
    content->setSizeDelta(horizontalContentSize(static_cast<int>(apps.size()), sizeObj, distanceObj));
    if (ObjLoadProfile) {
        for (std::size_t i = 0; i < ObjLoadProfile->size(); ++i) {
            // A slot still waiting for its icon is skipped, and the later tiles keep their own
            // index, so its place stays blank.
            if (const auto& slot = (*ObjLoadProfile)[i]) addTile(*slot, static_cast<int>(i));
        }
        return;
    }
    // The slots must exist before the routines start, since img gives up when its index has no
    // slot.
    ObjLoadProfile.emplace(apps.size());
    for (std::size_t i = 0; i < apps.size(); ++i) {
        engine().log().info(apps[i].icon);
        startRoutine("img", img(apps[i].icon, i));
    }
}

engine::Routine Type2Control::img(std::string urlLoad, std::size_t index) {
    const auto download = platform::current().downloads->get(urlLoad);
    co_await engine::waitForDownload(download);
    const auto icon = iconFrom(engine(), *download);
    const auto& apps = ConstantSdk::listMoreApp;
    // Both lists are static and may have changed during the download, so the index is checked
    // against each again.
    if (!ObjLoadProfile || index >= ObjLoadProfile->size() || !apps || index >= apps->size()) co_return;
    auto& slot = (*ObjLoadProfile)[index];
    slot = Obj1{(*apps)[index].package_name, icon.value_or("")};
    addTile(*slot, static_cast<int>(index));
}

glm::vec2 Type2Control::place(int index) const {
    return horizontalTilePosition(index, sizeObj, distanceObj, _rectContent->sizeDelta().x, _rect->sizeDelta().y);
}

void Type2Control::addTile(const Obj1& app, int index) {
    if (!_rect || !_rectContent) return;
    engine::Transform& parent = _rectContent->gameObject().transform();
    if (itemMoreGame* item = tile_.copy(engine(), parent)) item->init(app._package, app._sprite, sizeObj, place(index), parent);
}

} // namespace game
