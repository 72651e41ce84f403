/*
 * Checks a slider from its bare clamping rule up to dragging its handle in a running engine. The
 * fixture makes one slider with a range of 0 to 20 and records each value its listener hears;
 * drags go through engine input, and the tests compare value, recorded history and the placement
 * of fill and handle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

TEST(SliderValue, IsClampedIntoItsRange) {
    struct Case {
        float value, min, max;
        bool whole;
        float expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Not-a-number falls back to the minimum. In whole mode 9.6 would round to 10, past the
    // maximum of 9.5, so the result is 9, the largest whole number that fits.
    const Case cases[] = {
        {0.5f, 0, 1, false, 0.5f},  {1.5f, 0, 1, false, 1.0f}, {-3.0f, 0, 1, false, 0.0f},
        {nan, 2, 9, false, 2.0f},   {4.4f, 0, 10, true, 4.0f}, {9.6f, 0, 9.5f, true, 9.0f},
        {7.0f, 3, 3, false, 3.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(engine::clampSliderValue(c.value, c.min, c.max, c.whole), c.expected) << c.value;
    }
}

class SliderTest : public ::testing::Test {
protected:
    SliderTest()
        : canvas(engine::createCanvas(e->scenes().activeScene(), "Canvas")),
          slider(engine::createSlider(e->scenes().activeScene(), "Volume", canvas.transform(),
                                      engine::anchoredAt({0.5f, 0.5f}, {440, 40}), {0, 0})) {
        // The handle travels over 400 units, from x = 440 to 840 on screen.
        slider.setRange(0.0f, 20.0f);
        // Added after setRange, so setting up the range cannot leave an entry in heard.
        slider.onValueChanged([this](float v) { heard.push_back(v); });
    }
    // The first point is the press, the others are moves, and the release is at the last one, all
    // in a single frame. The path must not be empty, since its first point is read unchecked.
    void drag(std::initializer_list<glm::vec2> path) {
        e->setInputFeeder([&](engine::Input& in) {
            auto it = path.begin();
            in.pointerDown(1, *it);
            for (++it; it != path.end(); ++it) in.pointerMove(1, *it);
            in.pointerUp(1, *(path.end() - 1));
        });
        e->frame();
        e->setInputFeeder({});
    }

    // Comes before canvas and slider because both are created through it.
    std::unique_ptr<engine::Engine> e = testing_support::makeEngine(false);
    engine::GameObject& canvas;
    engine::Slider& slider;
    std::vector<float> heard;
};

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointerWithinBounds) {
    drag({{540, 360}});
    EXPECT_FLOAT_EQ(slider.value(), 5.0f);
    drag({{640, 360}, {740, 370}, {2000, 380}});
    EXPECT_FLOAT_EQ(slider.value(), 20.0f);
    drag({{450, 360}, {-50, 360}});
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
    // One unit of value is 20 on screen, so x = 540 gives (540 - 440) / 20 = 5 and 450 gives 0.5.
    // Each press and move is heard, even within one frame, and the releases add nothing.
    EXPECT_EQ(heard, (std::vector<float>{5.0f, 10.0f, 15.0f, 20.0f, 0.5f, 0.0f}));

    slider.interactable = false;
    drag({{740, 360}});
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValueAndTheRangeClampsIt) {
    slider.setValue(15.0f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.75f);
    EXPECT_FLOAT_EQ(testing_support::must(slider.fillRect.get()).anchorMax().x, 0.75f);
    EXPECT_FLOAT_EQ(testing_support::must(slider.handleRect.get()).anchorMin().x, 0.75f);
    const auto handle = e->ui().screenCenterOf(testing_support::must(slider.handleRect.get()).gameObject());
    ASSERT_TRUE(handle);
    // 440 + 0.75 * 400 = 740.
    EXPECT_NEAR(handle->x, 740.0f, 1e-3f);

    slider.setRange(10.0f, 0.0f); // given backwards
    EXPECT_FLOAT_EQ(slider.maxValue(), 10.0f);
    // The value was 15 and is pulled down to the new maximum.
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    slider.setValue(-1.0f);
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
}

} // namespace
