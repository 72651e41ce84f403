#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A polyline of some width through world points (beams, ropes), drawn as a strip of quads with
/// mitred corners. Hide it by disabling the component.
///
/// With a glow (`glowWidth` > 0) it first draws a wider soft band under the line, `glowColor` along
/// the middle fading to transparent at its edges: a beam of light with its halo, in one renderer,
/// so the halo always sits right under its own line.
class LineRenderer : public Renderer {
public:
    /// true: positions are world points; false: points local to the object's transform.
    bool useWorldSpace = true;
    /// Width in world units at the first and the last point, varying linearly between.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    glm::vec4 startColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// The soft band's whole width in world units (0: no glow) and its colour along the middle.
    float glowWidth = 0.0f;
    glm::vec4 glowColor{1.0f, 1.0f, 1.0f, 0.4f};

    /// Sets the number of points; new points start at the origin.
    void setPositionCount(int count);
    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Out-of-range indices are ignored.
    void setPosition(int index, glm::vec3 position);
    glm::vec3 position(int index) const;
    void setPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    const std::vector<glm::vec3>& positions() const { return positions_; }
    void setWidth(float width) { startWidth = endWidth = width; }
    void setColor(glm::vec4 color) { startColor = endColor = color; }

    void draw(RenderContext& context) override;

private:
    std::vector<glm::vec3> positions_;
};

/// The outline of a polyline: for each kept point, its left and right edge points (2 per point,
/// in order). `widths` holds one width per point. Repeated points are dropped; corners are mitred,
/// with the miter length capped so that sharp turns do not spike.
std::vector<glm::vec2> lineOutline(const std::vector<glm::vec2>& points, const std::vector<float>& widths);

/// A soft band over an outline (as lineOutline makes it): three vertices per kept point (left
/// edge, middle, right edge), `color` in the middle and fully transparent at the edges, and the
/// triangles between them.
void glowBand(const std::vector<glm::vec2>& outline, glm::vec4 color, std::vector<ColorVertex>& vertices,
              std::vector<int>& indices);

} // namespace engine
