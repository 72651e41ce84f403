/*
 * Checks the immediate-mode GUI through a headless engine: text measuring, window dragging, scroll
 * limits, misuse and the fallback font. A test hands GuiProbe a draw function, which the engine
 * calls in each GUI pass, and may script the pointer by frame number through the fixture's input
 * feeder. Windows and scroll views take their rectangle or offset as an argument and return the
 * updated one, so the draw functions store the result for the next pass. After running some
 * frames, the test looks at those stored values or at the log.
 */
#include "engine/gui/Gui.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// GoogleTest finds this through the namespace of its argument, so it has to stay in engine and
// outside the unnamed namespace.
void PrintTo(const GuiRect& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}

namespace {

/// Runs a function in each GUI pass.
class GuiProbe : public Component {
public:
    std::function<void(Gui&)> draw;
    void onGui() override {
        if (draw) draw(engine().gui());
    }
};

class GuiTest : public ::testing::Test {
protected:
    GuiTest() {
        EngineConfig config;
        config.headless = true;
        config.assetDir = EMBERFROST_ASSET_DIR;
        engine_.emplace(config);
        engine_->log().setEchoToStderr(false);
        probe_ = &engine_->scenes().activeScene().createObject("probe").addComponent<GuiProbe>();
        // Passes the number before raising it, so the first frame is 0. After frames(2) the next
        // scripted frame is therefore 2.
        engine_->setInputFeeder([this](Input& input) {
            if (pointer_) pointer_(input, frame_);
            ++frame_;
        });
    }

    Gui& gui() { return engine_->gui(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->frame();
    }
    long logCount(const std::string& needle) {
        const auto lines = engine_->log().lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(needle) != std::string::npos; });
    }

    // Is optional so that the engine can be built in the constructor body, once the config has
    // been filled in.
    std::optional<Engine> engine_;
    GuiProbe* probe_ = nullptr;
    std::function<void(Input&, int)> pointer_;
    int frame_ = 0;
};

TEST_F(GuiTest, MeasuresTheWidestLineAndTheWrappedHeight) {
    const float line = Gui::lineHeight();
    const float wide = gui().textMaxWidth("abcdefgh");
    EXPECT_GT(wide, 0.0f);
    EXPECT_FLOAT_EQ(gui().textMaxWidth("ab\nabcdefgh\nabc"), wide);
    EXPECT_LT(gui().textMaxWidth("abc"), wide);
    // Twice the font size, twice the width.
    EXPECT_NEAR(gui().textMaxWidth("abcdefgh", TextStyle{.size = 2 * Gui::kDefaultFontSize}), 2 * wide, 0.01f);

    EXPECT_FLOAT_EQ(gui().textHeight("a\nb\nc", 1000.0f), 3 * line);
    EXPECT_FLOAT_EQ(gui().textHeight("a\nb\nc\n", 1000.0f), 3 * line); // as the log console's text ends
    // Empty text still takes up one line.
    EXPECT_FLOAT_EQ(gui().textHeight("", 1000.0f), line);

    std::string sentence;
    for (int i = 0; i < 30; ++i) sentence += "word ";
    const float full = gui().textMaxWidth(sentence);
    // The extra pixel keeps rounding from wrapping a sentence that just fits.
    EXPECT_FLOAT_EQ(gui().textHeight(sentence, full + 1.0f), line);
    const float half = gui().textHeight(sentence, full / 2.0f);
    // Lines break between words, so the two halves need not fit exactly and a third line is
    // allowed.
    EXPECT_GE(half, 2 * line);
    EXPECT_LE(half, 3 * line);
    EXPECT_GT(gui().textHeight(sentence, full / 8.0f), half);
    // Without wrapping the width plays no part, however narrow it is.
    EXPECT_FLOAT_EQ(gui().textHeight(sentence, full / 8.0f, TextStyle{.wrap = false}), line);
    // Lines wrap on their own: heights add up.
    EXPECT_FLOAT_EQ(gui().textHeight(sentence + "\n" + sentence, full / 2.0f), 2 * half);
}

TEST_F(GuiTest, DraggingAWindowMovesItsRectangle) {
    GuiRect rect{100, 100, 300, 200};
    std::string title;
    bool clicked = false;
    probe_->draw = [&](Gui& g) {
        rect = g.beginWindow(100, rect, title);
        clicked |= g.button({250, 0, 50, 40}, "X");
        g.label({0, 50, 300, 150}, "a label is no handle of its own");
        g.endWindow();
    };
    // Runs before any input, to show that the window stays put when left alone.
    frames(2);
    EXPECT_EQ(rect, (GuiRect{100, 100, 300, 200}));

    // Press on the label, move by (50, 30) over a few frames, release.
    pointer_ = [](Input& input, int frame) {
        // With the window at (100, 100), the press falls at (50, 70) inside it, which is on the
        // label. The pointer ends up (50, 30) further on, and so must the window: (150, 130).
        if (frame == 2) input.pointerDown(Input::kMouseId, {150, 170});
        if (frame == 3) input.pointerMove(Input::kMouseId, {170, 180});
        if (frame == 4) input.pointerMove(Input::kMouseId, {200, 200});
        if (frame == 5) input.pointerUp(Input::kMouseId, {200, 200});
    };
    frames(6);
    EXPECT_EQ(rect, (GuiRect{150, 130, 300, 200}));
    EXPECT_FALSE(clicked);

    // A click on the button clicks it and leaves the window where it is.
    frame_ = 0;
    pointer_ = [](Input& input, int frame) {
        // The window is now at (150, 130), so the button covers (400..450, 130..170). Press and
        // release both fall inside it, and the small move between them must not drag the window.
        if (frame == 1) input.pointerDown(Input::kMouseId, {425, 150});
        if (frame == 2) input.pointerMove(Input::kMouseId, {440, 160});
        if (frame == 3) input.pointerUp(Input::kMouseId, {440, 160});
    };
    frames(5);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(rect, (GuiRect{150, 130, 300, 200}));

    // The caller may still place it, and giving it a title does not make it another window.
    rect = {10, 20, 300, 200};
    frames(1);
    EXPECT_EQ(rect, (GuiRect{10, 20, 300, 200}));
    title = "Log";
    frames(2);
    EXPECT_EQ(rect, (GuiRect{10, 20, 300, 200}));
}

// The content is 1000 high and the view 200, so the offset can go from 0 to 800. An offset within
// the range comes back unchanged, and 5000 comes back as 800.
TEST_F(GuiTest, ScrollViewKeepsTheOffsetWithinItsContent) {
    glm::vec2 scroll{0, 0};
    probe_->draw = [&](Gui& g) {
        g.beginWindow(1, {0, 0, 400, 400});
        scroll = g.beginScrollView({0, 40, 300, 200}, scroll, {0, 0, 200, 1000});
        g.label({0, 0, 200, 1000}, "long\ncontent");
        g.endScrollView();
        g.endWindow();
    };
    frames(2);
    EXPECT_EQ(scroll, glm::vec2(0, 0));
    scroll = {0, 300};
    frames(3);
    EXPECT_EQ(scroll, glm::vec2(0, 300));
    scroll = {0, 5000};
    frames(3);
    EXPECT_FLOAT_EQ(scroll.y, 800.0f); // 1000 of content in a 200 high view
}

// The same mistakes are made in each of three frames, yet every message may appear only once, so a
// faulty draw function does not flood the log.
TEST_F(GuiTest, MisuseIsLoggedOnceAndHarmless) {
    probe_->draw = [](Gui& g) {
        g.label({0, 0, 10, 10}, "no window");
        EXPECT_FALSE(g.button({0, 0, 10, 10}, "no window"));
        g.endScrollView();
        g.beginWindow(7, {0, 0, 100, 100});
        g.beginScrollView({0, 0, 50, 50}, {0, 0}, {0, 0, 50, 50});
        // Neither is ended: the frame closes them.
    };
    frames(3);
    // Called between frames, a button reports a different mistake from a button that merely lacks
    // a window.
    EXPECT_FALSE(gui().button({0, 0, 10, 10}, "outside the pass"));
    EXPECT_EQ(logCount("gui: label outside a window"), 1);
    EXPECT_EQ(logCount("gui: button outside a window"), 1);
    EXPECT_EQ(logCount("gui: endScrollView without beginScrollView"), 1);
    EXPECT_EQ(logCount("gui: a window or scroll view was not ended"), 1);
    EXPECT_EQ(logCount("gui: button outside the GUI pass"), 1);
}

// Covers two ways to have no usable font: an asset folder without the file, and one where a
// directory bears the font's name, so that the path exists but cannot be read as a file. In both
// cases text can still be measured.
TEST(GuiFontTest, AMissingOrUnreadableFontFallsBackToTheBuiltInOne) {
    const std::filesystem::path folderInItsPlace = std::filesystem::path(::testing::TempDir()) / "gui_font_folder";
    std::filesystem::create_directories(folderInItsPlace / "fonts/Comfortaa-Bold.ttf");
    for (const auto& assets : {std::filesystem::path(::testing::TempDir()) / "gui_no_font", folderInItsPlace}) {
        SCOPED_TRACE(assets);
        EngineConfig config;
        config.headless = true;
        config.assetDir = assets;
        Engine engine(config);
        engine.log().setEchoToStderr(false);
        EXPECT_GT(engine.gui().textMaxWidth("still measured"), 0.0f);
        const auto lines = engine.log().lines();
        // Expects exactly one log line that names the font path, so the fallback is reported but
        // not repeated.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("fonts/Comfortaa-Bold.ttf") != std::string::npos; }),
                  1);
    }
    std::filesystem::remove_all(folderInItsPlace);
}

} // namespace
} // namespace engine
