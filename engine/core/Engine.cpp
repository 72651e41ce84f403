/*
 * Builds the subsystems, runs the frame loop over them and takes them down again. Each frame
 * gathers input first, then lets scenes change, runs the component hooks with physics and routines
 * between them, draws, and destroys objects last. Hooks go to two scenes, the persistent one and
 * the active one, in that order. The order of calls within a frame is what components rely on, so
 * moving one changes what they see.
 */
#include "engine/core/Engine.h"

#include <cmath>
#include <string>
#include <system_error>

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/gui/Gui.h"
#include "engine/input/Gamepads.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Members are built in the order the class declares them. config_ comes first, and later
// initialisers read it because the parameter has been moved from. The subsystems receive *this
// while scenes_ does not exist yet, so their constructors must not reach for it.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      prefs_(log_),
      routines_(time_, log_),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      graphics_(std::make_unique<Graphics>(*this)),
      audio_(std::make_unique<Audio>(*this)),
      ui_(std::make_unique<UiSystem>(*this)),
      gui_(std::make_unique<Gui>(*this)),
      gamepads_(std::make_unique<Gamepads>(log_, input_, config_.gamepads, config_.dataDir)),
      scenes_(*this) {
    MainThreadQueue::game().adoptCallingThread();
    if (!config_.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(config_.dataDir, ec);
        // Only logged: start-up goes on without the folder.
        if (ec) log_.error("cannot create data folder " + config_.dataDir.string() + ": " + ec.message());
        log_.openFile(config_.dataDir / "emberfrost.log");
        prefs_.open(config_.dataDir / "prefs.txt");
    }
    // Headless rules out a window but not software rendering, which can still open the graphics
    // below.
    if (config_.headless) config_.display.window = false;
    if (config_.display.window || config_.display.software) graphics_->open(config_.display);
    // The GUI reads the pointer from Input like everything else; it only needs the wheel, typed
    // text and focus changes from the raw events.
    graphics_->setEventHook([this](const SDL_Event& event) {
        gui_->processEvent(&event);
        return false;
    });
}

unsigned long long Engine::ticksNow() { return SDL_GetPerformanceCounter(); }

Engine::~Engine() {
    // Tear the scenes down while every subsystem still exists.
    scenes_.activeScene().destroyAll();
    scenes_.persistentScene().destroyAll();
    // Comes after the teardown, so preferences set while objects are being destroyed are written
    // too.
    if (!config_.dataDir.empty()) prefs_.flush();
}

GameObject* Engine::findWithTag(std::string_view tag) {
    // The active scene wins when both scenes hold a match.
    if (GameObject* o = scenes_.activeScene().findWithTag(tag)) return o;
    return scenes_.persistentScene().findWithTag(tag);
}

GameObject* Engine::find(std::string_view name) {
    if (GameObject* o = scenes_.activeScene().find(name)) return o;
    return scenes_.persistentScene().find(name);
}

void Engine::callHook(FrameHook hook) {
    scenes_.persistentScene().callHook(hook);
    scenes_.activeScene().callHook(hook);
}

void Engine::runStarts() {
    scenes_.persistentScene().runStarts();
    scenes_.activeScene().runStarts();
}

void Engine::applicationPause(bool paused) {
    // Set before the notices go out, so a component asking inBackground() from its hook gets the
    // new state.
    inBackground_ = paused;
    // Key releases may not reach the game while it is in the background, and held keys would
    // otherwise stay down.
    if (paused) input_.releaseAll();
    auto call = [paused](Component& c) { c.onApplicationPause(paused); };
    scenes_.persistentScene().forEachEnabled(call);
    scenes_.activeScene().forEachEnabled(call);
}

void Engine::frame() {
    if (config_.headless || fixedDelta_) {
        // Without this, the first measured delta would cover the whole stretch of fixed frames.
        lastTicks_ = 0; // measuring starts afresh when real deltas come back
        frame(Time::kHeadlessDelta);
        return;
    }
    const unsigned long long now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // The first measured frame has no earlier reading and takes the fixed delta. After that,
    // 16,000 ticks at 1,000,000 per second give 0.016 s. The division is done in double, as large
    // tick counts would lose precision in float.
    const float delta = lastTicks_ == 0 ? Time::kHeadlessDelta
                                        : static_cast<float>(static_cast<double>(now - lastTicks_) / frequency);
    lastTicks_ = now;
    frame(delta);
}

void Engine::frame(float realDelta) {
    time_.beginFrame(realDelta);
    audio_->update();
    // Comes before this frame's sources of input: window events, gamepads, then the scripted
    // feeder.
    input_.beginFrame();
    graphics_->pollEvents();
    gamepads_->poll();
    log_.deliverQueued();
    if (inputFeeder_) inputFeeder_(input_);
    // Runs after the feeder, so scripted pointers are tested against GUI windows as real ones are,
    // and before the UI dispatch that uses the same input.
    input_.capturePointers([this](glm::vec2 point) { return gui_->isOverWindow(point); });
    MainThreadQueue::game().drain([this](const std::string& what) { log_.error("a queued callback failed: " + what); });
    // Precedes runStarts, so that objects of a scene completed here can start before their first
    // update.
    scenes_.completePendingAtFrameStart();
    ui_->dispatch(input_);
    runStarts();

    // May be zero on a short frame or several on a long one, so fixedUpdate does not match update
    // one to one.
    const int steps = time_.takeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        // The flag covers both the hook and the physics step, and is off again before Update.
        time_.setInFixedStep(true);
        callHook(FrameHook::FixedUpdate);
        physics_->step(Time::kFixedStep);
        time_.setInFixedStep(false);
    }

    callHook(FrameHook::Update);
    routines_.resumeAfterUpdate();
    callHook(FrameHook::LateUpdate);

    if (graphics_->rendering()) graphics_->render();
    // The GUI pass runs even when nothing is rendered, so onGui is still called then. When there
    // is rendering, it falls between drawing the scene and presenting it.
    gui_->beginFrame();
    callHook(FrameHook::OnGui);
    gui_->endFrame();
    if (graphics_->rendering()) graphics_->present();
    // The sound device opens from the frame after the first one on, so it never delays it (a
    // browser shows a frame only once the game's call for it returns, and opens its sound there).
    if (time_.frameCount() > 1) audio_->open();
    if (!firstFrameShown_ && graphics_->sdlWindow()) {
        // How long start-up took, for the log and for timing it from outside.
        firstFrameShown_ = true;
        // Ticks divided by ticks per second, times 1000: 500,000 ticks at 1,000,000 per second are
        // 500 ms.
        const double ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - startTicks_) /
                          static_cast<double>(SDL_GetPerformanceFrequency());
        log_.info("first frame presented " + std::to_string(std::lround(ms)) + " ms after the engine started");
    }

    callHook(FrameHook::EndOfFrame);
    routines_.resumeAtEndOfFrame();

    // Objects destroyed during the frame are let go only after the last hooks and routines have
    // run, and before pending scene work is completed.
    scenes_.persistentScene().flushDestroyed();
    scenes_.activeScene().flushDestroyed();
    scenes_.completePendingAtFrameEnd();
}

// The flag is read between frames, so a quit asked for in mid-frame still lets that frame finish.
void Engine::run() {
    while (!quit_) frame();
}

} // namespace engine
