#pragma once

#include <string>

#include "engine/render/TextAlign.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiLayout.h"

namespace engine {

/// An interface label: UTF-8 text in the bundled font, placed in the element's rectangle.
/// Rendered for the real output pixels, so it is sharp at any window size. Labels do not take
/// pointer hits unless `raycastTarget` is set.
class Text : public Graphic {
public:
    enum class VerticalAlign { Top, Middle, Bottom };

    Text() { raycastTarget = false; }

    std::string text;
    /// Canvas units (the height of a line, roughly).
    float fontSize = 28.0f;
    TextAlign alignment = TextAlign::Left;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    /// Break lines to the rectangle's width; line breaks in the text always break.
    bool wrap = true;

    void drawUi(const UiDrawContext& context) override;
};

/// Where a text block of `block` size goes inside `box` (both in the same space, y up).
UiRect placeText(const UiRect& box, glm::vec2 block, TextAlign horizontal, Text::VerticalAlign vertical);

} // namespace engine
