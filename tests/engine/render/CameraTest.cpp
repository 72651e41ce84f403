/*
 * Checks the conversion between logical screen pixels and world units, first as plain functions on
 * an OrthoView and then through a Camera component in a scene. The last test also covers which
 * camera counts as the main one as objects are added, tagged and switched off.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::OrthoView;

void expectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST(CameraConversion, ScreenEdgesMapToTheViewOfTheOrthographicSize) {
    // Half the height is 5.625 units for 360 pixels, so one unit is 64 pixels and half the width
    // is 10 units. The left edge is then 3 - 10 = -7 and the top is -2 + 5.625 = 3.625.
    const OrthoView view{{3.0f, -2.0f, -10.0f}, 5.625f, {1280.0f, 720.0f}};
    struct Case {
        glm::vec3 screen;
        glm::vec3 world;
    };
    const Case cases[] = {
        {{640.0f, 360.0f, 10.0f}, {3.0f, -2.0f, 0.0f}},        // centre, at depth 10 from z = -10
        {{0.0f, 0.0f, 0.0f}, {-7.0f, 3.625f, -10.0f}},         // top left: y is down on screen
        {{1280.0f, 720.0f, 0.0f}, {13.0f, -7.625f, -10.0f}},   // bottom right
        {{704.0f, 360.0f, 0.0f}, {4.0f, -2.0f, -10.0f}},       // 64 logical pixels per unit
    };
    for (const Case& c : cases) {
        expectNear(engine::screenToWorld(view, c.screen), c.world);
        expectNear(engine::worldToScreen(view, c.world), c.screen);
    }
}

TEST(CameraConversion, RoundTripsForOtherSizesAndScreens) {
    const OrthoView views[] = {{{0, 0, 0}, 2.0f, {1280, 720}}, {{-40, 12, 5}, 9.5f, {1920, 1080}},
                               {{1, 1, 1}, 5.625f, {800, 600}}};
    // These are screen points; some lie off the screen or behind the camera, and they must not be
    // clamped.
    const glm::vec3 points[] = {{0, 0, 0}, {17.5f, -3.25f, 10.0f}, {-123.0f, 456.0f, -2.0f}};
    for (const OrthoView& v : views) {
        for (const glm::vec3& p : points) expectNear(engine::worldToScreen(v, engine::screenToWorld(v, p)), p);
    }
}

TEST(CameraComponent, MainCameraPrefersTheTaggedOneAndFollowsItsObject) {
    auto e = testing_support::makeEngine(false);
    engine::Scene& scene = e->scenes().activeScene();
    EXPECT_EQ(engine::Camera::main(*e), nullptr);

    auto& plain = scene.createObject("plain").addComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(*e), &plain);
    engine::GameObject& tagged = scene.createObject("main");
    tagged.setTag("MainCamera");
    auto& mainCam = tagged.addComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(*e), &mainCam);

    tagged.transform().setPosition({5.0f, 1.0f, -10.0f});
    // The screen's centre maps to the camera's own x and y whatever its size, so this checks only
    // that the object's position is followed.
    expectNear(mainCam.screenToWorld({640.0f, 360.0f, 10.0f}), {5.0f, 1.0f, 0.0f});
    tagged.setActive(false);
    EXPECT_EQ(engine::Camera::main(*e), &plain);
}

} // namespace
