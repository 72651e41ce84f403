#pragma once

// Helpers for tests that draw: a headless engine with the software target, solid-colour art,
// and reading back what was drawn.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace testing_support {

/// The font the game ships with.
inline std::filesystem::path bundledFont() { return std::filesystem::path(EMBERFROST_ASSET_DIR) / "fonts/Comfortaa-Bold.ttf"; }

/// A headless engine; `software` gives it the off-screen software target (frames are drawn).
inline std::unique_ptr<engine::Engine> makeEngine(bool software = true) {
    engine::EngineConfig config;
    config.headless = true;
    config.display.software = software;
    config.assetDir = EMBERFROST_ASSET_DIR;
    auto e = std::make_unique<engine::Engine>(config);
    e->log().setEchoToStderr(false);
    return e;
}

/// SVG of a `w` x `h` rectangle filled with `fill` ("#rrggbb").
inline std::vector<unsigned char> solidSvg(const std::string& fill, int w = 64, int h = 64) {
    const std::string s = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
                          std::to_string(h) + "'><rect width='" + std::to_string(w) + "' height='" +
                          std::to_string(h) + "' fill='" + fill + "'/></svg>";
    return {s.begin(), s.end()};
}

/// *p, failing the test loudly when p is null.
template <class T>
T& must(T* p) {
    if (!p) throw std::logic_error("expected an object");
    return *p;
}

struct Rgba {
    int r, g, b, a;
};

/// The pixel at a logical position of the last drawn frame (the software target is 1:1).
inline Rgba pixelAt(engine::Engine& e, glm::vec2 p) {
    Uint32 value = 0;
    const SDL_Rect rect{static_cast<int>(p.x), static_cast<int>(p.y), 1, 1};
    SDL_RenderReadPixels(e.graphics().sdlRenderer(), &rect, SDL_PIXELFORMAT_ARGB8888, &value, 4);
    return {static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>(value & 0xFF), static_cast<int>(value >> 24)};
}

/// Whether a pixel is within `tolerance` of an rgb colour given as 0..1 floats.
inline bool near(Rgba p, glm::vec3 c, int tolerance = 12) {
    auto close = [tolerance](int a, float b) { return std::abs(a - static_cast<int>(b * 255.0f + 0.5f)) <= tolerance; };
    return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

} // namespace testing_support
