/*
 * Works out how a logical screen maps to output pixels, as pure functions without state.
 * expandToOutput() picks the logical size, fitLetterbox() turns a size into a scale and offset,
 * and the two pointer functions run that mapping backwards.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::ivec2 expandToOutput(glm::ivec2 designSize, glm::ivec2 outputSize) {
    if (outputSize.x <= 0 || outputSize.y <= 0 || designSize.x <= 0 || designSize.y <= 0) return designSize;
    const double output = static_cast<double>(outputSize.x) / outputSize.y;
    const double design = static_cast<double>(designSize.x) / designSize.y;
    if (output >= design) {
        // A 1280 x 720 design on a 2560 x 1080 output gives 720 x 2.370 = 1706.7, so 1707 x 720.
        // The maximum keeps rounding from going below the design.
        return {std::max(designSize.x, static_cast<int>(std::lround(designSize.y * output))), designSize.y};
    }
    return {designSize.x, std::max(designSize.y, static_cast<int>(std::lround(designSize.x / output)))};
}

Letterbox fitLetterbox(glm::vec2 outputSize, glm::vec2 logicalSize) {
    Letterbox box;
    box.logicalSize = logicalSize;
    if (outputSize.x <= 0.0f || outputSize.y <= 0.0f || logicalSize.x <= 0.0f || logicalSize.y <= 0.0f) return box;
    box.scale = std::min(outputSize.x / logicalSize.x, outputSize.y / logicalSize.y);
    // Half of the spare room goes on each side: 1280 x 720 in 1920 x 1200 has scale 1.5 and offset
    // (0, 60).
    box.offset = (outputSize - logicalSize * box.scale) * 0.5f;
    return box;
}

glm::vec2 windowToLogical(glm::vec2 windowPoint, glm::vec2 windowSize, glm::vec2 outputSize, const Letterbox& box) {
    const glm::vec2 density = (windowSize.x > 0.0f && windowSize.y > 0.0f) ? outputSize / windowSize : glm::vec2(1.0f);
    return box.toLogical(windowPoint * density);
}

std::optional<glm::vec2> touchToLogical(glm::vec2 normalized, glm::vec2 outputSize, const Letterbox& box) {
    const glm::vec2 logical = box.toLogical(normalized * outputSize);
    if (!box.contains(logical)) return std::nullopt;
    return logical;
}

} // namespace engine
