/*
 * Sorts SDL events into engine calls: keys, text, wheel and pointers go to Input, focus changes to
 * the pause notice, and what is left to the gamepads. Positions pass through a letterbox computed
 * afresh for each event. The held mouse button and the set of accepted fingers are remembered
 * between calls, so that moves and releases are matched to a press that was accepted.
 */
#include "engine/render/EventPump.h"

#include "engine/core/Engine.h"
#include "engine/input/Gamepads.h"
#include "engine/render/Letterbox.h"

namespace engine {

EventPump::EventPump(Engine& engine) : engine_(&engine) {}

void EventPump::pause(bool paused) {
    // Focus loss and going to the background often arrive together; tell the game once.
    if (paused == paused_) return;
    paused_ = paused;
    // Gestures under way end here: with the flag and the set cleared, a release that arrives after
    // the pause is not forwarded, and a new press is needed to start again.
    if (paused) mouseHeld_ = false;
    if (paused) fingers_.clear();
    engine_->applicationPause(paused);
}

void EventPump::handle(const SDL_Event& event, const Geometry& g) {
    Input& input = engine_->input();
    const Letterbox box = fitLetterbox(g.outputSize, g.logicalSize);
    switch (event.type) {
    case SDL_QUIT:
        engine_->quit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        pause(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        pause(false);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pause(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) pause(false);
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            engine_->graphics().windowResized({event.window.data1, event.window.data2});
        }
        break;
    case SDL_KEYDOWN:
        // This stands before the repeat check so that holding backspace keeps deleting, while
        // keyEvent below sees just the first press.
        if (event.key.keysym.sym == SDLK_BACKSPACE && textWanted_) input.appendText("\b");
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_F11 && toggleFullscreen_) toggleFullscreen_();
        input.keyEvent(static_cast<int>(event.key.keysym.sym), true);
        break;
    case SDL_KEYUP:
        input.keyEvent(static_cast<int>(event.key.keysym.sym), false);
        break;
    case SDL_TEXTINPUT:
        if (textWanted_) input.appendText(event.text.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        const glm::vec2 p = windowToLogical({static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                                            g.windowSize, g.outputSize, box);
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            // A press in the bars leaves mouseHeld_ false, so its release is dropped as well.
            if (!box.contains(p) || mouseHeld_) break;
            mouseHeld_ = true;
            input.pointerDown(Input::kMouseId, p);
        } else if (mouseHeld_) {
            mouseHeld_ = false;
            input.pointerUp(Input::kMouseId, p);
        }
        break;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        const glm::vec2 p = windowToLogical({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
                                            g.windowSize, g.outputSize, box);
        // A drag that began on the screen is followed outside it; plain hovering over the bars is
        // not reported.
        if (mouseHeld_ || box.contains(p)) input.pointerMove(Input::kMouseId, p);
        break;
    }
    case SDL_MOUSEWHEEL:
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        input.addWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_FingerID id = event.tfinger.fingerId;
        const glm::vec2 normalized{event.tfinger.x, event.tfinger.y};
        if (event.type == SDL_FINGERDOWN) {
            const auto p = touchToLogical(normalized, g.outputSize, box);
            // No point means the finger landed in a bar; its id is not stored, so its later motion
            // and release stop at the contains check below.
            if (!p) break;
            fingers_.insert(id);
            input.pointerDown(static_cast<long>(id), *p);
            break;
        }
        if (!fingers_.contains(id)) break;
        // A finger that began on the screen is followed into the bars, so its release is not lost.
        const glm::vec2 p = box.toLogical(normalized * g.outputSize);
        if (event.type == SDL_FINGERMOTION) {
            input.pointerMove(static_cast<long>(id), p);
        } else {
            // SDL may reuse the id for a later touch, which has to be accepted anew.
            fingers_.erase(id);
            input.pointerUp(static_cast<long>(id), p);
        }
        break;
    }
    default:
        engine_->gamepads().handle(event);
        break;
    }
}

} // namespace engine
