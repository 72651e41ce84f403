#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Engine;

struct DisplayConfig {
    bool window = true;          ///< false: no window at all (headless)
    bool software = false;       ///< render into memory with the software renderer (screenshots)
    int logicalWidth = 1280;     ///< the fixed logical resolution, letterboxed into the window
    int logicalHeight = 720;
    bool fullscreen = false;
    std::string title = "Emberfrost";
};

/// The window (or an off-screen software target), its event pump and the renderer.
class Graphics {
public:
    explicit Graphics(Engine& engine);
    ~Graphics();

    /// Opens the window or the software target. Returns false (and logs why) on failure.
    bool open(const DisplayConfig& config);
    bool isOpen() const;
    /// Whether frames are drawn at all (a window, or a software target).
    bool rendering() const;
    glm::ivec2 logicalSize() const { return {config_.logicalWidth, config_.logicalHeight}; }

    /// Feeds window, key, mouse and touch events to the engine's input; focus changes become
    /// application-pause notices; closing the window asks the engine to quit.
    void pollEvents();
    /// Draws the frame: world sprites and lines through the main camera, then the interface.
    void render();
    /// Shows the frame (waits for vsync in a window).
    void present();
    /// Writes the last rendered frame as a PNG.
    bool saveScreenshot(const std::filesystem::path& file);

    /// Engine-internal: the SDL objects for other engine modules; nullptr when there are none.
    SDL_Renderer* sdlRenderer() const;
    SDL_Window* sdlWindow() const;

private:
    struct Impl;
    Engine* engine_;
    DisplayConfig config_;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
