#pragma once

#include <cstdint>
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
    int logicalWidth = 1280;     ///< the design's logical resolution
    int logicalHeight = 720;
    /// Screens of another shape show more of the world and the interface reaches their edges
    /// (the logical screen grows to the output's shape); false letterboxes the design size.
    bool expand = true;
    /// The software target's size in pixels when there is no window; 0 takes the design size.
    int outputWidth = 0;
    int outputHeight = 0;
    bool fullscreen = false;
    /// Present sleeps out the rest of a 60 Hz frame. Off where the caller paces the frames and
    /// must not block (the browser hands out frames itself).
    bool frameCap = true;
    std::string title = "Emberfrost";
};

/// The window (or an off-screen software target), its event pump and the renderer.
///
/// Everything is laid out on a logical screen (logicalSize(), origin top left, y down), scaled
/// uniformly into the window. It is the design size (1280 x 720) on a screen of that shape; on
/// another shape it grows to it (expandToOutput), so nothing is cut and no bars show: the camera
/// sees more of the world and the interface's anchors reach the screen's edges. With `expand`
/// off it keeps the design size, centred with black bars. Art and text are rasterised for the
/// real output pixels, so they stay sharp on any window and pixel density.
class Graphics {
public:
    explicit Graphics(Engine& engine);
    ~Graphics();

    /// Opens the window or the software target. Returns false (and logs why) on failure.
    bool open(const DisplayConfig& config);
    bool isOpen() const;
    /// Whether frames are drawn at all (a window, or a software target).
    bool rendering() const;
    /// The logical screen of this frame: the design size grown to the output's shape.
    glm::ivec2 logicalSize() const;
    /// The design's logical size (what the interface and the camera are laid out for).
    glm::ivec2 designSize() const { return {config_.logicalWidth, config_.logicalHeight}; }
    /// The renderer's output in pixels (the logical size when nothing is open).
    glm::ivec2 outputSize() const;

    /// Feeds window, key, mouse and touch events to the engine's input; focus changes become
    /// application-pause notices; closing the window asks the engine to quit. F11 toggles fullscreen.
    void pollEvents();
    /// Lays out the frame: world sprites and lines through the main camera, then the interface.
    void render();
    /// Draws and shows the frame (waiting for vsync in a window, or capping the rate at 60 frames
    /// per second when the display gives no vsync). A frame that would look exactly like the last
    /// one shown is not drawn at all, nor is anything while the window is hidden or minimised:
    /// a still screen costs next to nothing. Window changes (exposed, resized, shown) and a
    /// screenshot asked for draw the next frame whatever it shows.
    void present();
    /// Frames drawn and shown so far (those left out as unchanged not counted).
    long framesDrawn() const;
    /// Has the next frame drawn whatever it shows (the window's contents were lost, say).
    void invalidate();
    /// Writes the last rendered frame as a PNG. With the software target it is written at once;
    /// in a window it is written when the next frame is presented. False (logged) on failure.
    bool saveScreenshot(const std::filesystem::path& file);

    /// The window's size and fullscreen state are kept in the preferences and come back when
    /// the next window opens (WindowPlacement).
    void setFullscreen(bool fullscreen);
    bool fullscreen() const;
    /// The window now has this size, in window points (its event pump calls this).
    void windowResized(glm::ivec2 size);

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
    /// Something drawn over this frame straight into the renderer (the immediate-mode GUI), when
    /// the frame is drawn; `signature` changes whenever what it draws does.
    void setOverlay(std::uint64_t signature, std::function<void()> draw);

private:
    void writeShot(const std::filesystem::path& file);
    bool hidden() const;

    struct Impl;
    Engine* engine_;
    DisplayConfig config_;
    std::unique_ptr<Impl> impl_;
    bool textInput_ = false;
};

} // namespace engine
