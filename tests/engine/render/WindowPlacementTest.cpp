/*
 * Checks what window size and fullscreen state are restored from stored preferences, first on the
 * functions alone and then through an engine with a window. The table test stores a size, asks for
 * a placement and compares it with the default, the minimum and the display. The fixture test
 * opens three engines in turn on one data folder, so what a later one restores was left there by
 * an earlier one. An engine takes up a changed window state in frame(), hence the frame after each
 * change.
 */
#include "engine/render/WindowPlacement.h"

#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "tests/support/HeadlessEngine.h"

namespace engine {
namespace {

TEST(WindowPlacementTest, AStoredSizeComesBackOnlyWhenItFits) {
    struct Case {
        int width; // 0: nothing stored
        int height;
        // Empty when the display's size is not known; the stored size is then accepted without an
        // upper bound.
        std::optional<glm::ivec2> display;
        glm::ivec2 expected;
    } cases[] = {
        {0, 0, glm::ivec2(1920, 1080), {1280, 720}},
        {900, 560, glm::ivec2(1920, 1080), {900, 560}},
        {900, 560, std::nullopt, {900, 560}},
        {300, 560, glm::ivec2(1920, 1080), {1280, 720}},   // narrower than the minimum
        {900, 170, glm::ivec2(1920, 1080), {1280, 720}},   // lower than the minimum
        {2560, 1440, glm::ivec2(1920, 1080), {1280, 720}}, // from a larger display
        {1920, 1080, glm::ivec2(1920, 1080), {1920, 1080}},
    };
    Log log;
    log.setEchoToStderr(false);
    for (const Case& c : cases) {
        Preferences prefs(log);
        if (c.width) rememberWindowSize(prefs, {c.width, c.height});
        // A size that does not fit is replaced as a whole, not clamped: 300x560 with a minimum of
        // 320x180 gives 1280x720, not 320x560. A size equal to the display's still fits.
        const WindowPlacement p = restoredPlacement(prefs, {1280, 720}, {320, 180}, c.display);
        EXPECT_EQ(p.size, c.expected) << c.width << "x" << c.height;
        EXPECT_FALSE(p.fullscreen);
    }
    Preferences prefs(log);
    rememberFullscreen(prefs, true);
    EXPECT_TRUE(restoredPlacement(prefs, {1280, 720}, {320, 180}, std::nullopt).fullscreen);
    rememberFullscreen(prefs, false);
    EXPECT_FALSE(restoredPlacement(prefs, {1280, 720}, {320, 180}, std::nullopt).fullscreen);
}

class WindowMemoryTest : public ::testing::Test {
protected:
    // The engines are local to the test body and are gone by now, so none still uses the folder.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::unique_ptr<Engine> open() {
        EngineConfig c = game::testing::headlessConfig();
        // Undoes the headless setting of the shared configuration, as these tests need a window to
        // resize.
        c.headless = false;
        c.display.window = true;
        c.dataDir = dir_;
        auto e = std::make_unique<Engine>(c);
        e->log().setEchoToStderr(false);
        return e;
    }
    static glm::ivec2 sizeOf(Engine& e) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(e.graphics().sdlWindow(), &w, &h);
        return {w, h};
    }
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("emberfrost_window_" + std::to_string(getpid()));
};

TEST_F(WindowMemoryTest, TheWindowOpensAgainAtTheSizeAndFullscreenStateItWasLeftIn) {
    {
        // Each engine lives in a scope of its own and is destroyed before the next one opens on
        // the same folder.
        auto e = open();
        ASSERT_TRUE(e->graphics().isOpen());
        SDL_SetWindowSize(e->graphics().sdlWindow(), 900, 560);
        e->frame();
        EXPECT_EQ(e->prefs().getInt(kWindowWidthKey), 900);
        e->graphics().setFullscreen(true);
        e->frame();
        EXPECT_EQ(e->prefs().getInt(kWindowFullscreenKey), 1);
        EXPECT_EQ(e->prefs().getInt(kWindowWidthKey), 900) << "the fullscreen size is not the window's";
    }
    {
        auto e = open();
        EXPECT_TRUE(e->graphics().fullscreen());
        // Leaving fullscreen must bring back 900x560, which the third engine then opens with.
        e->graphics().setFullscreen(false);
        e->frame();
    }
    auto e = open();
    EXPECT_FALSE(e->graphics().fullscreen());
    EXPECT_EQ(sizeOf(*e), glm::ivec2(900, 560));
}

} // namespace
} // namespace engine
