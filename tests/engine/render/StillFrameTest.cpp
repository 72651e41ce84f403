// A frame that would look exactly like the one on the screen is not drawn; any change is.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using testing_support::near;
using testing_support::pixelAt;

/// A log-console-like GUI window showing `line`.
class Console : public engine::Component {
public:
    std::string line = "ready";
    // Reads the line anew on each call, so a changed text reaches the GUI with the next frame. The
    // label belongs to the window because it comes between beginWindow and endWindow.
    void onGui() override {
        engine::Gui& gui = engine().gui();
        gui.beginWindow(1, {20, 20, 300, 80}, "log");
        gui.label({10, 10, 280, 40}, line);
        gui.endWindow();
    }
};

// Sets up one of each thing the test changes: a camera, a sprite, a canvas label and a GUI window.
// The raw pointers own nothing and hold only as long as the engine and its scene.
class StillFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        e->graphics().addImage("red", testing_support::solidSvg("#ff0000"));
        engine::Scene& scene = e->scenes().activeScene();
        camera = &scene.createObject("camera").addComponent<engine::Camera>();
        camera->backgroundColor = {0, 0, 0, 1};
        sprite = &scene.createObject("ball").addComponent<engine::SpriteRenderer>();
        sprite->setSprite("red");
        engine::Transform& canvas = engine::createCanvas(scene, "Canvas").transform();
        label = &engine::createText(scene, "Score", canvas, engine::anchoredAt({1, 1}, {200, 60}), {-120, -40}, "0");
        console = &scene.createObject("console").addComponent<Console>();
        // Draws the scene once, so that a test starts with a finished picture on the screen.
        e->frame();
    }
    long drawn() const { return e->graphics().framesDrawn(); }

    std::unique_ptr<engine::Engine> e = testing_support::makeEngine();
    engine::Camera* camera = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Text* label = nullptr;
    Console* console = nullptr;
};

TEST_F(StillFrameTest, OnlyFramesThatLookDifferentAreDrawn) {
    const long first = drawn();
    for (int i = 0; i < 5; ++i) e->frame();
    EXPECT_EQ(drawn(), first) << "a still screen is left as it is";
    EXPECT_TRUE(near(pixelAt(*e, {640, 360}), {1, 0, 0})) << "and still shows the frame";

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a sprite moves", [&] { sprite->transform().setPosition({3, 0, 0}); }},
        {"a sprite's colour", [&] { sprite->color = {0.5f, 1, 1, 1}; }},
        {"a label's text", [&] { label->text = "1"; }},
        {"the GUI's text", [&] { console->line = "a new line"; }},
        {"the camera moves", [&] { camera->transform().setPosition({1, 0, 0}); }},
        {"the window asks for it", [&] { e->graphics().invalidate(); }},
    };
    // Changes are not undone between rounds, so they add up. Each must cost exactly one drawn
    // frame: the first frame after it is drawn, the second, with nothing new to show, is not.
    // Calling invalidate leaves the picture as it was, yet still costs one.
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const long before = drawn();
        c.change();
        e->frame();
        EXPECT_EQ(drawn(), before + 1);
        e->frame();
        EXPECT_EQ(drawn(), before + 1);
    }
    // What is shown is the last change: the ball two units right of the camera.
    EXPECT_TRUE(near(pixelAt(*e, {640 + 2 * 64, 360}), {0.5f, 0, 0}));
    // The centre is empty now: with the ball at x = 3 and the camera at x = 1, the ball lies 128
    // pixels to the right.
    EXPECT_TRUE(near(pixelAt(*e, {640, 360}), {0, 0, 0}));
}

} // namespace
