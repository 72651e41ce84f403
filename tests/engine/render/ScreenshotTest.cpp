/*
 * Runs the whole way from a registered scene to a PNG on disk without a window. The demo scene is
 * loaded and drawn, the saved file is read back for its size, and single pixels of the frame are
 * then checked: the world first, then the interface and its clipping.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <SDL_image.h>

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/render/DemoScene.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using testing_support::near;
using testing_support::pixelAt;

TEST(Screenshot, TheDemoSceneRendersHeadlessToAPng) {
    auto e = testing_support::makeEngine();
    testing_support::registerRenderDemo(*e);
    ASSERT_TRUE(e->scenes().loadNow(e->scenes().findEntry("render-demo").value()));
    e->frame();
    e->frame();

    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "render-demo.png";
    // A file left by an earlier run could otherwise pass for this one's.
    std::filesystem::remove(file);
    ASSERT_TRUE(e->graphics().saveScreenshot(file));
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    SDL_FreeSurface(shot);
    ::testing::Test::RecordProperty("screenshot", file.string());

    // The world: camera background above the ground, stone below, the warm fire character.
    EXPECT_TRUE(near(pixelAt(*e, {20, 300}), {0.11f, 0.14f, 0.2f}));
    const auto stone = pixelAt(*e, {640, 700});
    EXPECT_TRUE(stone.r > 80 && stone.r < 170 && std::abs(stone.r - stone.b) < 50);
    // 64 pixels to a unit around the view's centre (640, 360): this is pixel (556, 520).
    const auto fire = pixelAt(*e, {640 - 1.3f * 64, 360 + 2.5f * 64});
    EXPECT_GT(fire.r, 200);
    EXPECT_GT(fire.r, fire.b + 80);

    // The interface over it: the pause button's face, beside its label.
    const glm::vec2 pause = e->ui().screenCenterOf(testing_support::must(e->find("Pause"))).value();
    EXPECT_TRUE(near(pixelAt(*e, pause + glm::vec2(-58, 8)), {1.0f, 0.77f, 0.36f}, 20));

    // The list clips its first item at its top edge.
    const auto list = e->ui().screenBoundsOf(testing_support::must(e->find("More"))).value();
    const glm::vec2 item = e->ui().screenCenterOf(testing_support::must(e->find("Item0"))).value();
    // Makes sure the item does reach above the list; otherwise there would be nothing to clip.
    ASSERT_LT(item.y - 32, list.min.y);
    EXPECT_TRUE(near(pixelAt(*e, {item.x - 90, list.min.y + 6}), {1.0f, 0.77f, 0.36f}, 20));
    // Six pixels above the edge instead of below it, at the same x: the item's colour must be
    // gone, even with the wider tolerance.
    EXPECT_FALSE(near(pixelAt(*e, {item.x - 90, list.min.y - 6}), {1.0f, 0.77f, 0.36f}, 40));
}

} // namespace
