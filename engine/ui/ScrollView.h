#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class RectTransform;

/// A clipped window onto a larger content rectangle, moved by dragging and by the mouse wheel.
/// The element's own rectangle is the visible area: descendants are only drawn and hit inside it.
/// The content (a descendant, usually a direct child) is kept covering the area: it cannot be
/// pulled past its edges, and content smaller than the area rests where its pivot puts it.
/// Give the scroll view's object an Image (alpha 0 will do) so that drags on empty space reach it.
class ScrollView : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// Canvas units moved per wheel notch.
    float wheelStep = 60.0f;

    /// Moves the content by `delta` canvas units (of the scroll view's space), then clamps it.
    void scrollBy(glm::vec2 delta);

    void lateUpdate() override;
    bool handlesDrag() const override { return true; }
    void onDrag(const PointerEventData& event) override;
    bool handlesScroll() const override { return true; }
    void onScroll(glm::vec2 notches) override;

private:
    void clamp();
};

/// The move that brings `content` (in the view's space) back to rest against `view`, per axis
/// that scrolls: content larger than the view may not leave a gap at either edge; smaller content
/// is placed inside the view by its pivot (0: low edge, 1: high edge).
glm::vec2 scrollCorrection(const UiRect& view, const UiRect& content, glm::vec2 contentPivot, bool horizontal,
                           bool vertical);

} // namespace engine
