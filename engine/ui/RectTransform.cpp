/*
 * Computes an element's rectangle on demand from its anchoring and its parent's rectangle,
 * climbing the parents each time instead of caching. Only the anchoring and the transform's local
 * position are stored. The setters for anchors, pivot and size therefore go through change(),
 * which moves local positions so that anchored positions stay put, and then does the same for
 * children when the rectangle has changed.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
bool same(const UiRect& a, const UiRect& b) { return a.min == b.min && a.max == b.max; }
} // namespace

void RectTransform::awake() {
    if (gameObject().layer() == layers::kDefault) gameObject().setLayer(layers::kUi);
}

// A parent without a RectTransform counts as no rectangle, like a missing parent; the search does
// not continue upward.
UiRect RectTransform::parentRect() const {
    if (Transform* parent = transform().parent()) {
        if (auto* rt = parent->gameObject().getComponent<RectTransform>()) return rt->rect();
    }
    return {};
}

UiRect RectTransform::rect() const { return localRect(a_, parentRect().size()); }

glm::vec2 RectTransform::anchoredPosition() const {
    return anchoredFromLocal(a_, parentRect(), glm::vec2(transform().localPosition()));
}

void RectTransform::setAnchoredPosition(glm::vec2 p) {
    const glm::vec2 local = localFromAnchored(a_, parentRect(), p);
    transform().setLocalPosition({local, transform().localPosition().z});
}

void RectTransform::setAnchorMin(glm::vec2 v) {
    Anchoring next = a_;
    next.anchorMin = v;
    change(next);
}

void RectTransform::setAnchorMax(glm::vec2 v) {
    Anchoring next = a_;
    next.anchorMax = v;
    change(next);
}

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    Anchoring next = a_;
    next.anchorMin = min;
    next.anchorMax = max;
    change(next);
}

void RectTransform::setPivot(glm::vec2 v) {
    Anchoring next = a_;
    next.pivot = v;
    change(next);
}

void RectTransform::setSizeDelta(glm::vec2 v) {
    Anchoring next = a_;
    next.sizeDelta = v;
    change(next);
}

void RectTransform::setAnchoring(const Anchoring& a) { change(a); }

void RectTransform::setSize(glm::vec2 size) {
    Anchoring next = a_;
    // Solves the size for sizeDelta: with anchors 0 and 1 across an 800 wide parent, a width of
    // 300 needs 300 - 800 = -500.
    next.sizeDelta = size - (a_.anchorMax - a_.anchorMin) * parentRect().size();
    change(next);
}

void RectTransform::change(const Anchoring& next) {
    const UiRect parent = parentRect();
    // Both measurements must be taken before a_ is replaced, as they describe the old anchoring.
    const glm::vec2 anchored = anchoredFromLocal(a_, parent, glm::vec2(transform().localPosition()));
    const UiRect oldRect = localRect(a_, parent.size());
    a_ = next;
    const glm::vec2 local = localFromAnchored(a_, parent, anchored);
    if (local != glm::vec2(transform().localPosition())) {
        transform().setLocalPosition({local, transform().localPosition().z});
    }
    const UiRect newRect = localRect(a_, parent.size());
    if (!same(oldRect, newRect)) reflowChildren(oldRect, newRect);
}

// Each level is handed its parent's old and new rectangle, because parentRect() already gives the
// new one. A child whose own rectangle stays the same ends the descent: nothing below it depends
// on what changed.
void RectTransform::reflowChildren(const UiRect& oldRect, const UiRect& newRect) {
    for (Transform* child : transform().children()) {
        auto* rt = child->gameObject().getComponent<RectTransform>();
        if (!rt) continue;
        const glm::vec2 anchored = anchoredFromLocal(rt->a_, oldRect, glm::vec2(child->localPosition()));
        const glm::vec2 local = localFromAnchored(rt->a_, newRect, anchored);
        if (local != glm::vec2(child->localPosition())) child->setLocalPosition({local, child->localPosition().z});
        const UiRect childOld = localRect(rt->a_, oldRect.size());
        const UiRect childNew = localRect(rt->a_, newRect.size());
        if (!same(childOld, childNew)) rt->reflowChildren(childOld, childNew);
    }
}

} // namespace engine
