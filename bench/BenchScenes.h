#pragma once

namespace engine {
class Engine;
}

namespace bench {

/// Registers "bench-busy": 40 sprites that move every frame under a canvas of 60 widgets
/// (buttons, images, labels, sliders, text fields and a list in a scroll view).
void registerBusyScene(engine::Engine& engine);

} // namespace bench
