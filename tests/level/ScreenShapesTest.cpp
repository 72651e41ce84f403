// The level on screens of other shapes than 16:9: more of the level, no bars, the interface at the
// screen's edges at its designed size.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "level/InputManager.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

// The size goes in through the engine's constructor, so each screen shape needs a fixture of its
// own.
engine::EngineConfig screen(int width, int height) {
    engine::EngineConfig c = testing::headlessConfig();
    c.display.software = true;
    c.display.outputWidth = width;
    c.display.outputHeight = height;
    return c;
}

class WidePhone : public testing::Playground {
protected:
    WidePhone() : Playground(screen(2340, 1080)) {}
};

TEST_F(WidePhone, ShowsMoreOfTheLevelWithTheInterfaceAtTheScreensEdges) {
    InputManager::fire = false;
    load("EasyModelv1");
    frames(120);
    // The height stays at 720 and the width grows with the shape: 720 * 2340 / 1080 = 1560.
    EXPECT_EQ(engine.graphics().logicalSize(), glm::ivec2(1560, 720));
    const engine::OrthoView view = engine::Camera::main(engine)->view();
    EXPECT_FLOAT_EQ(view.pixelsPerUnit(), 64.0f) << "the world at its designed scale";
    // 1560 / 64 = 24.375 units, against 1280 / 64 = 20 on a 16:9 screen.
    EXPECT_FLOAT_EQ(view.screenSize.x / view.pixelsPerUnit(), 24.375f) << "4.4 units more of the level";
    // Half of 24.375 is 12.1875, so the difference is the view's left edge in world units.
    EXPECT_NEAR(view.position.x - 12.1875f, 0.0f, 0.05f) << "its left edge on the level's left edge";
    // The jump button keeps its place from the right edge, and its size.
    const auto jump = engine.ui().screenCenterOf(object("btnW"));
    ASSERT_TRUE(jump);
    // The extra 280 units of width lie to the button's left.
    EXPECT_FLOAT_EQ(jump->x, 1560.0f - 116.0f);
    EXPECT_FLOAT_EQ(jump->y, 720.0f - 112.0f);
}

class Tablet : public testing::Playground {
protected:
    Tablet() : Playground(screen(1024, 768)) {}
};

TEST_F(Tablet, ShowsMoreAboveTheLevelAndKeepsItsFloorAtTheBottom) {
    InputManager::fire = false;
    load("EasyModelv1");
    frames(120);
    // A screen narrower than 16:9 keeps the width at 1280 instead, and the height grows: 1280 *
    // 768 / 1024 = 960.
    EXPECT_EQ(engine.graphics().logicalSize(), glm::ivec2(1280, 960));
    const engine::OrthoView view = engine::Camera::main(engine)->view();
    const float height = view.screenSize.y / view.pixelsPerUnit();
    // 960 / 64, against 11.25 units on a 720-high screen.
    EXPECT_FLOAT_EQ(height, 15.0f);
    EXPECT_NEAR(view.position.y - height * 0.5f, 0.0f, 0.05f) << "the view's bottom on the level's bottom";
    const auto counter = engine.ui().screenCenterOf(object("counter"));
    ASSERT_TRUE(counter);
    // Interface y counts down from the top, so the extra height leaves this number alone.
    EXPECT_FLOAT_EQ(counter->y, 56.0f) << "the counter stays at the top edge";
}

} // namespace
} // namespace game
