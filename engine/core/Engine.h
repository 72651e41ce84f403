#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Routines.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Graphics.h"

namespace engine {

class Audio;
enum class FrameHook : std::uint8_t;
class Gamepads;
class Gui;
class PhysicsWorld;
class UiSystem;

struct EngineConfig {
    /// Fixed 1/60 s frames, no vsync wait, no window unless `display.software` asks for frames.
    bool headless = false;
    DisplayConfig display;
    std::filesystem::path assetDir;  ///< where scenes, sprites and sounds are read from
    std::filesystem::path dataDir;   ///< where preferences and the log file are written
    bool gamepads = false;           ///< open game controllers (a headless run leaves them out)
};

/// The engine: owns every subsystem and runs the frame loop (see Component for the order).
class Engine {
public:
    explicit Engine(EngineConfig config);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    const EngineConfig& config() const { return config_; }
    Log& log() { return log_; }
    Time& time() { return time_; }
    Input& input() { return input_; }
    Preferences& prefs() { return prefs_; }
    SceneManager& scenes() { return scenes_; }
    Routines& routines() { return routines_; }
    StateRegistry& state() { return state_; }
    PhysicsWorld& physics() { return *physics_; }
    Graphics& graphics() { return *graphics_; }
    Audio& audio() { return *audio_; }
    UiSystem& ui() { return *ui_; }
    Gui& gui() { return *gui_; }
    Gamepads& gamepads() { return *gamepads_; }
    /// Work posted from other threads; the engine runs it once a frame (see MainThreadQueue).
    MainThreadQueue& mainThread() { return MainThreadQueue::game(); }

    /// An asset path: `relative` under the asset folder.
    std::filesystem::path assetPath(std::string_view relative) const { return config_.assetDir / relative; }

    /// First active object with this tag in the active scene or among the survivors.
    GameObject* findWithTag(std::string_view tag);
    /// First object with this name in the active scene or among the survivors.
    GameObject* find(std::string_view name);

    /// One frame. Headless runs advance exactly 1/60 s; window runs measure the real delta.
    void frame();
    /// One frame with a given real delta (tests).
    void frame(float realDelta);
    /// Runs frames until quit is asked for.
    void run();
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    /// Called each frame right after the window's events, to feed scripted input.
    void setInputFeeder(std::function<void(Input&)> feeder) { inputFeeder_ = std::move(feeder); }
    const std::function<void(Input&)>& inputFeeder() const { return inputFeeder_; }
    /// Window runs too advance exactly 1/60 s a frame while this is on, as headless runs always
    /// do (a recorded run plays back as it was recorded).
    void setFixedFrameDelta(bool fixed) { fixedDelta_ = fixed; }
    bool fixedFrameDelta() const { return fixedDelta_; }

    /// Sends the application-pause notice (true: to the background) to every enabled component.
    void applicationPause(bool paused);
    /// Whether the last application-pause notice sent the game to the background (a scene
    /// that starts meanwhile can tell).
    bool inBackground() const { return inBackground_; }

private:
    void callHook(FrameHook hook);
    void runStarts();

    EngineConfig config_;
    Log log_;
    Time time_;
    Input input_;
    Preferences prefs_;
    Routines routines_;
    StateRegistry state_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<Gui> gui_;
    std::unique_ptr<Gamepads> gamepads_;
    SceneManager scenes_; // last: scenes are torn down before the subsystems their objects use
    std::function<void(Input&)> inputFeeder_;
    bool quit_ = false;
    bool inBackground_ = false;
    bool fixedDelta_ = false;
    unsigned long long lastTicks_ = 0;
};

} // namespace engine
