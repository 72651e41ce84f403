/*
 * Reads a tile layout once, stamps copies from it and finds the rectangle they go in. load has to
 * succeed before copy can give anything but nullptr. Each copy is built into the scene of the
 * parent it is put under, and counts as a tile only if its root carries an itemMoreGame.
 */
#include "services/promo/TileTemplate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scenes/FileProvider.h"
#include "engine/scenes/JsonFile.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "services/promo/itemMoreGame.h"

namespace game {

bool TileTemplate::load(engine::Engine& engine, const std::string& path) {
    std::string error;
    const engine::DiskFiles files(engine.config().assetDir);
    // Both steps write their reason into the same `error`, so the log line below fits whichever
    // failed.
    if (auto json = engine::readJsonFile(files, path, error)) layout_ = engine::readScreenLayout(*json, path, error);
    if (!layout_) engine.log().error("more games: no tile template: " + error);
    return layout_.has_value();
}

itemMoreGame* TileTemplate::copy(engine::Engine& engine, engine::Transform& under) const {
    if (!layout_) return nullptr;
    std::string error;
    engine::GameObject* tile = engine::buildScreenLayout(under.gameObject().scene(), *layout_, error, &under);
    // Two failures meet in a null item: nothing was built, or the root lacks the component.
    itemMoreGame* item = tile ? tile->getComponent<itemMoreGame>() : nullptr;
    if (!item) {
        engine.log().error("more games: tile template " + layout_->file + " makes no tile" +
                           (error.empty() ? std::string(" (its root has no itemMoreGame)") : ": " + error));
        // A rejected root is already in the scene and would stay under the list if it were not
        // destroyed.
        if (tile) tile->scene().destroy(*tile);
    }
    return item;
}

engine::Ref<engine::RectTransform> listContent(engine::RectTransform& view, const engine::Ref<engine::RectTransform>& content) {
    if (content) return content;
    const auto* scroll = view.gameObject().getComponent<engine::ScrollView>();
    // Without a scroll view the reference is empty, which startTileList reports.
    return scroll ? scroll->content : engine::Ref<engine::RectTransform>();
}

} // namespace game
