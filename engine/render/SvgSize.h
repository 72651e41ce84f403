#pragma once

// Engine-internal: an SVG document's size, read from its text.

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

/// The pixel size SDL_image gives an SVG drawn at its own size, read from the root element's
/// `width` and `height` (plain numbers or px), or from its `viewBox` where they are missing,
/// rounded up as the rasteriser rounds. Empty when the text does not settle it (other units,
/// percentages, no size at all, no root element): the caller then rasterises to find out.
std::optional<glm::ivec2> svgDocumentSize(std::string_view text);

} // namespace engine
