#pragma once

#include <span>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class LineRenderer;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// How a beam's line looks, as level data: a bright core over a soft glow in the beam's colour,
/// cold blue for a freezing beam and warm orange-red for the others. A colour left at alpha 0
/// takes the beam's own; the emitter applies the style to its line at start.
class BeamStyle : public engine::Component {
public:
    float width = 0.09f;      ///< the core, world units
    float glowWidth = 0.45f;  ///< the halo's whole width
    glm::vec4 coreColor{0.0f};
    glm::vec4 glowColor{0.0f};
    int order = 40;           ///< over the level's pieces, boxes and characters

    static void describe(engine::Fields<BeamStyle>& f);

    void apply(engine::LineRenderer& line, bool cold) const;
};

/// The beam line on `owner`, styled by the owner's BeamStyle (or the default look) for a cold or a
/// warm beam, with at least `minPoints` points; nullptr when the owner has no line.
engine::LineRenderer* takeBeamLine(engine::GameObject& owner, bool cold, int minPoints);

/// Writes the points into the line (as many as it has).
void showBeamPoints(engine::LineRenderer& line, std::span<const glm::vec3> points);

} // namespace game
