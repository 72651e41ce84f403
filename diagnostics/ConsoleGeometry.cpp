/*
 * Pure layout arithmetic for the log console: the starting rectangles, the growth of the content
 * area and the range of lines to draw.
 */
#include "diagnostics/ConsoleGeometry.h"

#include <algorithm>
#include <cmath>

namespace game {

ConsoleGeometry consoleGeometry(int width, int height) {
    ConsoleGeometry g;
    g.position = {static_cast<float>(width / 2), static_cast<float>(height / 2), static_cast<float>(width - 10),
                  static_cast<float>(height / 2)};
    g.closeButton = {0.0f, 0.0f, g.position.width / 10.0f, g.position.height / 10.0f};
    g.scrollView = {0.0f, g.position.height / 10.0f, g.position.width, g.position.height * 0.9f};
    g.rectView = {0.0f, 0.0f, g.scrollView.width, g.scrollView.height};
    return g;
}

engine::GuiRect grownToFit(engine::GuiRect content, float width, float height) {
    if (width > content.width) content.width = width;
    if (height >= content.height) content.height = height;
    return content;
}

LineRange visibleLines(float scrollY, float viewHeight, float lineHeight, long lines) {
    if (lineHeight <= 0.0f) return {};
    const long first = std::clamp(static_cast<long>(std::floor(scrollY / lineHeight)), 0L, lines);
    const long last = std::clamp(static_cast<long>(std::ceil((scrollY + viewHeight) / lineHeight)), first, lines);
    return {first, last};
}

} // namespace game
