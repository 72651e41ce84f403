/*
 * Pure layout arithmetic: anchors and a parent rectangle give an element's size and reference
 * point, and 3x3 matrices carry points from one space to another. localRect builds on rectSize,
 * and the two anchored/local conversions are inverses because both go through anchorReference.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine {

glm::vec2 rectSize(const Anchoring& a, glm::vec2 parentSize) {
    return (a.anchorMax - a.anchorMin) * parentSize + a.sizeDelta;
}

UiRect localRect(const Anchoring& a, glm::vec2 parentSize) {
    const glm::vec2 size = rectSize(a, parentSize);
    // A 200 by 100 element with pivot (0, 1) spans (0, -100) to (200, 0).
    return {-a.pivot * size, (glm::vec2(1.0f) - a.pivot) * size};
}

glm::vec2 anchorReference(const Anchoring& a, const UiRect& parentRect) {
    const glm::vec2 lo = parentRect.min + a.anchorMin * parentRect.size();
    const glm::vec2 hi = parentRect.min + a.anchorMax * parentRect.size();
    return glm::mix(lo, hi, a.pivot);
}

glm::vec2 localFromAnchored(const Anchoring& a, const UiRect& parentRect, glm::vec2 anchoredPosition) {
    return anchorReference(a, parentRect) + anchoredPosition;
}

glm::vec2 anchoredFromLocal(const Anchoring& a, const UiRect& parentRect, glm::vec2 localPosition) {
    return localPosition - anchorReference(a, parentRect);
}

float canvasScaleFactor(glm::vec2 screen, glm::vec2 reference, float match) {
    // Keeps zero and negative ratios away from log2.
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float t = std::clamp(match, 0.0f, 1.0f);
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    // Averaging logarithms makes the mix geometric: ratios 2 and 1 with match 0.5 give 2^0.5,
    // about 1.41, not 1.5.
    return std::exp2(logW + (logH - logW) * t);
}

glm::mat3 affine(glm::vec2 translation, float radians, glm::vec2 scale) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Columns: x axis, y axis, translation.
    return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0.0f), glm::vec3(-s * scale.y, c * scale.y, 0.0f),
                     glm::vec3(translation, 1.0f));
}

glm::vec2 apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }

UiRect mappedBounds(const glm::mat3& m, const UiRect& r) {
    // All four corners are needed, since under rotation a different one can be the extreme on each
    // side.
    const glm::vec2 a = apply(m, r.min);
    const glm::vec2 b = apply(m, {r.max.x, r.min.y});
    const glm::vec2 c = apply(m, r.max);
    const glm::vec2 d = apply(m, {r.min.x, r.max.y});
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

} // namespace engine
