/*
 * Feeds hand-made SDL events to an EventPump and checks what reaches the engine's input, its
 * components and its quit flag. The helpers fill in only the fields that a test needs and leave
 * the others zero. Nearly everything is sent with one tall window, so that positions must pass
 * through the bars. The tests that count pointer events never begin a new frame, so the list holds
 * everything since the start of the test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/EventPump.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::PointerEvent;

// A 1280x960 window showing 1280x720: 120-pixel bars above and below.
const engine::EventPump::Geometry kTall{{1280, 960}, {1280, 960}, {1280, 720}};

// Finger positions are fractions of the window from 0 to 1, unlike mouse positions, which are in
// window units.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Setting which to SDL_TOUCH_MOUSEID marks the event as one that SDL made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Keeps every pause and resume in the order heard, so that a repeated notice shows up as an extra
// entry.
struct PauseProbe : engine::Component {
    std::vector<bool> heard;
    void onApplicationPause(bool paused) override { heard.push_back(paused); }
};

class EventPumpTest : public ::testing::Test {
protected:
    // Must stay above pump, which is built from it: members are created in this order and
    // destroyed in reverse.
    std::unique_ptr<engine::Engine> e = testing_support::makeEngine(false);
    engine::EventPump pump{*e};
    const std::vector<PointerEvent>& events() { return e->input().pointerEvents(); }
};

TEST_F(EventPumpTest, TouchesMapThroughTheLetterboxAndOnesInTheBarsAreDroppedWholly) {
    // Half of 960 is 480, and less the 120-pixel bar that gives a logical y of 360. Finger 8 lands
    // at 0.05 * 960 = 48, inside the bar, so its later move and release must be dropped too
    // although they are on the screen.
    pump.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), kTall);
    pump.handle(finger(SDL_FINGERDOWN, 8, 0.5f, 0.05f), kTall);   // top bar
    pump.handle(finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f), kTall);  // the dropped finger moves on screen
    pump.handle(finger(SDL_FINGERMOTION, 7, 0.5f, 0.99f), kTall); // a kept finger moves into a bar
    pump.handle(finger(SDL_FINGERUP, 8, 0.5f, 0.5f), kTall);
    pump.handle(finger(SDL_FINGERUP, 7, 0.5f, 0.99f), kTall);

    ASSERT_EQ(events().size(), 3u);
    EXPECT_EQ(events()[0].id, 7);
    EXPECT_EQ(events()[0].kind, PointerEvent::Kind::Down);
    EXPECT_FLOAT_EQ(events()[0].position.x, 640.0f);
    EXPECT_FLOAT_EQ(events()[0].position.y, 360.0f);
    EXPECT_EQ(events()[1].kind, PointerEvent::Kind::Move);
    // 0.99 * 960 - 120 is about 830, below the logical screen's 720.
    EXPECT_GT(events()[1].position.y, 720.0f); // followed, not clamped onto an edge
    EXPECT_EQ(events()[2].kind, PointerEvent::Kind::Up);
    EXPECT_TRUE(e->input().touches().empty());
}

TEST_F(EventPumpTest, MouseEventsMadeUpFromTouchesAreIgnored) {
    pump.handle(finger(SDL_FINGERDOWN, 3, 0.25f, 0.5f), kTall);
    // 320, 480 is the same point as the finger's 0.25, 0.5. If such copies got through, one tap
    // would arrive as two presses.
    pump.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 320, 480, SDL_TOUCH_MOUSEID), kTall);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    pump.handle(motion, kTall);
    pump.handle(mouseButton(SDL_MOUSEBUTTONUP, 320, 480, SDL_TOUCH_MOUSEID), kTall);
    pump.handle(finger(SDL_FINGERUP, 3, 0.25f, 0.5f), kTall);

    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].id, 3);
    EXPECT_EQ(events()[1].id, 3);
}

TEST_F(EventPumpTest, RealMouseClicksArePointerEventsUnlessInABar) {
    pump.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 60), kTall); // top bar: ignored, and so is its release
    pump.handle(mouseButton(SDL_MOUSEBUTTONUP, 640, 60), kTall);
    pump.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 480), kTall);
    // The bottom bar starts at 840. Dropping this release would leave the pointer held for good.
    pump.handle(mouseButton(SDL_MOUSEBUTTONUP, 10, 950), kTall); // released in a bar: still delivered

    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].id, engine::Input::kMouseId);
    EXPECT_FLOAT_EQ(events()[0].position.y, 360.0f);
    EXPECT_EQ(events()[1].kind, PointerEvent::Kind::Up);
    EXPECT_FALSE(e->input().pointerHeld());
}

TEST_F(EventPumpTest, KeyRepeatsAreIgnoredAndTypedTextOnlyPassesWhileWanted) {
    pump.handle(key(SDL_KEYDOWN, SDLK_LEFT), kTall);
    EXPECT_TRUE(e->input().getKeyDown("Left"));
    // A new frame ends the "just pressed" state but not the held one; the repeat that follows must
    // not bring the first back.
    e->input().beginFrame();
    pump.handle(key(SDL_KEYDOWN, SDLK_LEFT, true), kTall);
    EXPECT_FALSE(e->input().getKeyDown("Left"));
    EXPECT_TRUE(e->input().getKey("Left"));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "ş", sizeof(text.text.text));
    pump.handle(text, kTall);
    // Text is not wanted yet, so neither the typed letter nor the backspace may be stored for
    // later.
    pump.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE), kTall);
    EXPECT_EQ(e->input().text(), "");

    pump.setTextWanted(true);
    pump.handle(text, kTall);
    pump.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE, true), kTall); // held backspace keeps deleting
    // A backspace travels in the text as '\b', after the letter it is to delete. Unlike the arrow
    // key above, its repeats count.
    EXPECT_EQ(e->input().text(), "ş\b");
}

TEST_F(EventPumpTest, FocusAndBackgroundChangesPauseOnceAndQuitIsPassedOn) {
    auto& probe = e->scenes().activeScene().createObject("probe").addComponent<PauseProbe>();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    pump.handle(focus, kTall);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    pump.handle(background, kTall);
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    pump.handle(foreground, kTall);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    pump.handle(focus, kTall);
    // Four events give one pause and one resume: losing focus and going to the background count as
    // a single pause, and so do the two ways back.
    EXPECT_EQ(probe.heard, (std::vector<bool>{true, false}));

    EXPECT_FALSE(e->quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    pump.handle(quit, kTall);
    EXPECT_TRUE(e->quitRequested());
}

TEST_F(EventPumpTest, LosingFocusWhileHeldReleasesTheFinger) {
    pump.handle(finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f), kTall);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    pump.handle(focus, kTall);
    // The pump has to end the touch itself, as the real release may come late or not at all once
    // the focus is gone.
    EXPECT_FALSE(e->input().pointerHeld());
    // The finger's own release arrives later and is not a second up.
    const std::size_t before = events().size();
    pump.handle(finger(SDL_FINGERUP, 4, 0.5f, 0.5f), kTall);
    EXPECT_EQ(events().size(), before);
}

} // namespace
