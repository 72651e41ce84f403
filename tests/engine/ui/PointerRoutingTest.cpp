/*
 * Feeds simulated pointers into whole engine frames and checks which element hears the press,
 * release, click, drag or selection. Tests build buttons on a shared canvas, attach a probe or
 * listeners, then hand input to the frame helper, which runs one frame with it. Later tests cover
 * scrolling, where a drag takes the pointer away from a button, the arithmetic that keeps scrolled
 * content in view, and a script runner that presses elements by name. Positions are logical screen
 * coordinates with y growing downwards and the centre at (640, 360).
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/headless/Runner.h"
#include "engine/headless/Script.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::Button;
using engine::GameObject;

/// What a game component bound to an element's pointer events would see (a hold button).
struct HoldProbe : engine::Component, engine::PointerHandler {
    // Cleared by onPointerUp and nothing else, so a press that turns into a drag must also deliver
    // an up event, or this stays true.
    bool held = false;
    int clicks = 0;
    void onPointerDown(const engine::PointerEventData&) override { held = true; }
    void onPointerUp(const engine::PointerEventData&) override { held = false; }
    void onPointerClick(const engine::PointerEventData&) override { ++clicks; }
};

// Returns a reference, so a missing image is thrown as an error instead of being passed on as
// null.
engine::Image& imageOf(Button& b) {
    auto* image = b.gameObject().getComponent<engine::Image>();
    if (!image) throw std::logic_error("button without image");
    return *image;
}

class PointerRoutingTest : public ::testing::Test {
protected:
    PointerRoutingTest() : canvas(engine::createCanvas(scene(), "Canvas")) {}

    engine::Scene& scene() { return e->scenes().activeScene(); }
    /// A 100x100 button whose centre is at logical (x, y).
    Button& button(const std::string& name, float x, float y, engine::Transform* parent = nullptr) {
        // Anchored positions grow upwards from the parent's top left corner, so the downward y is
        // negated.
        return engine::createButton(scene(), name, parent ? *parent : canvas.transform(),
                                    engine::anchoredAt({0, 1}, {100, 100}), {x, -y}, {});
    }
    // The probe sits on the same object as the Button, and both are expected to receive the
    // pointer events.
    HoldProbe& probe(Button& b) { return b.gameObject().addComponent<HoldProbe>(); }
    // Installs the feed for one frame and then replaces it with an empty one, so a later frame
    // does not replay the input. This also lets a feed capture locals by reference, because it is
    // gone before they are.
    void frame(const std::function<void(engine::Input&)>& feed) {
        e->setInputFeeder(feed);
        e->frame();
        e->setInputFeeder({});
    }

    // Has to be declared before canvas, whose initialiser reaches the scene through e.
    std::unique_ptr<engine::Engine> e = testing_support::makeEngine(false);
    GameObject& canvas;
};

TEST_F(PointerRoutingTest, TwoFingersHoldTwoButtonsAndEachReleaseGoesToItsOwn) {
    HoldProbe& left = probe(button("Left", 100, 620));
    HoldProbe& jump = probe(button("Jump", 1180, 620));
    frame([](engine::Input& in) { in.pointerDown(1, {100, 620}); });
    frame([](engine::Input& in) { in.pointerDown(2, {1180, 620}); });
    EXPECT_TRUE(left.held);
    EXPECT_TRUE(jump.held);
    // The left finger slides off its button: still held; it lets go elsewhere: released, no click.
    frame([](engine::Input& in) { in.pointerMove(1, {400, 400}); });
    EXPECT_TRUE(left.held);
    // The release goes to the element that was pressed, not to what is under the finger at (400,
    // 400). Otherwise left would stay held for good.
    frame([](engine::Input& in) { in.pointerUp(1, {400, 400}); });
    EXPECT_FALSE(left.held);
    EXPECT_EQ(left.clicks, 0);
    EXPECT_TRUE(jump.held);
    // Five units off the centre is still within the button's half size of 50, so this release also
    // counts as a click.
    frame([](engine::Input& in) { in.pointerUp(2, {1185, 615}); });
    EXPECT_FALSE(jump.held);
    EXPECT_EQ(jump.clicks, 1);
}

TEST_F(PointerRoutingTest, ClickListenersRunOnReleaseOverTheButtonWhileInteractable) {
    Button& b = button("Play", 640, 360);
    int clicks = 0, presses = 0, releases = 0;
    b.onClick([&] { ++clicks; });
    b.onPress([&] { ++presses; });
    b.onRelease([&] { ++releases; });
    // Press and release arrive in the same frame and must both be handled, in order. The release
    // at (660, 380) is 20 off the centre on each axis, well inside the button.
    frame([](engine::Input& in) {
        in.pointerDown(engine::Input::kMouseId, {640, 360});
        in.pointerUp(engine::Input::kMouseId, {660, 380});
    });
    EXPECT_EQ((std::vector<int>{clicks, presses, releases}), (std::vector<int>{1, 1, 1}));
    b.interactable = false;
    frame([](engine::Input& in) {
        in.pointerDown(engine::Input::kMouseId, {640, 360});
        in.pointerUp(engine::Input::kMouseId, {640, 360});
    });
    // A button that is not interactable drops the press and the click but still reports the
    // release. A release listener must therefore cope with a release that had no press before it.
    EXPECT_EQ((std::vector<int>{clicks, presses, releases}), (std::vector<int>{1, 1, 2}));
}

TEST_F(PointerRoutingTest, HitTestingFindsTheTopMostActiveTargetAndHonoursPadding) {
    Button& under = button("Under", 640, 360);
    Button& over = button("Over", 660, 360);
    // Under spans x from 590 to 690 and Over from 610 to 710, so 650 lies in both and 595 in Under
    // alone.
    EXPECT_EQ(e->ui().hitTest({650, 360}), &over.gameObject());   // created later: drawn on top
    EXPECT_EQ(e->ui().hitTest({595, 360}), &under.gameObject());
    EXPECT_EQ(e->ui().hitTest({640, 100}), nullptr);

    over.gameObject().setActive(false);
    EXPECT_EQ(e->ui().hitTest({650, 360}), &under.gameObject());
    // With Over inactive and Under no longer a raycast target, the point finds nothing: the canvas
    // itself does not count as a hit.
    imageOf(under).raycastTarget = false;
    EXPECT_EQ(e->ui().hitTest({650, 360}), nullptr);

    // A hold button's touch area reaches past its drawing.
    Button& jump = button("Jump", 1180, 620);
    EXPECT_EQ(e->ui().hitTest({1180, 520}), nullptr);
    // The button's top edge is at y = 570, and a padding of 40 moves the touchable edge to 530. So
    // 540 now hits, while 500 is still outside.
    imageOf(jump).hitPadding = 40.0f;
    EXPECT_EQ(e->ui().hitTest({1180, 540}), &jump.gameObject());
    EXPECT_EQ(e->ui().hitTest({1180, 500}), nullptr);

    // A label on a button passes hits to it: the button hears the press.
    HoldProbe& p = probe(jump);
    frame([](engine::Input& in) { in.pointerDown(5, {1180, 620}); });
    EXPECT_TRUE(p.held);
}

TEST_F(PointerRoutingTest, PressingASelectableSelectsItAndPressingAnythingElseClears) {
    Button& swap = button("Swap", 640, 80);
    Button& off = button("Off", 900, 80);
    off.interactable = false;
    engine::createImage(scene(), "Panel", canvas.transform(), engine::anchoredAt({0.5f, 0.5f}, {200, 200}), {0, 0}, {});
    struct Case {
        glm::vec2 at;
        GameObject* selected;
    };
    // Order matters, because the selection carries over from row to row. The third row selects
    // swap again so that the fourth has something to clear, and the last starts from no selection,
    // so off must fail to gain one.
    const Case cases[] = {
        {{640, 80}, &swap.gameObject()},
        {{640, 360}, nullptr},             // a plain image is not selectable
        {{640, 80}, &swap.gameObject()},
        {{100, 600}, nullptr},             // the world: nothing under the pointer
        {{900, 80}, nullptr},              // not interactable
    };
    for (const Case& c : cases) {
        frame([&](engine::Input& in) {
            in.pointerDown(9, c.at);
            in.pointerUp(9, c.at);
        });
        GameObject* selected = e->ui().selected();
        EXPECT_EQ(selected, c.selected) << c.at.x << "," << c.at.y;
        if (selected) {
            EXPECT_EQ(selected->layer(), engine::layers::kUi);
        }
    }
    frame([](engine::Input& in) { in.pointerDown(9, {640, 80}); });
    // No frame runs between this and the check, so the selection must be gone at once and not at
    // the next update.
    swap.gameObject().setActive(false);
    EXPECT_EQ(e->ui().selected(), nullptr);
}

TEST_F(PointerRoutingTest, DraggingAListByItsButtonScrollsWithoutClicking) {
    engine::ScrollView& list = engine::createScrollView(scene(), "List", canvas.transform(),
                                                        engine::anchoredAt({0.5f, 0.5f}, {300, 300}), {0, 0},
                                                        {300, 900});
    engine::Transform& content = testing_support::must(list.content.get()).transform();
    Button& item = button("Item", 150, 150, &content);      // in content space: (150, -150) from its top left
    item.gameObject().getComponent<engine::RectTransform>()->setAnchoredPosition({150, -150});
    Button& hidden = button("Hidden", 150, 750, &content);  // below the visible area
    hidden.gameObject().getComponent<engine::RectTransform>()->setAnchoredPosition({150, -750});
    HoldProbe& itemProbe = probe(item);
    int clicks = 0;
    item.onClick([&] { ++clicks; });
    e->frame();
    EXPECT_EQ(e->ui().hitTest({640, 660}), nullptr) << "clipped by the scroll view";

    const glm::vec2 itemCentre = e->ui().screenCenterOf(item.gameObject()).value();
    frame([&](engine::Input& in) { in.pointerDown(1, itemCentre); });
    EXPECT_TRUE(itemProbe.held);
    frame([&](engine::Input& in) { in.pointerMove(1, itemCentre + glm::vec2(0, -30)); });
    // The content ends 230 along, measured from the press point, so movement made before the drag
    // is recognised is not lost. Screen y grows down and the anchored y grows up, which turns -230
    // into +230.
    frame([&](engine::Input& in) { in.pointerMove(1, itemCentre + glm::vec2(0, -230)); });
    EXPECT_FALSE(itemProbe.held) << "a drag lets go of the button";
    frame([&](engine::Input& in) { in.pointerUp(1, itemCentre + glm::vec2(0, -230)); });
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(testing_support::must(list.content.get()).anchoredPosition().y, 230.0f, 1e-3f);

    // It cannot be pulled past its end: 900 tall in a 300 view scrolls at most 600.
    frame([](engine::Input& in) {
        // Starting from 230, another 1400 of upward travel would give 1630 without the limit. The
        // whole gesture is handled inside one frame.
        in.pointerDown(2, {640, 500});
        in.pointerMove(2, {640, 200});
        in.pointerMove(2, {640, -900});
        in.pointerUp(2, {640, -900});
    });
    EXPECT_NEAR(testing_support::must(list.content.get()).anchoredPosition().y, 600.0f, 1e-3f);
    // The wheel scrolls it back up.
    frame([](engine::Input& in) {
        // The mouse is first placed over the list, which spans y from 210 to 510. A wheel amount
        // of +2 then takes two steps off the offset of 600.
        in.pointerMove(engine::Input::kMouseId, {640, 360});
        in.addWheel({0, 2});
    });
    EXPECT_NEAR(testing_support::must(list.content.get()).anchoredPosition().y, 600.0f - 2 * list.wheelStep, 1e-3f);
}

TEST(ScrollCorrection, KeepsContentCoveringTheViewOrRestingByItsPivot) {
    // Here y grows upwards, so the view's top is 0 and its bottom is -300.
    const engine::UiRect view{{0, -300}, {300, 0}};
    struct Case {
        engine::UiRect content;
        glm::vec2 pivot;
        glm::vec2 correction;
    };
    // Content from -1000 to -100 has its top 100 under the view's top, hence +100. Content from
    // -200 to 700 has its bottom 100 above the view's bottom, hence -100. When the content is only
    // 200 tall, the pivot's y decides which edges meet: 1 moves the top from 50 to 0, and 0 moves
    // the bottom from -150 to -300.
    const Case cases[] = {
        {{{0, -900}, {300, 0}}, {0, 1}, {0, 0}},         // at the top: fine
        {{{0, -850}, {300, 50}}, {0, 1}, {0, 0}},        // scrolled a little: fine
        {{{0, -890}, {300, 10}}, {0, 1}, {0, 0}},
        {{{0, -800}, {300, 100}}, {0, 1}, {0, 0}},
        {{{0, -1000}, {300, -100}}, {0, 1}, {0, 100}},   // pulled below its top: back up
        {{{0, -200}, {300, 700}}, {0, 1}, {0, -100}},    // pushed past its bottom: back down
        {{{0, -150}, {300, 50}}, {0, 1}, {0, -50}},      // shorter than the view: rests at the top
        {{{0, -150}, {300, 50}}, {0, 0}, {0, -150}},     // ... or at the bottom, by its pivot
    };
    for (const Case& c : cases) {
        const glm::vec2 d = engine::scrollCorrection(view, c.content, c.pivot, false, true);
        EXPECT_FLOAT_EQ(d.x, c.correction.x);
        EXPECT_FLOAT_EQ(d.y, c.correction.y) << c.content.min.y << ".." << c.content.max.y;
    }
}

TEST_F(PointerRoutingTest, TheHeadlessRunnerPressesElementsByName) {
    HoldProbe& jump = probe(button("Jump", 1180, 620));
    int clicks = 0;
    button("Pause", 1220, 60).onClick([&] { ++clicks; });
    // Gets one entry per frame from Recorder::update, so an index here is a script frame number.
    std::vector<bool> heldPerFrame;
    auto& recorder = scene().createObject("recorder");
    struct Recorder : engine::Component {
        HoldProbe* probe = nullptr;
        std::vector<bool>* out = nullptr;
        void update() override { out->push_back(probe->held); }
    };
    auto& r = recorder.addComponent<Recorder>();
    r.probe = &jump;
    r.out = &heldPerFrame;

    engine::Script script;
    script.frames = 5;
    // Pause is clicked while Jump is held, and that click must not let go of Jump.
    script.events = {{1, engine::ScriptEvent::Kind::Press, "Jump"},
                     {2, engine::ScriptEvent::Kind::Click, "Pause"},
                     {3, engine::ScriptEvent::Kind::Release, "Jump"}};
    const engine::RunResult result = engine::runScript(*e, script);
    EXPECT_EQ(result.exitCode, engine::kRunOk) << result.message;
    EXPECT_EQ(clicks, 1);
    // The press of frame 1 already shows at index 1 and the release of frame 3 at index 3, so
    // input reaches the handlers before components update in the same frame.
    EXPECT_EQ(heldPerFrame, (std::vector<bool>{false, true, true, false, false}));
    // recorder is a bare scene object outside the canvas, so it has no place on the screen to
    // report.
    EXPECT_FALSE(e->ui().screenCenterOf(recorder).has_value());
}

} // namespace
