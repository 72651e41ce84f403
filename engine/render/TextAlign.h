#pragma once

namespace engine {

/// Where text lines sit across the width of their box.
enum class TextAlign { Left, Center, Right };

} // namespace engine
