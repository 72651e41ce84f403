/*
 * Checks the layout arithmetic of interface elements at three levels. The first two tests call the
 * free functions with plain rectangles and numbers, with no engine. The last two build real
 * objects in the active scene of an engine and check what a RectTransform does to its children,
 * its place on the screen and its object's layer. Expected values are worked out by hand, mostly
 * on a 1280 by 720 area with y pointing up, while screen results have y pointing down.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/ExpectVec.h"

namespace {

// Layout points come out of float sums over several anchors: a looser tolerance.
void expectLayoutVec(glm::vec2 a, glm::vec2 b) { expectVec(a, b, 1e-3f); }

using engine::Anchoring;
using engine::UiRect;

// Size is the anchor span times the parent's size plus the size delta, and the rectangle lies
// around the pivot at zero. For the bottom strip: 1 * 1280 + 0 wide, 0 * 720 + 80 high, pivot
// (0.5, 0), so x runs from -640 to 640 and y from 0 to 80.
TEST(UiLayout, RectanglesFromAnchorsPivotAndSizeDelta) {
    const UiRect parent{{-640, -360}, {640, 360}};
    struct Case {
        const char* what;
        Anchoring a;
        glm::vec2 anchored;
        glm::vec2 local;   // the pivot, relative to the parent's pivot
        UiRect rect;       // in the element's own space
    };
    const Case cases[] = {
        {"centred box", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}}, {10, 20}, {10, 20},
         {{-100, -50}, {100, 50}}},
        {"top-left corner box", {{0, 1}, {0, 1}, {0, 1}, {120, 60}}, {20, -10}, {-620, 350}, {{0, -60}, {120, 0}}},
        {"full stretch inset 10", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}}, {0, 0}, {0, 0},
         {{-630, -350}, {630, 350}}},
        {"bottom strip", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 80}}, {0, 0}, {0, -360}, {{-640, 0}, {640, 80}}},
    };
    for (const Case& c : cases) {
        // The two conversions must undo each other. The corner box has its anchor at (-640, 360),
        // and adding (20, -10) gives (-620, 350).
        expectLayoutVec(engine::localFromAnchored(c.a, parent, c.anchored), c.local);
        expectLayoutVec(engine::anchoredFromLocal(c.a, parent, c.local), c.anchored);
        const UiRect r = engine::localRect(c.a, parent.size());
        expectLayoutVec(r.min, c.rect.min);
        expectLayoutVec(r.max, c.rect.max);
    }
}

TEST(UiLayout, CanvasScaleBlendsWidthAndHeight) {
    EXPECT_FLOAT_EQ(engine::canvasScaleFactor({1280, 720}, {1280, 720}, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(engine::canvasScaleFactor({2560, 1440}, {1280, 720}, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(engine::canvasScaleFactor({1280, 1440}, {1280, 720}, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(engine::canvasScaleFactor({1280, 1440}, {1280, 720}, 1.0f), 2.0f);
    // The blend is geometric: ratios 1 and 2 at one half give the square root of 2, where a plain
    // average would give 1.5.
    EXPECT_NEAR(engine::canvasScaleFactor({1280, 1440}, {1280, 720}, 0.5f), 1.41421f, 1e-4f);
}

TEST(RectTransform, ResizingAParentKeepsChildrenAnchored) {
    auto e = testing_support::makeEngine(false);
    engine::Scene& scene = e->scenes().activeScene();
    engine::GameObject& canvas = engine::createCanvas(scene, "Canvas");
    engine::GameObject& panel =
        engine::createElement(scene, "Panel", canvas.transform(), engine::anchoredAt({0.5f, 0.5f}, {400, 300}));
    engine::GameObject& corner = engine::createElement(scene, "Corner", panel.transform(),
                                                       Anchoring{{1, 1}, {1, 1}, {1, 1}, {50, 50}}, {-10, -10});
    engine::GameObject& fill = engine::createElement(scene, "Fill", panel.transform(), engine::stretched(20.0f));
    auto* panelRect = panel.getComponent<engine::RectTransform>();
    auto* cornerRect = corner.getComponent<engine::RectTransform>();
    auto* fillRect = fill.getComponent<engine::RectTransform>();

    // The panel's top-right corner is (200, 150) from its centred pivot, less 10 each way. After
    // the resize to 600 by 100 it is (300, 50), hence (290, 40).
    expectLayoutVec(glm::vec2(corner.transform().localPosition()), {190, 140});
    panelRect->setSizeDelta({600, 100});
    expectLayoutVec(cornerRect->anchoredPosition(), {-10, -10});
    expectLayoutVec(glm::vec2(corner.transform().localPosition()), {290, 40});
    expectLayoutVec(fillRect->size(), {560, 60});
    expectLayoutVec(e->ui().screenCenterOf(panel).value(), {640, 360});
    panelRect->setPivot({0, 0});
    expectLayoutVec(cornerRect->anchoredPosition(), {-10, -10});
    // The panel's pivot stays at the screen centre (640, 360), so with pivot (0, 0) the panel now
    // reaches 600 right and 100 up. The corner's left edge is 10 + 50 in from the right, its top
    // 10 below the panel's top.
    expectLayoutVec(e->ui().screenBoundsOf(corner)->min, {640 + 600 - 60, 360 - 100 + 10});
}

// A layer chosen before the component is added must survive it; an object left on its initial
// layer is moved.
TEST(RectTransform, ElementsJoinTheInterfaceLayer) {
    auto e = testing_support::makeEngine(false);
    engine::GameObject& o = e->scenes().activeScene().createObject("plain");
    o.addComponent<engine::RectTransform>();
    EXPECT_EQ(o.layer(), engine::layers::kUi);
    engine::GameObject& other = e->scenes().activeScene().createObject("ignored");
    other.setLayer(engine::layers::kIgnoreRaycast);
    other.addComponent<engine::RectTransform>();
    EXPECT_EQ(other.layer(), engine::layers::kIgnoreRaycast);
}

} // namespace
