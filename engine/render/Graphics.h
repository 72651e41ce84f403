#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class Camera;
class Engine;
class Painter;
class Renderer;

struct DisplayConfig {
    bool window = true;          ///< false: no window at all (headless)
    bool software = false;       ///< render into memory with the software renderer (screenshots)
    int logicalWidth = 1280;     ///< the fixed logical resolution, letterboxed into the window
    int logicalHeight = 720;
    bool fullscreen = false;
    /// Present sleeps out the rest of a 60 Hz frame. Off where the caller paces the frames and
    /// must not block (the browser hands out frames itself).
    bool frameCap = true;
    std::string title = "Emberfrost";
};

/// The window (or an off-screen software target), its event pump and the renderer.
///
/// Everything is laid out on a fixed logical screen (logicalSize(), origin top left, y down),
/// which is scaled uniformly into the window and centred with black bars. Art and text are
/// rasterised for the real output pixels, so they stay sharp on any window and pixel density.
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
    /// The renderer's output in pixels (the logical size when nothing is open).
    glm::ivec2 outputSize() const;

    /// Feeds window, key, mouse and touch events to the engine's input; focus changes become
    /// application-pause notices; closing the window asks the engine to quit. F11 toggles fullscreen.
    void pollEvents();
    /// Draws the frame: world sprites and lines through the main camera, then the interface.
    void render();
    /// Shows the frame (waits for vsync in a window, or caps the rate at 60 frames per second
    /// when the display gives no vsync).
    void present();
    /// Writes the last rendered frame as a PNG. With the software target it is written at once;
    /// in a window it is written when the next frame is presented. False (logged) on failure.
    bool saveScreenshot(const std::filesystem::path& file);

    void setFullscreen(bool fullscreen);
    bool fullscreen() const;

    /// The main camera (see Camera::main); nullptr when the scenes have no enabled camera.
    Camera* mainCamera() const;

    /// Hands over image bytes (PNG, JPEG, SVG ...; a download, say) under `key`, which sprites and
    /// interface images then use like an asset path. A later call with the same key replaces it.
    void addImage(const std::string& key, std::vector<unsigned char> bytes);
    /// addImage for bytes from outside the game (a download): only a PNG or JPEG of at most
    /// `maxSide` pixels each way, or an SVG, that decodes. False, with why in `error`, and nothing
    /// added otherwise.
    bool addOutsideImage(const std::string& key, std::vector<unsigned char> bytes, int maxSide, std::string& error);
    /// The size in pixels of an image (asset path or added key); empty when it cannot be read.
    std::optional<glm::ivec2> imageSize(const std::string& key);

    /// Turns the platform's text entry (on-screen keyboard, IME) on or off; interface text
    /// fields do this as they gain and lose focus. Off at start.
    void setTextInputActive(bool active);
    bool textInputActive() const { return textInput_; }

    // --- engine-internal ---
    /// nullptr when absent (no window / no renderer).
    SDL_Renderer* sdlRenderer() const;
    SDL_Window* sdlWindow() const;
    /// Sees every window event before the engine does; returning true keeps it from the engine
    /// (for the immediate-mode GUI while it has the pointer).
    void setEventHook(std::function<bool(const SDL_Event&)> hook);
    void addRenderer(Renderer& renderer);
    void removeRenderer(Renderer& renderer);
    void addCamera(Camera& camera);
    void removeCamera(Camera& camera);

private:
    struct Impl;
    Engine* engine_;
    DisplayConfig config_;
    std::unique_ptr<Impl> impl_;
    bool textInput_ = false;
};

} // namespace engine
