#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/ext/vector_int2.hpp>

namespace engine {

/// How the fixed logical screen sits inside the renderer's output: scaled uniformly to fit and
/// centred, with bars on the two sides that do not fit. Output positions are in the renderer's
/// pixels (which may outnumber the window's points on a high-density display).
struct Letterbox {
    glm::vec2 logicalSize{1280.0f, 720.0f};
    float scale = 1.0f;          ///< output pixels per logical pixel
    glm::vec2 offset{0.0f};      ///< output position of the logical origin (top left)

    glm::vec2 toOutput(glm::vec2 logical) const { return offset + logical * scale; }
    glm::vec2 toLogical(glm::vec2 output) const { return (output - offset) / scale; }
    /// Whether a logical position lies on the logical screen rather than in a bar.
    bool contains(glm::vec2 logical) const {
        return logical.x >= 0.0f && logical.y >= 0.0f && logical.x < logicalSize.x && logical.y < logicalSize.y;
    }
};

/// The logical screen for an output of another shape than the design: the design size widened
/// (a wider output) or heightened (a taller one) to the output's shape, so that it fills the
/// output with no bars and everything the design shows still fits. Whole pixels; the design size
/// itself for a degenerate output.
glm::ivec2 expandToOutput(glm::ivec2 designSize, glm::ivec2 outputSize);

/// The letterbox for an output of `outputSize` pixels showing a logical screen of `logicalSize`.
/// A degenerate output (zero or negative) yields scale 1 at the origin.
Letterbox fitLetterbox(glm::vec2 outputSize, glm::vec2 logicalSize);

/// A window position (points, as mouse events carry them) in logical pixels.
glm::vec2 windowToLogical(glm::vec2 windowPoint, glm::vec2 windowSize, glm::vec2 outputSize, const Letterbox& box);

/// A touch position, normalised to the window (0..1 on both axes), in logical pixels; empty when
/// the finger is in a letterbox bar (a touch there belongs to no control).
std::optional<glm::vec2> touchToLogical(glm::vec2 normalized, glm::vec2 outputSize, const Letterbox& box);

} // namespace engine
