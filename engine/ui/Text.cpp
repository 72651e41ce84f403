/*
 * Draws a string as one textured quad. The font size and wrap width are converted from canvas
 * units to pixels to obtain the texture, whose size is converted back to units so that placeText
 * can align the block in the element's rectangle.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/ui/UiDrawContext.h"

namespace engine {

UiRect placeText(const UiRect& box, glm::vec2 block, TextAlign horizontal, Text::VerticalAlign vertical) {
    glm::vec2 min;
    switch (horizontal) {
    case TextAlign::Left: min.x = box.min.x; break;
    case TextAlign::Center: min.x = box.center().x - block.x * 0.5f; break;
    case TextAlign::Right: min.x = box.max.x - block.x; break;
    }
    switch (vertical) {
    // The y axis points up here, so the top is max.y. A block larger than the box overflows away
    // from the aligned edge.
    case Text::VerticalAlign::Top: min.y = box.max.y - block.y; break;
    case Text::VerticalAlign::Middle: min.y = box.center().y - block.y * 0.5f; break;
    case Text::VerticalAlign::Bottom: min.y = box.min.y; break;
    }
    return {min, min + block};
}

void Text::drawUi(const UiDrawContext& context) {
    const glm::vec4 c = drawColor();
    if (text.empty() || c.a <= 0.0f) return;
    const float ppu = context.pixelsPerUnit();
    if (ppu <= 0.0f) return;
    const int pixels = static_cast<int>(std::lround(fontSize * ppu));
    const int wrapWidth = wrap ? static_cast<int>(std::floor(context.rect.size().x * ppu)) : 0;
    const TextureView texture = context.painter.texts().get(text, pixels, wrapWidth, alignment, colorBytes(c));
    if (!texture) return;
    // At 1.5 pixels per unit, a texture 90 pixels wide takes 60 units.
    const glm::vec2 block = glm::vec2(texture.size) / ppu;
    Quad quad = context.quad(placeText(context.rect, block, alignment, verticalAlignment));
    // Whole pixels: a glyph image copied 1:1 stays as sharp as it was rendered.
    const glm::vec2 snap = glm::round(quad.position[3]) - quad.position[3];
    // One shared offset moves all the corners, so the quad keeps its size.
    for (glm::vec2& p : quad.position) p += snap;
    context.painter.drawQuad(texture, quad, c);
}

} // namespace engine
