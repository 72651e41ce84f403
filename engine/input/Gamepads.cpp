/*
 * Turns SDL game controller events into button, left-stick and disconnect calls on Input. The
 * constructor starts SDL's controller subsystem and loads extra mappings; after that, handle()
 * takes events one at a time, either from a caller or from poll(), which drains them from SDL's
 * queue. A device-added event opens the pad and stores it in open_ under its instance id, and
 * button and axis events count only for ids found there. enabled_ records whether the subsystem
 * was started here, and so whether it must be stopped.
 */
#include "engine/input/Gamepads.h"

#include <array>
#include <optional>
#include <system_error>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr const char* kMappingFile = "gamecontrollerdb.txt";
// SDL reports an axis from -32768 to 32767, so dividing by this gives exactly 1.0 at one end and
// about -1.00003 at the other.
constexpr float kAxisRange = 32767.0f;

// SDL's A, B, X and Y stand for positions here, which depends on the label hint set in the
// constructor. Buttons without a case give nothing, and handle() drops them.
std::optional<PadControl> controlOf(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadControl::South;
    case SDL_CONTROLLER_BUTTON_B: return PadControl::East;
    case SDL_CONTROLLER_BUTTON_X: return PadControl::West;
    case SDL_CONTROLLER_BUTTON_Y: return PadControl::North;
    case SDL_CONTROLLER_BUTTON_BACK: return PadControl::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return PadControl::Guide;
    case SDL_CONTROLLER_BUTTON_START: return PadControl::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadControl::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadControl::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadControl::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadControl::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadControl::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadControl::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadControl::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadControl::DpadRight;
    default: return std::nullopt;
    }
}
} // namespace

Gamepads::Gamepads(Log& log, Input& input, bool enabled, const std::filesystem::path& dataDir)
    : log_(&log), input_(&input) {
    if (!enabled) return;
    // Positions, not labels: the south button is the same button on every pad.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log.error(std::string("game controllers unavailable: ") + SDL_GetError());
        return;
    }
    // Set only after SDL has started, so the destructor's SDL_QuitSubSystem matches a successful
    // init; SDL counts the two against each other.
    enabled_ = true;
    std::error_code ec;
    const std::filesystem::path extra = dataDir / kMappingFile;
    // The file is optional: when it is missing, nothing is logged. It is read before add() can
    // run, because SDL_IsGameController accepts only devices that have a mapping.
    if (!dataDir.empty() && std::filesystem::is_regular_file(extra, ec)) {
        const int added = SDL_GameControllerAddMappingsFromFile(extra.string().c_str());
        if (added < 0) {
            log.error("controller mappings in " + extra.string() + " not read: " + SDL_GetError());
        } else {
            log.info("controller mappings read from " + extra.string() + ": " + std::to_string(added));
        }
    }
}

Gamepads::~Gamepads() {
    // Pads are closed while the subsystem still runs. Input gets no padDisconnected call on this
    // path.
    for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
    if (enabled_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::add(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // A device index is just a place in SDL's current list and can shift as pads come and go. The
    // instance id stays with the pad while it is connected, and later events carry it, so it is
    // the key.
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL counts opens of the same controller, so a second open would outlast the single close in
    // remove().
    if (open_.contains(instance)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        log_->error(std::string("controller not opened: ") + SDL_GetError());
        return;
    }
    open_[instance] = controller;
    const char* name = SDL_GameControllerName(controller);
    log_->info(std::string("controller connected: ") + (name ? name : "unnamed"));
}

void Gamepads::remove(long instance) {
    auto it = open_.find(instance);
    if (it == open_.end()) return;
    // Read before the close, since the name belongs to the open controller.
    const char* name = SDL_GameControllerName(it->second);
    log_->info(std::string("controller disconnected: ") + (name ? name : "unnamed"));
    SDL_GameControllerClose(it->second);
    open_.erase(it);
    input_->padDisconnected(instance);
}

// True means the event was a controller event handled here, even if it had no effect; false leaves
// it to the caller.
bool Gamepads::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        add(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        remove(event.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (!open_.contains(event.cbutton.which)) return true;
        if (const auto control = controlOf(event.cbutton.button)) {
            input_->padButton(event.cbutton.which, *control, event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (!open_.contains(event.caxis.which)) return true;
        // Other axes, the right stick and the triggers among them, are consumed without reaching
        // Input. No dead zone is applied: a raw value of 16384 goes on as about 0.5.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
            const PadAxis axis = event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? PadAxis::LeftX : PadAxis::LeftY;
            input_->padAxis(event.caxis.which, axis, static_cast<float>(event.caxis.value) / kAxisRange);
        }
        return true;
    default:
        return false;
    }
}

void Gamepads::poll() {
    if (!enabled_) return;
    // SDL_PeepEvents does not gather new events from the devices itself, so the queue is pumped
    // first.
    SDL_PumpEvents();
    SDL_Event event;
    // Takes out only the controller range of types and leaves the rest, such as keys and window
    // events, queued for others. A remapped event also falls in the range; handle() has no case
    // for it, so it is dropped.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERDEVICEREMAPPED) > 0) {
        handle(event);
    }
    // The joysticks' own events under the controllers are not wanted; they would pile up.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
}

} // namespace engine
