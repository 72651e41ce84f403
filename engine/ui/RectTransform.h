#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiLayout.h"

namespace engine {

/// The rectangle of an interface element, anchored in its parent's rectangle (see Anchoring), in
/// canvas units with y up. The element's position is its transform's local position: where its
/// pivot sits relative to the parent's pivot. Rotation about z and scale of the transform turn
/// and scale the element as drawn and as hit.
///
/// Changing anchors, pivot or size keeps the anchored positions of this element and of its
/// children, so stretched children follow a resized parent.
class RectTransform : public Component {
public:
    RectTransform() = default;
    explicit RectTransform(const Anchoring& a) : a_(a) {}

    const Anchoring& anchoring() const { return a_; }
    glm::vec2 anchorMin() const { return a_.anchorMin; }
    glm::vec2 anchorMax() const { return a_.anchorMax; }
    glm::vec2 pivot() const { return a_.pivot; }
    glm::vec2 sizeDelta() const { return a_.sizeDelta; }
    void setAnchorMin(glm::vec2 v);
    void setAnchorMax(glm::vec2 v);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    void setPivot(glm::vec2 v);
    void setSizeDelta(glm::vec2 v);
    void setAnchoring(const Anchoring& a);

    /// The pivot's offset from the anchor reference point.
    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(glm::vec2 p);
    /// The rectangle in the element's own space (origin at the pivot).
    UiRect rect() const;
    glm::vec2 size() const { return rect().size(); }
    /// Makes the rectangle this size, keeping the anchors (adjusts sizeDelta).
    void setSize(glm::vec2 size);
    /// The parent's rectangle in the parent's space (empty at the origin for a top-level object).
    UiRect parentRect() const;

    /// An element left on the default layer joins the interface layer.
    void awake() override;

private:
    void change(const Anchoring& next);
    void reflowChildren(const UiRect& oldRect, const UiRect& newRect);

    Anchoring a_;
};

} // namespace engine
