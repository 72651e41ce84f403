#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned rectangle in some 2D space (canvas units or pixels).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    /// Grown by `padding` on every side (shrunk when negative).
    UiRect padded(float padding) const { return {min - glm::vec2(padding), max + glm::vec2(padding)}; }
};

/// Anchored-rectangle layout, in canvas units with y up. A child's anchors are fractions of its
/// parent's rectangle; its size is the anchored span plus `sizeDelta`; its pivot (a fraction of
/// its own rectangle) sits at its local position, which is relative to the parent's pivot.
struct Anchoring {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
};

/// The rectangle's size inside a parent rectangle of `parentSize`.
glm::vec2 rectSize(const Anchoring& a, glm::vec2 parentSize);
/// The rectangle in its own space (origin at the pivot).
UiRect localRect(const Anchoring& a, glm::vec2 parentSize);
/// The point, in the parent's space, from which the anchored position is measured.
glm::vec2 anchorReference(const Anchoring& a, const UiRect& parentRect);
glm::vec2 localFromAnchored(const Anchoring& a, const UiRect& parentRect, glm::vec2 anchoredPosition);
glm::vec2 anchoredFromLocal(const Anchoring& a, const UiRect& parentRect, glm::vec2 localPosition);

/// Logical pixels per canvas unit for a canvas laid out
/// for `reference` on a screen of `screen`, weighing the width (match 0) against the height
/// (match 1) geometrically.
float canvasScaleFactor(glm::vec2 screen, glm::vec2 reference, float match);

/// 2D affine maps as 3x3 matrices.
glm::mat3 affine(glm::vec2 translation, float radians, glm::vec2 scale);
glm::vec2 apply(const glm::mat3& m, glm::vec2 p);
/// The axis-aligned bounds of `rect` mapped through `m`.
UiRect mappedBounds(const glm::mat3& m, const UiRect& rect);

} // namespace engine
