/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * input is turned into a fraction of the area's length, then passes through setNormalizedValue to
 * setValue, the one place that clamps, stores, redraws and notifies. The visuals go the other way,
 * from value to fraction to anchors.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float clampSliderValue(float value, float min, float max, bool whole) {
    if (!std::isfinite(value)) value = min;
    if (whole) {
        value = std::round(value);
        // The bounds shrink to whole numbers inside the range, so rounding cannot leave it: 3.6 in
        // 0.5..3.7 rounds to 4, then clamps to 3.
        min = std::ceil(min);
        max = std::floor(max);
    }
    return std::max(std::min(value, max), min);
}

void Slider::setRange(float min, float max) {
    if (min > max) std::swap(min, max);
    min_ = min;
    max_ = max;
    setValue(value_);
}

void Slider::setValue(float v) {
    const float next = clampSliderValue(v, min_, max_, wholeNumbers);
    const bool changed = next != value_;
    value_ = next;
    // Runs even when the value is unchanged, because setRange can alter the fraction while the
    // value stays the same.
    updateVisuals();
    if (!changed) return;
    // A listener may add another through onValueChanged, which could reallocate the vector during
    // the loop.
    const auto copy = listeners_;
    for (const auto& l : copy) {
        if (l) l(value_);
    }
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::start() { updateVisuals(); }

void Slider::onPointerDown(const PointerEventData& event) {
    Selectable::onPointerDown(event);
    if (interactable) setFromPointer(event.position);
}

void Slider::onDrag(const PointerEventData& event) {
    if (interactable) setFromPointer(event.position);
}

void Slider::setFromPointer(glm::vec2 screen) {
    // The area the handle travels over: the parent of the handle or fill, else the slider itself.
    const GameObject* area = &gameObject();
    for (RectTransform* part : {handleRect.get(), fillRect.get()}) {
        if (part && part->transform().parent()) {
            area = &part->transform().parent()->gameObject();
            break;
        }
    }
    const auto* areaRect = area->getComponent<RectTransform>();
    const auto local = engine().ui().screenToLocal(*area, screen);
    if (!areaRect || !local) return;
    const UiRect r = areaRect->rect();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float span = horizontal ? r.size().x : r.size().y;
    if (span <= 0.0f) return;
    float t = horizontal ? (local->x - r.min.x) / span : (local->y - r.min.y) / span;
    // The fraction is measured from the low edge, so reversed directions flip it: 50 along a span
    // of 200 is 0.25, or 0.75 for RightToLeft.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
    setNormalizedValue(t);
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 lo{0.0f}, hi{1.0f};
        if (reversed) {
            // The fill grows from the high edge: at t = 0.25 it covers 0.75 to 1.
            lo[axis] = 1.0f - t;
        } else {
            hi[axis] = t;
        }
        fill->setAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 lo{0.0f}, hi{1.0f};
        // Equal anchors on the sliding axis pin the handle to a point, while the other axis spans
        // the whole area.
        lo[axis] = hi[axis] = reversed ? 1.0f - t : t;
        handle->setAnchors(lo, hi);
    }
}

} // namespace engine
