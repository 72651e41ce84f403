#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// A value between minValue and maxValue, shown by a fill rectangle (stretched from the start
/// edge to the value) and a handle (anchored at the value), both children the slider moves.
/// Pressing or dragging sets the value from the pointer's place along the handle's (else the
/// fill's, else the slider's own) parent area, when interactable.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    /// Rounds values to whole numbers.
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// Sets the range (swapped when given backwards) and clamps the value into it.
    void setRange(float min, float max);
    float value() const { return value_; }
    /// Clamped into the range; listeners hear a change.
    void setValue(float v);
    /// 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void setNormalizedValue(float t);
    void onValueChanged(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

    void start() override;
    void onPointerDown(const PointerEventData& event) override;
    bool handlesDrag() const override { return true; }
    void onDrag(const PointerEventData& event) override;

private:
    void setFromPointer(glm::vec2 screen);
    void updateVisuals();

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    std::vector<std::function<void(float)>> listeners_;
};

/// `value` clamped into [min, max] (and rounded when `whole`); min wins over a smaller max.
float clampSliderValue(float value, float min, float max, bool whole);

} // namespace engine
