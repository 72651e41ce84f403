#include <gtest/gtest.h>

#include "diagnostics/ConsoleGeometry.h"
#include "diagnostics/DebuggerWindow.h"
#include "tests/support/GuiPrint.h"
#include "tests/support/Playground.h"


namespace game {
namespace {

using engine::GuiRect;

TEST(ConsoleGeometryTest, StartsAtTheCentreWithTheCloseButtonAboveTheScrollArea) {
    struct Case {
        int width, height;
        GuiRect position, close, scroll;
    } cases[] = {
        {1080, 1920, {540, 960, 1070, 960}, {0, 0, 107, 96}, {0, 96, 1070, 864}},
        // Odd sizes: the centre is the integer half, rounded down.
        {1281, 721, {640, 360, 1271, 360}, {0, 0, 127.1f, 36}, {0, 36, 1271, 324}},
    };
    for (const Case& c : cases) {
        const ConsoleGeometry g = consoleGeometry(c.width, c.height);
        EXPECT_EQ(g.position, c.position) << c.width;
        EXPECT_FLOAT_EQ(g.closeButton.width, c.close.width) << c.width;
        EXPECT_FLOAT_EQ(g.closeButton.height, c.close.height) << c.width;
        EXPECT_EQ(g.closeButton.x + g.closeButton.y, 0.0f);
        EXPECT_FLOAT_EQ(g.scrollView.y, c.scroll.y) << c.width;
        EXPECT_FLOAT_EQ(g.scrollView.width, c.scroll.width) << c.width;
        EXPECT_FLOAT_EQ(g.scrollView.height, c.scroll.height) << c.width;
        EXPECT_EQ(g.rectView, (GuiRect{0, 0, g.scrollView.width, g.scrollView.height})) << c.width;
    }
}

TEST(ConsoleGeometryTest, TheContentAreaGrowsToTheTextAndNeverShrinks) {
    struct Case {
        float width, height;
        GuiRect grown;
    } cases[] = {
        {50, 80, {0, 0, 100, 200}},   // smaller text: unchanged
        {150, 80, {0, 0, 150, 200}},  // wider
        {100, 200, {0, 0, 100, 200}}, // as wide: unchanged; as tall: taken (the same)
        {90, 350, {0, 0, 100, 350}},  // taller
    };
    for (const Case& c : cases) EXPECT_EQ(grownToFit({0, 0, 100, 200}, c.width, c.height), c.grown) << c.width;
}

TEST(ConsoleGeometryTest, OnlyTheLinesInTheScrollAreaAreDrawn) {
    struct Case {
        float scrollY, viewHeight;
        long lines;
        LineRange range;
    } cases[] = {
        {0, 100, 3, {0, 3}},      // a short log: all of it
        {0, 100, 50, {0, 5}},     // 20-pixel lines, five fit
        {30, 100, 50, {1, 7}},    // half lines at both edges count
        {40, 100, 50, {2, 7}},    // line edges exactly on the view's edges
        {980, 100, 50, {49, 50}}, // scrolled past the end
        {-10, 100, 50, {0, 5}},
        {0, 100, 0, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(visibleLines(c.scrollY, c.viewHeight, 20, c.lines), c.range) << c.scrollY;
}

class ConsoleTest : public testing::Playground {
protected:
    DebuggerWindow& addConsole(bool autoShow = true) {
        engine::GameObject& o = engine.scenes().activeScene().createObject("console");
        auto& console = o.addComponent<DebuggerWindow>();
        console.AutoShow = autoShow;
        return console;
    }
    void pressKey(const std::string& name) {
        key(name, true);
        frames(1);
        key(name, false);
        frames(1);
    }
    void clickClose(const DebuggerWindow& console) {
        const glm::vec2 at{console.Position.x + console.CloseButton.width / 2,
                           console.Position.y + console.CloseButton.height / 2};
        pointerDown(at);
        frames(1);
        pointerUp(at);
        frames(2);
    }
};

TEST_F(ConsoleTest, ALineOpensTheWindowAndXClosesAndClearsItUntilTheNextLine) {
    DebuggerWindow& console = addConsole();
    frames(2);
    EXPECT_FALSE(console.ShowWindow);
    engine.log().info("first");
    engine.log().error("second");
    EXPECT_EQ(console.Log, "first\nsecond\n") << "one line each, the earlier above";
    frames(2);
    ASSERT_TRUE(console.ShowWindow);

    const GuiRect grown = console.RectView;
    clickClose(console);
    EXPECT_FALSE(console.ShowWindow);
    EXPECT_EQ(console.Log, "");
    EXPECT_EQ(console.RectView, grown) << "the content area keeps its size";
    frames(5);
    EXPECT_FALSE(console.ShowWindow);
    engine.log().info("third");
    EXPECT_TRUE(console.ShowWindow);
    EXPECT_EQ(console.Log, "third\n");
}

TEST_F(ConsoleTest, WithoutAutoShowOnlyTheOpenKeysOpenItAndLinesStillGather) {
    DebuggerWindow& console = addConsole(false);
    engine.log().info("kept while hidden");
    frames(2);
    EXPECT_FALSE(console.ShowWindow);
    EXPECT_EQ(console.Log, "kept while hidden\n");
    pressKey("Menu");
    EXPECT_TRUE(console.ShowWindow);

    clickClose(console);
    ASSERT_FALSE(console.ShowWindow);
    pressKey(DebuggerWindow::kDesktopOpenKey);
    EXPECT_TRUE(console.ShowWindow);

    console.OpenKey = "Q";
    clickClose(console);
    pressKey("Menu");
    EXPECT_FALSE(console.ShowWindow) << "a scene's own key replaces the menu key";
    pressKey("Q");
    EXPECT_TRUE(console.ShowWindow);
}

TEST_F(ConsoleTest, TheContentAreaFitsTheWholeLogMeasuredLineByLine) {
    DebuggerWindow& console = addConsole(false);
    frames(1);
    const GuiRect start = console.RectView;
    // One long line, then enough lines to outgrow the scroll area, an empty one and a message of two lines.
    const std::string wide(300, 'w');
    engine.log().info(wide);
    for (int i = 0; i < 30; ++i) engine.log().info("line " + std::to_string(i));
    engine.log().info("");
    engine.log().info("two\nlines");
    frames(1);

    // As the whole text measures at once, in the style it is drawn in (log lines do not wrap).
    engine::Gui& gui = engine.gui();
    engine::TextStyle style = console.TextStyle;
    style.wrap = false;
    const float width = gui.textMaxWidth(console.Log, style);
    EXPECT_GT(width, start.width);
    EXPECT_FLOAT_EQ(console.RectView.width, width);
    EXPECT_FLOAT_EQ(console.RectView.height, gui.textHeight(console.Log, width, style));
    EXPECT_FLOAT_EQ(console.RectView.height, 34 * engine::Gui::lineHeight(style));

    // More lines after a clearing grow it again from the size it kept.
    console.Log.clear();
    console.ShowWindow = true;
    frames(1);
    clickClose(console);
    for (int i = 0; i < 40; ++i) engine.log().info("again " + std::to_string(i));
    frames(1);
    EXPECT_FLOAT_EQ(console.RectView.height, 40 * engine::Gui::lineHeight(console.TextStyle));
    EXPECT_FLOAT_EQ(console.RectView.width, width);
}

TEST_F(ConsoleTest, TheNewestConsoleIsTheOnlyReceiverUntilItGoes) {
    DebuggerWindow& first = addConsole(false);
    DebuggerWindow& second = addConsole(false);
    DebuggerWindow& third = addConsole(false);
    engine.log().info("to the newest");
    EXPECT_EQ(first.Log, "");
    EXPECT_EQ(second.Log, "");
    EXPECT_EQ(third.Log, "to the newest\n");

    // An older one going leaves the newest the receiver.
    engine.scenes().activeScene().destroy(second.gameObject());
    frames(1);
    engine.log().info("still the newest");
    EXPECT_EQ(third.Log, "to the newest\nstill the newest\n");

    // The newest going hands the log back to the one before it.
    engine.scenes().activeScene().destroy(third.gameObject());
    frames(1);
    engine.log().info("back to the first");
    EXPECT_EQ(first.Log, "back to the first\n");

    engine.scenes().activeScene().destroy(first.gameObject());
    frames(1);
    engine.log().info("to no one"); // must reach no console, gone or not
}

TEST_F(ConsoleTest, APressOnTheWindowDoesNotReachTheLevel) {
    load("play/win");
    DebuggerWindow& console = addConsole();
    engine.log().info("shown");
    frames(2);
    // Drag the window by its text so that it covers the pause button, then tap there.
    console.Position = {20, 20, 600, 300};
    frames(2);
    tap("btnPause");
    frames(2);
    EXPECT_FALSE(object("popPause").activeSelf()) << "the console took the press";
    EXPECT_EQ(engine.time().timeScale(), 1.0f);

    clickClose(console);
    tap("btnPause");
    frames(2);
    EXPECT_TRUE(object("popPause").activeSelf()) << "once closed, the level hears its button again";
}

} // namespace
} // namespace game
