#pragma once

#include <optional>
#include <string>

#include "engine/ui/ScreenLayout.h"

#include "engine/core/Ref.h"

namespace engine {
class Engine;
class RectTransform;
class Transform;
} // namespace engine

namespace game {

class itemMoreGame;

/// A list panel's tile template: a layout file whose root element carries an itemMoreGame, read
/// once and copied for every tile.
class TileTemplate {
public:
    /// False, with why in the log, when the file cannot be read.
    bool load(engine::Engine& engine, const std::string& path);
    /// A new copy as a child of `under`; nullptr, with why in the log, when none could be made.
    itemMoreGame* copy(engine::Engine& engine, engine::Transform& under) const;

private:
    std::optional<engine::ScreenLayout> layout_;
};

/// A list's content rectangle: `content` as set, else the content of the scroll view on `view`
/// (which a layout file cannot name, as the scroll view makes it).
engine::Ref<engine::RectTransform> listContent(engine::RectTransform& view, const engine::Ref<engine::RectTransform>& content);

} // namespace game
