/*
 * Gives beam lines their look and feeds them their points. An owner's line is first taken with
 * takeBeamLine, which styles it and makes room for enough points; showBeamPoints then copies a
 * trace's points into it and leaves the point count unchanged.
 */
#include "mechanisms/BeamStyle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/scenes/Fields.h"

namespace game {

namespace {

// The art's palette (docs/art.md): ice white over ice cyan, fire core over fire orange.
constexpr glm::vec4 kColdCore{0.93f, 0.98f, 1.0f, 1.0f};
constexpr glm::vec4 kColdGlow{0.34f, 0.78f, 0.96f, 0.55f};
constexpr glm::vec4 kWarmCore{1.0f, 0.96f, 0.76f, 1.0f};
constexpr glm::vec4 kWarmGlow{0.97f, 0.42f, 0.13f, 0.55f};

// Alpha alone marks a colour as unset: an opaque black is kept, while a red at alpha 0 gives way
// to the fallback. A level therefore cannot ask for a fully transparent core or glow through these
// fields.
glm::vec4 orDefault(glm::vec4 chosen, glm::vec4 fallback) { return chosen.a > 0.0f ? chosen : fallback; }

} // namespace

void BeamStyle::describe(engine::Fields<BeamStyle>& f) {
    f.field("width", &BeamStyle::width)
        .field("glowWidth", &BeamStyle::glowWidth)
        .field("coreColor", &BeamStyle::coreColor)
        .field("glowColor", &BeamStyle::glowColor)
        .field("order", &BeamStyle::order);
}

void BeamStyle::apply(engine::LineRenderer& line, bool cold) const {
    line.setWidth(width);
    line.setColor(orDefault(coreColor, cold ? kColdCore : kWarmCore));
    line.glowWidth = glowWidth;
    line.glowColor = orDefault(glowColor, cold ? kColdGlow : kWarmGlow);
    line.sortingOrder = order;
}

engine::LineRenderer* takeBeamLine(engine::GameObject& owner, bool cold, int minPoints) {
    auto* line = owner.getComponent<engine::LineRenderer>();
    if (!line) return nullptr;
    if (const auto* style = owner.getComponent<BeamStyle>()) {
        style->apply(*line, cold);
    } else {
        BeamStyle().apply(*line, cold);
    }
    if (line->positionCount() < minPoints) line->setPositionCount(minPoints);
    return line;
}

void showBeamPoints(engine::LineRenderer& line, std::span<const glm::vec3> points) {
    // The smaller count wins: five points on a two-point line write the first two, and two points
    // on a five-point line leave the last three as they were.
    const int n = std::min(line.positionCount(), static_cast<int>(points.size()));
    for (int i = 0; i < n; ++i) line.setPosition(i, points[static_cast<std::size_t>(i)]);
}

} // namespace game
