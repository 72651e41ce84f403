// --record: a run's input written down as a script replays to the very same end.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/headless/EventFeeder.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/core/TempFolder.h"
#include "tests/support/Playground.h"
#include "tests/support/RunBinary.h"

namespace game {
namespace {

using testing::runGame;
using testing_support::TempFolder;

class Recording : public ::testing::TestWithParam<std::string> {
protected:
    /// Runs `script` headless on a data folder of its own and gives its state dump.
    nlohmann::json run(const std::string& name, const std::string& script, const std::string& more = "") {
        const std::string dump = (folder / (name + ".json")).string();
        const auto [code, output] = runGame("--headless --data-dir " + (folder / name).string() + " --script " + script +
                                            " --dump-state " + dump + " " + more);
        EXPECT_EQ(code, 0) << output;
        return nlohmann::json::parse(testing_support::readBytes(dump));
    }
    TempFolder folder;
};

// Keys, held buttons, and a click on a popup through a death and a watched video: the recording
// is made while a script plays, then played on its own, and both runs end alike in every object.
TEST_P(Recording, ReplaysToTheSameEnd) {
    const std::string recording = (folder / "recorded.json").string();
    const auto original = run("original", std::string(EMBERFROST_SOURCE_DIR) + "/tests/replays/" + GetParam(),
                              "--record " + recording);
    const auto recorded = nlohmann::json::parse(testing_support::readBytes(recording));
    EXPECT_EQ(recorded["stop_when"], "win");
    EXPECT_EQ(recorded["frames"], original["frame"]);
    const auto replayed = run("replayed", recording);
    EXPECT_EQ(replayed["frame"], original["frame"]);
    EXPECT_EQ(replayed["state"], original["state"]);
    EXPECT_TRUE(replayed["objects"] == original["objects"]) << "the objects are not where the original run left them";
}

INSTANTIATE_TEST_SUITE_P(Replays, Recording,
                         ::testing::Values("EasyModelv1-revive.json", "EasyModelv2.json"));

class GoneElement : public testing::Playground {};

// A button pressed, then gone before the finger lifts (as the next level's button is, once its
// level is left): the recording's release still lets the finger go, where it went down.
TEST_F(GoneElement, ItsReleaseLiftsTheFingerWhereItPressed) {
    load("EasyModelv1");
    engine::Script script;
    script.events = {{0, engine::ScriptEvent::Kind::Press, "btnPause"}, {1, engine::ScriptEvent::Kind::Release, "btnPause"}};
    engine::EventFeeder feeder(engine, script);
    const glm::vec2 pressedAt = *engine.ui().screenCenterOf(object("btnPause"));
    engine::Input& input = engine.input();
    feeder.feed(input, 0);
    ASSERT_TRUE(input.pointerHeld());
    engine.scenes().activeScene().destroy(object("btnPause"));
    frames(1);
    ASSERT_EQ(engine.find("btnPause"), nullptr);
    input.beginFrame();
    feeder.feed(input, 1);
    EXPECT_EQ(feeder.error(), "");
    EXPECT_FALSE(input.pointerHeld());
    ASSERT_FALSE(input.pointerEvents().empty());
    EXPECT_EQ(input.pointerEvents().back().position, pressedAt);
}

} // namespace
} // namespace game
