/*
 * Draws one quad for an element, in a plain colour when no picture is set and otherwise with a
 * texture fetched for the on-screen size of the rectangle.
 */
#include "engine/ui/Image.h"

#include <glm/common.hpp>

#include "engine/ui/UiDrawContext.h"

namespace engine {

void Image::drawUi(const UiDrawContext& context) {
    const glm::vec4 c = drawColor();
    if (c.a <= 0.0f) return;
    const std::string& shown = override_.empty() ? sprite_ : override_;
    if (shown.empty()) {
        context.painter.drawQuad({}, context.quad(context.rect), c);
        return;
    }
    const float ppu = context.pixelsPerUnit();
    const TextureView texture = context.painter.textures().get(shown, glm::abs(context.rect.size()) * ppu, colorBytes(c));
    if (!texture) return;
    UiRect r = context.rect;
    if (preserveAspect && texture.size.x > 0 && texture.size.y > 0) {
        const glm::vec2 size = r.size();
        const float aspect = static_cast<float>(texture.size.x) / static_cast<float>(texture.size.y);
        // A rectangle wider in proportion than the picture is limited by its height, otherwise by
        // its width: a 100x100 picture in a 200x50 rectangle is drawn 50x50, centred.
        const glm::vec2 fitted = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y)
                                                          : glm::vec2(size.x, size.x / aspect);
        r = {r.center() - fitted * 0.5f, r.center() + fitted * 0.5f};
    }
    context.painter.drawQuad(texture, context.quad(r), c);
}

} // namespace engine
