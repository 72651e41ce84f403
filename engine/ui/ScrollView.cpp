/*
 * Keeps a content rectangle in place against a view rectangle as it is scrolled. Drag and wheel
 * input both become a delta for scrollBy, which drops the axes that do not scroll, moves the
 * content and ends in clamp. The clamp measures the content in the view's space and applies
 * whatever correction scrollCorrection returns; lateUpdate repeats it, so content resized or moved
 * by other code is also brought back.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

float axisCorrection(float viewLo, float viewHi, float lo, float hi, float pivot) {
    const float viewSize = viewHi - viewLo;
    const float size = hi - lo;
    // Content that fits is placed by pivot whatever its present position: a view 0..100 with
    // content 0..40 and pivot 1 gives 60, so it ends at 60..100.
    if (size <= viewSize) return viewLo + (viewSize - size) * pivot - lo;
    // Larger content moves only to close a gap: against a view 0..100, content 10..210 gives -10
    // and content -150..50 gives 50.
    if (lo > viewLo) return viewLo - lo;
    if (hi < viewHi) return viewHi - hi;
    return 0.0f;
}

} // namespace

glm::vec2 scrollCorrection(const UiRect& view, const UiRect& content, glm::vec2 contentPivot, bool horizontal,
                           bool vertical) {
    glm::vec2 d{0.0f};
    if (horizontal) d.x = axisCorrection(view.min.x, view.max.x, content.min.x, content.max.x, contentPivot.x);
    if (vertical) d.y = axisCorrection(view.min.y, view.max.y, content.min.y, content.max.y, contentPivot.y);
    return d;
}

void ScrollView::scrollBy(glm::vec2 delta) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    // The content's parent is taken to be unscaled relative to the view.
    Transform& t = c->transform();
    t.setLocalPosition(t.localPosition() + glm::vec3(delta, 0.0f));
    clamp();
}

void ScrollView::clamp() {
    RectTransform* c = content.get();
    if (!c) return;
    const auto bounds = engine().ui().boundsIn(c->gameObject(), gameObject());
    auto* own = gameObject().getComponent<RectTransform>();
    if (!bounds || !own) return;
    const glm::vec2 d = scrollCorrection(own->rect(), *bounds, c->pivot(), horizontal, vertical);
    if (d != glm::vec2(0.0f)) {
        Transform& t = c->transform();
        t.setLocalPosition(t.localPosition() + glm::vec3(d, 0.0f));
    }
}

void ScrollView::lateUpdate() { clamp(); }

void ScrollView::onDrag(const PointerEventData& event) {
    const auto now = engine().ui().screenToLocal(gameObject(), event.position);
    // Both points go through the view's space, so the difference is in the units scrollBy expects,
    // not in screen units.
    const auto before = engine().ui().screenToLocal(gameObject(), event.position - event.delta);
    if (now && before) scrollBy(*now - *before);
}

void ScrollView::onScroll(glm::vec2 notches) {
    // Wheel up shows what is above: the content moves down. A sideways-only list takes the wheel sideways.
    glm::vec2 d{-notches.x * wheelStep, -notches.y * wheelStep};
    if (!vertical && horizontal && notches.x == 0.0f) d = {notches.y * wheelStep, 0.0f};
    scrollBy(d);
}

} // namespace engine
