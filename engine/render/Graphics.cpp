/*
 * Owns the window or offscreen surface, the SDL renderer and the caches, and carries each frame
 * from input to screen. After open has set these up, a frame goes through pollEvents, then render,
 * which records the drawing in the Painter, then present, which replays the recording if the
 * picture differs from the one shown. Renderers and cameras are held as plain pointers in lists
 * that also decide draw order and the main camera. Overlays and window screenshots wait in Impl
 * until present takes them up.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/DurableFile.h"
#include "engine/render/Camera.h"
#include "engine/render/EventPump.h"
#include "engine/render/FrameRecording.h"
#include "engine/render/Letterbox.h"
#include "engine/render/ImageSources.h"
#include "engine/render/Painter.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RenderContext.h"
#include "engine/render/WindowPlacement.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
constexpr const char* kFont = "fonts/Comfortaa-Bold.ttf";
constexpr Uint64 kCapFrameMs = 16; // frame cap: about 60 frames per second
constexpr glm::ivec2 kMinimumWindow{320, 180};

/// Encodes `surface` as PNG in memory and writes it with every byte checked: SDL's own file
/// writer lets a full disk leave a truncated image behind and still report success.
bool savePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    std::string png;
    SDL_RWops* out = SDL_AllocRW();
    if (!out) {
        error = SDL_GetError();
        return false;
    }
    // SDL_AllocRW leaves the callbacks unset; an encoder only writes, but every one gets a value.
    out->hidden.unknown.data1 = &png;
    out->size = [](SDL_RWops* rw) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); };
    out->seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {
        // Append only: the one place to be is the end (what a "tell" asks).
        if (offset == 0 && whence != RW_SEEK_SET) return SDL_RWsize(rw);
        return SDL_SetError("an in-memory PNG is written in one pass");
    };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        // The whole block is appended, so the full count is reported back; a smaller number would
        // tell the encoder that the write failed.
        static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    out->close = [](SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    };
    // The last argument makes SDL_image close the stream when it is done, which runs the close
    // callback and frees `out`. It must not be freed again here.
    if (IMG_SavePNG_RW(surface, out, 1) != 0) {
        error = IMG_GetError();
        return false;
    }
    // The file is first touched here, once the image is fully encoded, so an encoding error cannot
    // damage an existing file.
    return writeWholeFile(file, png, DiskOps::system(), error);
}
} // namespace

struct Graphics::Impl {
    // The path lookup keeps a reference to the engine, which therefore has to outlive this object.
    explicit Impl(Engine& engine)
        : sources(engine.log(), [&engine](const std::string& key) { return engine.assetPath(key); }), pump(engine) {}

    // Takes things down in the reverse order of their making. The painter refers to both caches,
    // the texture cache to the raster cache, and the caches to the renderer, so users go before
    // what they use. The renderer in turn goes before the surface or window it draws to, and the
    // libraries are shut down last.
    ~Impl() {
        painter.reset();
        texts.reset();
        textures.reset();
        raster.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
        if (window) SDL_DestroyWindow(window);
        if (imageInit) IMG_Quit();
        if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    ImageSources sources;
    EventPump pump;
    SDL_Window* window = nullptr;
    SDL_Surface* target = nullptr; // the software target when there is no window
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<RasterCache> raster;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<TextCache> texts;
    std::unique_ptr<Painter> painter;
    std::function<bool(const SDL_Event&)> eventHook;
    std::vector<Renderer*> renderers; ///< kept in draw order
    // The copy render walks through; as a member it keeps its storage from frame to frame.
    std::vector<Renderer*> drawList;
    std::vector<Camera*> cameras;
    // Empty when no screenshot is waiting.
    std::filesystem::path pendingShot;
    std::function<void()> overlay;
    std::uint64_t overlaySignature = 0;
    // Has no value before the first present, so it cannot equal the first frame's signature.
    std::optional<std::uint64_t> shown; ///< signature of the frame on the screen
    // Forces the next visible frame to be drawn even if its signature matches.
    bool invalid = true;
    long drawn = 0;
    // Milliseconds from SDL_GetTicks64; 0 means no frame has been timed yet.
    Uint64 lastPresent = 0;
    bool vsync = false;
    bool videoInit = false;
    bool imageInit = false;
};

Graphics::Graphics(Engine& engine)
    : engine_(&engine), config_(engine.config().display), impl_(std::make_unique<Impl>(engine)) {
    impl_->pump.setFullscreenToggle([this] { setFullscreen(!fullscreen()); });
}

Graphics::~Graphics() = default;

// Prepares either a window or an offscreen surface, then builds the caches and the painter on the
// one renderer. A call while a renderer exists stores the new configuration and returns true
// without rebuilding anything. On failure the reason is logged, and what was already created stays
// in Impl for its destructor to release.
bool Graphics::open(const DisplayConfig& config) {
    config_ = config;
    // A size of zero or less becomes 1, so the offscreen surface, which falls back to these
    // values, has at least one pixel each way.
    config_.logicalWidth = std::max(config_.logicalWidth, 1);
    config_.logicalHeight = std::max(config_.logicalHeight, 1);
    Impl& d = *impl_;
    if (d.renderer) return true;
    Log& log = engine_->log();
    // IMG_Init returns the formats it could load, so one of the two is enough to call for IMG_Quit
    // later. Having neither does not stop the opening.
    d.imageInit = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;

    if (config_.window) {
        // Asks for linear filtering. SDL reads the hint when a texture is created, so it has to be
        // set before the caches make any.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log.error(std::string("cannot start video: ") + SDL_GetError());
            return false;
        }
        d.videoInit = true;
        // The window comes back as the player left it (an explicit fullscreen request wins).
        SDL_Rect usable{};
        // If the display cannot be measured, the placement is worked out without a usable size
        // instead of with a zero one.
        const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
        const WindowPlacement placed =
            restoredPlacement(engine_->prefs(), {config_.logicalWidth, config_.logicalHeight}, kMinimumWindow,
                              known ? std::optional<glm::ivec2>({usable.w, usable.h}) : std::nullopt);
        config_.fullscreen = config_.fullscreen || placed.fullscreen;
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (config_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        d.window = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    placed.size.x, placed.size.y, flags);
        if (!d.window) {
            log.error(std::string("cannot open a window: ") + SDL_GetError());
            return false;
        }
        SDL_SetWindowMinimumSize(d.window, kMinimumWindow.x, kMinimumWindow.y);
        // A software renderer presents straight to the window's own framebuffer; SDL would otherwise
        // route it through an OpenGL texture, software-emulated on machines without a GPU. SDL makes
        // this choice once, so it is set before any renderer is tried.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        if (!config_.software) {
            d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!d.renderer) log.info(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
        }
        // Reached with no renderer either because software was asked for or because the
        // accelerated attempt failed.
        if (!d.renderer) d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
        // Text entry is only on while a text field has focus.
        SDL_StopTextInput();
    } else {
        // Width and height fall back separately: an output of 640 by 0 with a logical size of 1280
        // by 720 gives a surface of 640 by 720.
        const int width = config_.outputWidth > 0 ? config_.outputWidth : config_.logicalWidth;
        const int height = config_.outputHeight > 0 ? config_.outputHeight : config_.logicalHeight;
        d.target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (d.target) d.renderer = SDL_CreateSoftwareRenderer(d.target);
    }
    if (!d.renderer) {
        log.error(std::string("cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(d.renderer, &info) != 0) {
        // The flags are needed below even if the query fails; a renderer made on the offscreen
        // surface is known to be software.
        info.flags = d.target ? SDL_RENDERER_SOFTWARE : 0;
        info.name = "unknown";
    }
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The software renderer reports vsync but never waits for it.
    d.vsync = !software && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    log.info(std::string("renderer: ") + info.name + (d.vsync ? " (vsync)" : " (frame cap)"));
    // The order matters: the texture cache takes a pointer to the raster cache, and the painter
    // takes references to the texture and text caches.
    d.raster = std::make_unique<RasterCache>(engine_->config().cacheDir, log);
    d.textures = std::make_unique<TextureCache>(d.renderer, d.sources, log, software, d.raster.get());
    d.texts = std::make_unique<TextCache>(d.renderer, engine_->assetPath(kFont), log, 256, software);
    d.painter = std::make_unique<Painter>(d.renderer, *d.textures, *d.texts);
    return true;
}

bool Graphics::isOpen() const { return impl_->renderer != nullptr; }
bool Graphics::rendering() const { return impl_->renderer != nullptr; }

// Renderer pixels, which on a high-DPI display can outnumber the window points. Without a
// renderer, or when SDL reports a zero side, the design size stands in, so callers need not handle
// an empty output.
glm::ivec2 Graphics::outputSize() const {
    int w = 0;
    int h = 0;
    if (impl_->renderer && SDL_GetRendererOutputSize(impl_->renderer, &w, &h) == 0 && w > 0 && h > 0) return {w, h};
    return designSize();
}

glm::ivec2 Graphics::logicalSize() const {
    if (!config_.expand) return designSize();
    return expandToOutput(designSize(), outputSize());
}

// Reads the sizes once and then empties the queue, so one batch of events is mapped with the same
// geometry. Without a window nothing is polled.
void Graphics::pollEvents() {
    Impl& d = *impl_;
    if (!d.window) return;
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(d.window, &ww, &wh);
    EventPump::Geometry geometry;
    geometry.windowSize = {static_cast<float>(ww), static_cast<float>(wh)};
    geometry.outputSize = glm::vec2(outputSize());
    geometry.logicalSize = glm::vec2(logicalSize());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Shown, exposed, resized ...: what is on the screen may be gone.
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
            event.type == SDL_RENDER_DEVICE_RESET) {
            d.invalid = true;
        }
        // A hook that returns true keeps the event from the pump. The redraw mark above is set
        // first, so a window event the hook takes still causes a redraw.
        if (d.eventHook && d.eventHook(event)) continue;
        d.pump.handle(event, geometry);
    }
}

// Records the frame from back to front: background, world, then UI. Nothing reaches the screen
// until present. With no camera the background is black and the world is left out, but the UI is
// still drawn.
void Graphics::render() {
    Impl& d = *impl_;
    if (!d.painter || hidden()) return; // nothing of it would be seen
    Painter& painter = *d.painter;
    painter.setLetterbox(fitLetterbox(glm::vec2(outputSize()), glm::vec2(logicalSize())));
    Camera* camera = mainCamera();
    painter.clear(camera ? camera->backgroundColor : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    painter.setClip(std::nullopt);
    if (camera) {
        RenderContext context(painter, camera->view());
        // Sorted once; again only when renderers come or go or change their order.
        if (!std::is_sorted(d.renderers.begin(), d.renderers.end(),
                            [](const Renderer* a, const Renderer* b) { return drawsBefore(*a, *b); })) {
            sortForDrawing(d.renderers);
        }
        d.drawList = d.renderers; // a draw that enables or disables a renderer cannot upset the loop
        // A renderer disabled by an earlier draw is still called this time, so none may be
        // destroyed while the loop runs.
        for (Renderer* r : d.drawList) r->draw(context);
    }
    engine_->ui().draw(painter);
}

// Ends the frame that render recorded: shows it or drops it, then resets the overlay, tends the
// caches and waits out the frame cap. These last steps also run for frames that are not shown.
void Graphics::present() {
    Impl& d = *impl_;
    if (!d.renderer) return;
    Painter& painter = *d.painter;
    Signature frame;
    frame.mix(static_cast<std::uint32_t>(painter.recording().signature()));
    frame.mix(static_cast<std::uint32_t>(painter.recording().signature() >> 32));
    frame.mix(static_cast<std::uint32_t>(d.overlaySignature));
    frame.mix(static_cast<std::uint32_t>(d.overlaySignature >> 32));
    // The same recording on an output of another size gives another picture, so the size counts
    // too.
    frame.mix(glm::vec2(outputSize()));
    // A waiting screenshot forces a redraw, because its pixels have to be read back from a freshly
    // drawn frame.
    const bool unchanged = !d.invalid && d.shown == frame.value && d.pendingShot.empty();
    if (hidden() || unchanged) {
        // The recording is dropped, but `shown`, `invalid` and a waiting screenshot are left as
        // they are. A shot requested while the window is minimized is therefore taken at the first
        // frame after it returns.
        painter.discard();
    } else {
        painter.flush();
        // The overlay is drawn on top of the flushed frame and before the read-back, so a
        // screenshot includes it.
        if (d.overlay) d.overlay();
        if (!d.pendingShot.empty()) writeShot(d.pendingShot);
        // Cleared whether or not the file was written; a failed shot is logged and not tried
        // again.
        d.pendingShot.clear();
        SDL_RenderPresent(d.renderer);
        d.shown = frame.value;
        d.invalid = false;
        ++d.drawn;
    }
    // An overlay lasts for one present and must be set again for each frame. Once it is no longer
    // set, its signature falls back to 0, which changes the frame's signature and so gets the
    // overlay wiped off the screen.
    d.overlay = nullptr;
    d.overlaySignature = 0;
    d.textures->trim();
    d.texts->endFrame();
    if (d.window && config_.frameCap) {
        // Sleep out the rest of the frame instead of spinning when there is no vsync (or nothing
        // was shown), and keep a display faster than 60 Hz from drawing more frames than needed.
        const Uint64 now = SDL_GetTicks64();
        // With the last frame stamped at 1000 ms and the clock at 1005, this sleeps 11 ms. A frame
        // that took 16 ms or more does not sleep.
        if (d.lastPresent != 0 && now - d.lastPresent < kCapFrameMs) {
            SDL_Delay(static_cast<Uint32>(kCapFrameMs - (now - d.lastPresent)));
        }
        // The clock is read again after the sleep, so the next interval is counted from its end.
        d.lastPresent = SDL_GetTicks64();
    }
}

// Reads the renderer's current pixels, so it has to run after the drawing and before
// SDL_RenderPresent, which leaves the back buffer's content undefined.
void Graphics::writeShot(const std::filesystem::path& file) {
    Impl& d = *impl_;
    const glm::ivec2 size = outputSize();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    std::string error;
    // If the surface could not be made, the read is skipped and SDL_GetError still tells why.
    if (!shot || SDL_RenderReadPixels(d.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        engine_->log().error("screenshot " + file.string() + " not written: " + SDL_GetError());
    } else if (!savePng(shot, file, error)) {
        engine_->log().error("screenshot " + file.string() + " not written: " + error);
    } else {
        engine_->log().info("screenshot written to " + file.string());
    }
    if (shot) SDL_FreeSurface(shot);
}

long Graphics::framesDrawn() const { return impl_->drawn; }

// Without a window this is false, so offscreen frames are always drawn when they change.
bool Graphics::hidden() const {
    return impl_->window && (SDL_GetWindowFlags(impl_->window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void Graphics::invalidate() { impl_->invalid = true; }

// `signature` must change whenever the overlay would look different; otherwise present takes the
// frame for unchanged and skips `draw`.
void Graphics::setOverlay(std::uint64_t signature, std::function<void()> draw) {
    impl_->overlaySignature = signature;
    impl_->overlay = std::move(draw);
}

bool Graphics::saveScreenshot(const std::filesystem::path& file) {
    Impl& d = *impl_;
    // Offscreen, the surface holds the pixels itself, so the file is written at once and the
    // result is the real outcome.
    if (d.target) {
        std::string error;
        if (!savePng(d.target, file, error)) {
            engine_->log().error("screenshot " + file.string() + " not written: " + error);
            return false;
        }
        return true;
    }
    if (d.window && d.renderer) {
        // For a window, true means the request was accepted; whether the file was written shows in
        // the log after a later present. A second request before then replaces the first.
        d.pendingShot = file;
        return true;
    }
    engine_->log().error("screenshot " + file.string() + " not written: nothing is rendered");
    return false;
}

// Without a window just the setting changes, and fullscreen() then reports it. With one, the
// choice is also stored in the preferences, for open to find at the next start.
void Graphics::setFullscreen(bool on) {
    config_.fullscreen = on;
    SDL_Window* window = impl_->window;
    if (!window) return;
    rememberFullscreen(engine_->prefs(), on);
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        engine_->log().error(std::string("fullscreen switch failed: ") + SDL_GetError());
        return;
    }
    // Back in a window, at the size the player last gave it (not every platform restores it).
    if (!on) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        const WindowPlacement placed = restoredPlacement(engine_->prefs(), {w, h}, kMinimumWindow, std::nullopt);
        SDL_SetWindowSize(window, placed.size.x, placed.size.y);
    }
}

void Graphics::windowResized(glm::ivec2 size) {
    // Entering fullscreen resizes the window too; only the windowed size is the player's choice.
    if (impl_->window && !fullscreen()) rememberWindowSize(engine_->prefs(), size);
}

// Asks SDL for the window's actual state instead of relying on the stored setting, which a failed
// switch would leave wrong.
bool Graphics::fullscreen() const {
    if (!impl_->window) return config_.fullscreen;
    return (SDL_GetWindowFlags(impl_->window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

// The list is in order of enabling, so a camera that is disabled and enabled again moves to the
// end. Tags are compared on each call, so a changed tag takes effect at once.
Camera* Graphics::mainCamera() const {
    for (Camera* c : impl_->cameras) {
        if (c->gameObject().compareTag("MainCamera")) return c;
    }
    return impl_->cameras.empty() ? nullptr : impl_->cameras.front();
}

void Graphics::addImage(const std::string& key, std::vector<unsigned char> bytes) {
    impl_->sources.add(key, std::move(bytes));
}

bool Graphics::addOutsideImage(const std::string& key, std::vector<unsigned char> bytes, int maxSide,
                               std::string& error) {
    // The check comes before the bytes are stored: a refused image leaves the sources as they
    // were, and `error` comes from the check.
    if (!ImageSources::checkOutsideImage(bytes, maxSide, error)) return false;
    impl_->sources.add(key, std::move(bytes));
    return true;
}

std::optional<glm::ivec2> Graphics::imageSize(const std::string& key) { return impl_->sources.naturalSize(key); }

void Graphics::setTextInputActive(bool active) {
    if (active == textInput_) return;
    textInput_ = active;
    // The pump is told even without a window, so its text and backspace handling agrees with
    // textInput_; the SDL calls below are for a real window.
    impl_->pump.setTextWanted(active);
    if (!impl_->window) return;
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

SDL_Renderer* Graphics::sdlRenderer() const { return impl_->renderer; }
SDL_Window* Graphics::sdlWindow() const { return impl_->window; }

void Graphics::setEventHook(std::function<bool(const SDL_Event&)> hook) { impl_->eventHook = std::move(hook); }

// A second add of the same renderer is ignored, so it is not drawn twice. The new entry goes to
// the end, and render sorts the list if that breaks the order. The pointer is not owned: the
// renderer must be removed before it is destroyed.
void Graphics::addRenderer(Renderer& renderer) {
    auto& list = impl_->renderers;
    if (std::find(list.begin(), list.end(), &renderer) == list.end()) list.push_back(&renderer);
}

void Graphics::removeRenderer(Renderer& renderer) { std::erase(impl_->renderers, &renderer); }

void Graphics::addCamera(Camera& camera) {
    auto& list = impl_->cameras;
    if (std::find(list.begin(), list.end(), &camera) == list.end()) list.push_back(&camera);
}

// Removing a camera that is not in the list does nothing. If the main camera goes, the next
// mainCamera call picks another or returns nullptr.
void Graphics::removeCamera(Camera& camera) { std::erase(impl_->cameras, &camera); }

} // namespace engine
