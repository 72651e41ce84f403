#pragma once

#include <filesystem>
#include <map>
#include <string>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Input;
class Log;

/// Game controllers through SDL's game-controller API, fed to Input as PadState controls.
///
/// Controllers are opened as SDL reports them (those present at start included) and closed when
/// they go, at any time while the game runs. Buttons are read by position (south, east, ...),
/// whatever their labels. SDL's own mapping database is extended, as SDL does, from the
/// environment (SDL_GAMECONTROLLERCONFIG, SDL_GAMECONTROLLERCONFIG_FILE); a file
/// `gamecontrollerdb.txt` in the data folder, in the same community format, adds more.
class Gamepads {
public:
    /// `enabled` false: no controller subsystem at all (headless runs stay deterministic).
    Gamepads(Log& log, Input& input, bool enabled, const std::filesystem::path& dataDir);
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;
    ~Gamepads();

    bool enabled() const { return enabled_; }
    /// Controllers open now.
    std::size_t connected() const { return open_.size(); }

    /// Takes a controller event (device added or removed, button, axis). False for other events.
    bool handle(const SDL_Event& event);
    /// Without a window nothing else reads SDL's events: pumps them and takes the controllers'.
    void poll();

private:
    void add(int deviceIndex);
    void remove(long instance);

    Log* log_;
    Input* input_;
    bool enabled_ = false;
    std::map<long, _SDL_GameController*> open_; ///< by joystick instance id
};

} // namespace engine
