#pragma once

#include <ostream>

#include "engine/gui/Gui.h"

namespace engine {

/// GoogleTest prints GUI rectangles as (x, y, width x height).
inline void PrintTo(const GuiRect& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}

} // namespace engine
