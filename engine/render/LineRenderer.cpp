/*
 * Turns a polyline into coloured triangles in output pixels. draw() converts points and widths to
 * pixels first, then lineOutline() finds two edge points for each point it keeps, and these are
 * joined into a strip. A glow goes through the same outline step with its own width and is put
 * into the same vertex and index lists by glowBand(). One drawTriangles() call hands both to the
 * painter.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {
glm::vec2 leftNormal(glm::vec2 d) { return {-d.y, d.x}; }
constexpr float kMinMiterCos = 0.35f; // beyond ~70 degrees of turn the corner is cut short
} // namespace

std::vector<glm::vec2> lineOutline(const std::vector<glm::vec2>& points, const std::vector<float>& widths) {
    std::vector<glm::vec2> kept;
    std::vector<float> keptWidths;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A point on top of the last kept one would give a zero-length direction, which cannot be
        // normalised. Its width is dropped with it, so kept and keptWidths stay in step.
        if (!kept.empty() && glm::distance(kept.back(), points[i]) < 1e-6f) continue;
        kept.push_back(points[i]);
        // When there are fewer widths than points, the last width serves the remaining points;
        // with none at all the line has zero width.
        keptWidths.push_back(i < widths.size() ? widths[i] : (widths.empty() ? 0.0f : widths.back()));
    }
    std::vector<glm::vec2> out;
    if (kept.size() < 2) return out;
    out.reserve(kept.size() * 2);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const float half = keptWidths[i] * 0.5f;
        glm::vec2 offset;
        if (i == 0) {
            offset = leftNormal(glm::normalize(kept[1] - kept[0])) * half;
        } else if (i + 1 == kept.size()) {
            offset = leftNormal(glm::normalize(kept[i] - kept[i - 1])) * half;
        } else {
            const glm::vec2 inN = leftNormal(glm::normalize(kept[i] - kept[i - 1]));
            const glm::vec2 outN = leftNormal(glm::normalize(kept[i + 1] - kept[i]));
            glm::vec2 miter = inN + outN;
            if (glm::length(miter) < 1e-6f) miter = inN; // the line doubles back on itself
            miter = glm::normalize(miter);
            // The dot product is the cosine of half the turn, and dividing by it keeps both
            // segments at full width. A right-angle turn gives 0.707, so a half width of 2 becomes
            // an offset of 2.83. The floor of 0.35 limits the offset to about 2.86 half widths.
            offset = miter * (half / std::max(glm::dot(miter, inN), kMinMiterCos));
        }
        out.push_back(kept[i] + offset);
        out.push_back(kept[i] - offset);
    }
    return out;
}

// Appends to both lists rather than replacing them, and counts its indices from the vertices
// already there. An outline of fewer than two points adds nothing.
void glowBand(const std::vector<glm::vec2>& outline, glm::vec4 color, std::vector<ColorVertex>& vertices,
              std::vector<int>& indices) {
    const std::size_t kept = outline.size() / 2;
    if (kept < 2) return;
    // The edges keep the colour's red, green and blue and lose just the alpha, so the fade does
    // not drift towards another colour.
    const glm::vec4 clear{color.r, color.g, color.b, 0.0f};
    const int base = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i < kept; ++i) {
        const glm::vec2 left = outline[2 * i];
        const glm::vec2 right = outline[2 * i + 1];
        vertices.push_back({left, clear});
        vertices.push_back({(left + right) * 0.5f, color});
        vertices.push_back({right, clear});
    }
    for (std::size_t i = 0; i + 1 < kept; ++i) {
        const int a = base + static_cast<int>(3 * i); // left, middle, right of this point; +3 the next
        // Four triangles per segment, two on each side of the middle line. With base 0 the second
        // segment has a = 3 and uses vertices 3 to 8.
        indices.insert(indices.end(), {a, a + 1, a + 3, a + 1, a + 4, a + 3, a + 1, a + 2, a + 4, a + 2, a + 5, a + 4});
    }
}

void LineRenderer::setPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::setPosition(int index, glm::vec3 position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

// An index out of range reads as the origin.
glm::vec3 LineRenderer::position(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : glm::vec3(0.0f);
}

void LineRenderer::draw(RenderContext& context) {
    if (positions_.size() < 2) return;
    const std::size_t n = positions_.size();
    std::vector<glm::vec2> points(n);
    std::vector<float> widths(n);
    const glm::mat4& toWorld = transform().localToWorld();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3 p = useWorldSpace ? positions_[i] : glm::vec3(toWorld * glm::vec4(positions_[i], 1.0f));
        // The early return for fewer than two points keeps n - 1 from being zero. The fraction
        // follows the point's index, not the distance along the line: three points get 0, 0.5 and
        // 1 however they are spaced.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        points[i] = context.toOutput(p);
        widths[i] = (startWidth + (endWidth - startWidth) * t) * context.pixelsPerUnit();
    }
    std::vector<ColorVertex> vertices;
    std::vector<int> indices;
    if (glowWidth > 0.0f && glowColor.a > 0.0f) {
        const std::vector<float> glowWidths(n, glowWidth * context.pixelsPerUnit());
        glowBand(lineOutline(points, glowWidths), glowColor, vertices, indices);
    }
    const std::vector<glm::vec2> outline = lineOutline(points, widths);
    const std::size_t kept = outline.size() / 2;
    // Taken after the glow has added its vertices, so that the line's indices skip past them.
    const int base = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i < kept; ++i) {
        // Colours are spread over the points that lineOutline() kept, which can be fewer than n,
        // whereas widths were spread over the original points.
        const float t = kept > 1 ? static_cast<float>(i) / static_cast<float>(kept - 1) : 0.0f;
        const glm::vec4 c = startColor + (endColor - startColor) * t;
        vertices.push_back({outline[2 * i], c});
        vertices.push_back({outline[2 * i + 1], c});
    }
    for (std::size_t i = 0; i + 1 < kept; ++i) {
        const int a = base + static_cast<int>(2 * i);
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    // The halo and the line in one call: the band's triangles come first, so they lie under it.
    context.painter().drawTriangles(vertices, indices);
}

} // namespace engine
