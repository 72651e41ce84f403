#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/RectTransform.h"
#include "services/promo/TileTemplate.h"

namespace game {

// What the two list panels (Type1Control, Type2Control) share: the fields a layout sets on them,
// under the same names, and the set-up of the scroll view their tiles go in.

template <class List>
void describeTileList(engine::Fields<List>& f) {
    f.field("SizeScrollView", &List::SizeScrollView)
        .field("_rect", &List::_rect)
        .required()
        .field("_rectContent", &List::_rectContent)
        .field("sizeObj", &List::sizeObj)
        .field("distanceObj", &List::distanceObj)
        .data("ObjProfile", &List::ObjProfile)
        .field("ObjMore", &List::ObjMore);
}

/// The list's content at start, `_rectContent` resolved and the scroll view sized from
/// `SizeScrollView` (unless that is (0, 0)); nullptr, the missing content logged, when there is
/// nothing to put tiles in.
template <class List>
engine::RectTransform* startTileList(List& list) {
    engine::RectTransform* view = list._rect.get();
    if (!view) return nullptr;
    list._rectContent = listContent(*view, list._rectContent);
    engine::RectTransform* content = list._rectContent.get();
    if (!content) {
        list.engine().log().error("more games: the list on " + list.gameObject().name() +
                                  " has no content to put tiles in");
        return nullptr;
    }
    if (list.SizeScrollView != glm::vec2(0.0f)) view->setSizeDelta(list.SizeScrollView);
    return content;
}

} // namespace game
