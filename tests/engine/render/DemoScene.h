#pragma once

namespace engine {
class Engine;
}

namespace testing_support {

/// Registers "render-demo": a small world (ground, both characters, water and fire pools, a
/// scrolling chain, a beam off a mirror, diamonds, a missing sprite) under a canvas that holds one
/// of every widget kind. Its art is handed to the engine as images, so it needs no asset files.
void registerRenderDemo(engine::Engine& engine);

} // namespace testing_support
