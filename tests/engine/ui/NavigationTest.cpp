/*
 * Checks moving a UI selection by direction, first as plain geometry and then through a running
 * engine. The geometric test gives rectangles to stepTarget and nearestTo, which answer with an
 * index into the list or with nothing. The fixture puts real buttons on a canvas, and each click
 * appends the button's name to one shared string, so that string shows which buttons fired and in
 * what order.
 */
#include "engine/ui/Navigation.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::NavDirection;
using engine::UiRect;

UiRect box(float x, float y) { return {{x - 40, y - 40}, {x + 40, y + 40}}; }

TEST(NavigationTest, AStepLandsOnTheNearestAheadPreferringItsOwnRow) {
    // Two rows of three, 200 apart, and one stray button lower right, a little off the grid.
    const std::vector<UiRect> grid{box(100, 100), box(300, 100), box(500, 100),
                                   box(100, 300), box(300, 300), box(500, 300), box(700, 380)};
    // Apart from (300, 180), each starting box is also in the grid, as box(300, 100) is entry 1,
    // so a step must not count its own start as lying ahead. An empty lands means nothing lies
    // that way.
    struct Case {
        UiRect from;
        NavDirection direction;
        std::optional<std::size_t> lands;
    } cases[] = {
        {box(300, 100), NavDirection::Right, 2},
        {box(300, 100), NavDirection::Left, 0},
        {box(300, 100), NavDirection::Down, 4},
        {box(300, 300), NavDirection::Up, 1},
        {box(500, 300), NavDirection::Right, 6},       // the only one ahead
        {box(500, 100), NavDirection::Right, 6},       // still, though in another row
        {box(100, 100), NavDirection::Left, std::nullopt},
        {box(300, 100), NavDirection::Up, std::nullopt},
        {box(300, 180), NavDirection::Right, 2},       // along its row before the nearer one below
        {box(700, 380), NavDirection::Up, 5},          // the nearest above, though aside
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::stepTarget(c.from, c.direction, grid), c.lands)
            << c.from.center().x << "," << c.from.center().y << " dir " << static_cast<int>(c.direction);
    }
    // The point is about 80 from the centre of entry 4 and about 120 from that of entry 1. An
    // empty list gives no index rather than 0.
    EXPECT_EQ(engine::nearestTo({290, 220}, grid), 4u);
    EXPECT_EQ(engine::nearestTo({0, 0}, {}), std::nullopt);
}

class UiNavigationTest : public ::testing::Test {
protected:
    UiNavigationTest() : canvas(engine::createCanvas(e->scenes().activeScene(), "Canvas")) {}

    /// A 100x100 button whose centre is at logical (x, y), counting its clicks.
    engine::Button& button(const std::string& name, float x, float y, engine::Transform* parent = nullptr) {
        engine::Button& b = engine::createButton(e->scenes().activeScene(), name, parent ? *parent : canvas.transform(),
                                                 engine::anchoredAt({0, 1}, {100, 100}), {x, -y}, {});
        b.onClick([this, name] { clicked += name + " "; });
        return b;
    }
    engine::UiSystem& ui() { return e->ui(); }
    std::string selected() { return ui().selected() ? ui().selected()->name() : "none"; }

    // Must stay above canvas: members initialise in declaration order, and canvas is created
    // through e.
    std::unique_ptr<engine::Engine> e = testing_support::makeEngine(false);
    engine::GameObject& canvas;
    std::string clicked;
};

TEST_F(UiNavigationTest, StepsReachOnlyWhatAPressCouldAndEnterClicksIt) {
    button("play", 640, 500);
    button("sound", 100, 100);
    button("more", 1180, 100);
    engine::Button& off = button("off", 640, 200);
    off.interactable = false;

    EXPECT_FALSE(ui().submit()) << "nothing selected";
    ASSERT_TRUE(ui().navigate(NavDirection::Down)) << "the first step selects the one nearest the centre";
    EXPECT_EQ(selected(), "play");
    EXPECT_TRUE(ui().selectedByNavigation());
    // off is straight above play but cannot be pressed. sound and more are both 400 up and 540
    // aside, and the one created first is expected.
    EXPECT_TRUE(ui().navigate(NavDirection::Up));
    EXPECT_EQ(selected(), "sound") << "not the one that cannot be pressed";
    EXPECT_TRUE(ui().navigate(NavDirection::Right));
    EXPECT_EQ(selected(), "more");
    // A step with nothing ahead fails and keeps the selection, which is why submit still clicks
    // more.
    EXPECT_FALSE(ui().navigate(NavDirection::Right));
    EXPECT_TRUE(ui().submit());
    EXPECT_EQ(clicked, "more ");

    // A popup over everything: only its own buttons can be reached, and a covered selection is not pressed.
    engine::GameObject& popup = engine::createImage(e->scenes().activeScene(), "popup", canvas.transform(),
                                                    engine::stretched(), {0, 0}, "", {0, 0, 0, 0.6f})
                                    .gameObject();
    button("ok", 640, 400, &popup.transform());
    // Being covered does not clear the selection, so the pointer dereferenced here still leads to
    // more.
    EXPECT_FALSE(ui().isReachable(*ui().selected()));
    EXPECT_FALSE(ui().submit());
    EXPECT_EQ(clicked, "more ");
    EXPECT_TRUE(ui().navigate(NavDirection::Left));
    EXPECT_EQ(selected(), "ok");
    // sound lies to the left and above, but under the popup, so both steps fail and ok stays
    // selected.
    EXPECT_FALSE(ui().navigate(NavDirection::Left));
    EXPECT_FALSE(ui().navigate(NavDirection::Up));
    EXPECT_TRUE(ui().submit());
    EXPECT_EQ(clicked, "more ok ");

    // A press takes the selection back to the pointer's way.
    popup.setActive(false);
    // The popup has to be inactive by now, since it covers sound and would take this press.
    e->setInputFeeder([](engine::Input& in) {
        in.pointerDown(1, {100, 100});
        in.pointerUp(1, {100, 100});
    });
    e->frame();
    EXPECT_EQ(selected(), "sound");
    EXPECT_FALSE(ui().selectedByNavigation());
}

} // namespace
