#pragma once

#include "engine/gui/Gui.h"

namespace game {

/// Where the log console starts on a screen of `width` x `height` logical pixels: its top-left
/// corner at the screen's centre, as wide as the screen less 10 pixels and half as high (so it
/// reaches past the right edge until the player drags it into view); the "X" button a tenth of
/// the window in each direction at its top-left corner; the scroll area below it over the rest.
struct ConsoleGeometry {
    engine::GuiRect position;    ///< the window, screen pixels
    engine::GuiRect closeButton; ///< window coordinates
    engine::GuiRect scrollView;  ///< window coordinates
    engine::GuiRect rectView;    ///< the scrolled content, as large as the scroll area at first
};
ConsoleGeometry consoleGeometry(int width, int height);

/// The content area grown to hold text of `width` x `height`: wider only when the text is wider,
/// taller when the text is at least as tall. It never shrinks.
engine::GuiRect grownToFit(engine::GuiRect content, float width, float height);

/// The lines [first, last) of a text of `lines` lines, each `lineHeight` high, that a scroll area
/// `viewHeight` high shows when scrolled `scrollY` down.
struct LineRange {
    long first = 0;
    long last = 0;
    bool operator==(const LineRange&) const = default;
};
LineRange visibleLines(float scrollY, float viewHeight, float lineHeight, long lines);

} // namespace game
