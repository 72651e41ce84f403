#pragma once

#include <optional>
#include <string>

namespace engine {
class Engine;
}
namespace platform {
class Download;
}

namespace game {

/// The largest icon taken from a download, in pixels each way.
inline constexpr int kMaxIconSide = 1024;

/// A finished icon download as an image key that sprites and interface images can show. Nothing,
/// with why in the log, when the download failed or its bytes are no PNG or JPEG of at most
/// kMaxIconSide pixels each way, or SVG, that decodes: the caller then keeps the picture it had.
std::optional<std::string> iconFrom(engine::Engine& engine, const platform::Download& download);

} // namespace game
