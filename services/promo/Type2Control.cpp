#include "services/promo/Type2Control.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/RectTransform.h"
#include "platform/Platform.h"
#include "platform/WebDownload.h"
#include "services/promo/MoreGamesLayout.h"
#include "services/promo/RemoteIcon.h"
#include "services/promo/itemMoreGame.h"
#include "services/sdk/ConstantSdk.h"

namespace game {

std::optional<std::vector<std::optional<Obj1>>> Type2Control::ObjLoadProfile;

void Type2Control::describe(engine::Fields<Type2Control>& f) {
    f.field("SizeScrollView", &Type2Control::SizeScrollView)
        .field("_rect", &Type2Control::_rect)
        .required()
        .field("_rectContent", &Type2Control::_rectContent)
        .field("sizeObj", &Type2Control::sizeObj)
        .field("distanceObj", &Type2Control::distanceObj)
        .data("ObjProfile", &Type2Control::ObjProfile)
        .field("ObjMore", &Type2Control::ObjMore);
}

void Type2Control::start() {
    engine::RectTransform* view = _rect.get();
    if (!view) return;
    _rectContent = listContent(*view, _rectContent);
    engine::RectTransform* content = _rectContent.get();
    if (!content) {
        engine().log().error("more games: the list on " + gameObject().name() + " has no content to put tiles in");
        return;
    }
    if (SizeScrollView != glm::vec2(0.0f)) view->setSizeDelta(SizeScrollView);
    tile_.load(engine(), ObjMore);
    if (!ConstantSdk::listMoreApp) {
        const int n = static_cast<int>(ObjProfile.size());
        content->setSizeDelta(horizontalContentSize(n, sizeObj, distanceObj));
        for (int i = 0; i < n; ++i) addTile(ObjProfile[static_cast<std::size_t>(i)], i);
        return;
    }
    const std::vector<MoreAppObject>& apps = *ConstantSdk::listMoreApp;
    content->setSizeDelta(horizontalContentSize(static_cast<int>(apps.size()), sizeObj, distanceObj));
    if (ObjLoadProfile) {
        for (std::size_t i = 0; i < ObjLoadProfile->size(); ++i) {
            if (const auto& slot = (*ObjLoadProfile)[i]) addTile(*slot, static_cast<int>(i));
        }
        return;
    }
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
