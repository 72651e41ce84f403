#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

TEST(InputSuspend, TheGameSeesNoInputWhileSuspendedAndWhatIsStillHeldAfterwards) {
    Input input;
    input.beginFrame();
    input.keyEvent("Left", true);
    input.pointerDown(7, {10.0f, 20.0f});
    input.setSuspended(true);
    EXPECT_FALSE(input.getKey("Left"));
    EXPECT_FALSE(input.getKeyDown("Left"));
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_FALSE(input.pointerWentDown());
    EXPECT_TRUE(input.touches().empty());
    EXPECT_EQ(input.pointerEvents().size(), 1u) << "the interface still gets its pointer events";

    input.beginFrame();
    input.keyEvent("Up", true);
    input.keyEvent("Up", false);
    EXPECT_FALSE(input.getKeyUp("Up"));
    input.setSuspended(false);
    EXPECT_TRUE(input.getKey("Left")) << "a key held through the overlay reads as held again";
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(input.touches().size(), 1u);
}

} // namespace
} // namespace engine
