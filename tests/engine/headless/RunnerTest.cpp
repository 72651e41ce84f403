#include "engine/headless/Runner.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/StateRegistry.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

/// Notes the frames (counted from 0) in which the space key went down, was held and went up.
class SpaceWatcher : public Component {
public:
    std::vector<long> down, held, up;
    void update() override {
        const long frame = engine().time().frameCount() - 1;
        if (engine().input().getKeyDown("Space")) down.push_back(frame);
        if (engine().input().getKey("Space")) held.push_back(frame);
        if (engine().input().getKeyUp("Space")) up.push_back(frame);
    }
};

/// A scene list with a level whose "win" comes true after a set number of frames.
class RunnerTest : public testing_support::EngineTest {
protected:
    RunnerTest() {
        engine.scenes().setSceneList({{0, "Menu", ""}, {1, "Level 1", ""}});
        for (const char* name : {"Menu", "Level 1"}) {
            engine.scenes().registerScene(name, [this](Scene& scene, const SceneEntry& entry, std::string&) {
                GameObject& o = scene.createObject(entry.name + " root");
                o.transform().setLocalPosition({1.5f, -2.0f, 0.0f});
                o.setTag("Player");
                watcher = &o.addComponent<SpaceWatcher>();
                return true;
            });
        }
        engine.state().defineCondition("win", [this] { return engine.time().frameCount() >= winAt; });
        engine.state().expose("LevelController.isWin", [this] { return engine.time().frameCount() >= winAt; });
    }
    RunResult run(const std::string& text) {
        std::string error;
        auto script = parseScript(nlohmann::json::parse(text), error);
        EXPECT_TRUE(script.has_value()) << error;
        return runScript(engine, script.value_or(Script{}));
    }
    SpaceWatcher* watcher = nullptr;
    long winAt = 1000000;
};

TEST_F(RunnerTest, BadInputStopsTheRunWithExitCodeTwo) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"scene": "Nowhere"})", "unknown or broken scene 'Nowhere'"},
        {R"({"scene": 9})", "unknown or broken scene '9'"},
        {R"({"scene": 0, "stop_when": "lose"})", "unknown stop condition 'lose'"},
        {R"({"scene": 0, "events": [{"frame": 3, "key_down": "Spaec"}]})", "frame 3: unknown key name 'Spaec'"},
        {R"({"scene": 0, "events": [{"frame": 2, "click": "Play"}]})", "frame 2: unknown interface name 'Play'"},
        {R"({"scene": 0, "events": [{"frame": 1, "press": "Menu root"}]})",
         "frame 1: 'Menu root' is not an interface element"},
    };
    for (const auto& [text, reason] : cases) {
        const RunResult result = run(text);
        EXPECT_EQ(result.exitCode, kRunBadInput) << text;
        EXPECT_EQ(result.message, reason) << text;
    }
}

TEST_F(RunnerTest, UnknownKeysAndNamesAreFoundBeforeTheFirstFrame) {
    for (const char* text : {R"({"scene": 0, "frames": 5000, "events": [{"frame": 4000, "key_up": "NoSuchKey"}]})",
                             R"({"scene": 0, "frames": 5000, "events": [{"frame": 4000, "click": "Nothing"}]})"}) {
        const RunResult result = run(text);
        EXPECT_EQ(result.exitCode, kRunBadInput) << text;
        EXPECT_EQ(result.frames, 0) << text;
    }
}

TEST_F(RunnerTest, AnElementThatFailsAtItsFrameStopsTheRunRightAfterIt) {
    const RunResult result = run(R"({"scene": 0, "frames": 50, "events": [{"frame": 3, "click": "Menu root"}]})");
    EXPECT_EQ(result.exitCode, kRunBadInput);
    EXPECT_EQ(result.frames, 4);
}

TEST_F(RunnerTest, ABuildIndexMayHaveLeadingZeros) {
    for (const char* which : {"1", "01", "000001", "0000000000001"}) {
        EXPECT_TRUE(loadSceneByIndexOrName(engine, which)) << which;
        EXPECT_EQ(engine.scenes().activeName(), "Level 1") << which;
    }
    for (const char* which : {"2", "99999999999999999999", "1a"}) EXPECT_FALSE(loadSceneByIndexOrName(engine, which)) << which;
}

TEST_F(RunnerTest, KeysByNameArriveInTheirFrames) {
    const RunResult result = run(R"({"scene": "Level 1", "frames": 8, "events": [
        {"frame": 2, "key_down": "Space"}, {"frame": 5, "key_up": "Space"}]})");
    ASSERT_EQ(result.exitCode, kRunOk) << result.message;
    EXPECT_EQ(engine.scenes().activeName(), "Level 1");
    EXPECT_EQ(watcher->down, std::vector<long>{2});
    EXPECT_EQ(watcher->held, (std::vector<long>{2, 3, 4}));
    EXPECT_EQ(watcher->up, std::vector<long>{5});
}

TEST(Runner, TheFrameLimitAndTheStopCondition) {
    struct Case {
        const char* script;
        long winAt;
        int exitCode;
        long frames;
        const char* message;
    };
    const Case cases[] = {
        {R"({"scene": 0, "frames": 5})", 1000000, kRunOk, 5, ""},
        {R"({"scene": 0})", 1000000, kRunOk, 60, ""},
        {R"({"scene": 0, "frames": 0})", 1000000, kRunOk, 0, ""},
        {R"({"scene": 0, "frames": 100, "stop_when": "win"})", 30, kRunOk, 30, ""},
        {R"({"scene": 0, "frames": 100, "stop_when": "win"})", 1, kRunOk, 1, ""},
        {R"({"scene": 0, "frames": 20, "stop_when": "win"})", 30, kRunNotReached, 20,
         "\"win\" not reached within 20 frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EngineConfig config;
        config.headless = true;
        Engine engine(config);
        engine.log().setEchoToStderr(false);
        engine.scenes().setSceneList({{0, "Level", ""}});
        engine.scenes().registerScene("Level", [](Scene&, const SceneEntry&, std::string&) { return true; });
        engine.state().defineCondition("win", [&engine, &c] { return engine.time().frameCount() >= c.winAt; });
        std::string error;
        const RunResult result = runScript(engine, *parseScript(nlohmann::json::parse(c.script), error));
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.frames, c.frames);
        EXPECT_EQ(engine.time().frameCount(), c.frames);
        EXPECT_EQ(result.message, c.message);
    }
}

TEST_F(RunnerTest, TheStateDumpHoldsEveryField) {
    engine.prefs().setInt("saveScence", 21);
    engine.log().info("hello");
    winAt = 3;
    const RunResult result = run(R"({"scene": "Level 1", "frames": 10, "stop_when": "win"})");
    ASSERT_EQ(result.exitCode, kRunOk) << result.message;
    engine.time().setTimeScale(0.0f);

    const nlohmann::json dump = dumpState(engine);
    EXPECT_EQ(dump["frame"], 3);
    EXPECT_EQ(dump["scene"], (nlohmann::json{{"index", 1}, {"name", "Level 1"}}));
    EXPECT_EQ(dump["time_scale"], 0.0);
    EXPECT_NEAR(dump["game_time"].get<double>(), 3.0 / 60.0, 1e-6);
    ASSERT_EQ(dump["objects"].size(), 1u);
    const nlohmann::json& root = dump["objects"][0];
    EXPECT_EQ(root["name"], "Level 1 root");
    EXPECT_EQ(root["tag"], "Player");
    EXPECT_EQ(root["active"], true);
    EXPECT_EQ(root["position"], (nlohmann::json{1.5, -2.0, 0.0}));
    EXPECT_EQ(dump["state"], (nlohmann::json{{"LevelController.isWin", true}}));
    EXPECT_EQ(dump["prefs"], (nlohmann::json{{"saveScence", 21}}));
    const auto log = dump["log"].get<std::vector<std::string>>();
    EXPECT_EQ(log.front(), "I hello");
    EXPECT_EQ(log.back(), "I scene loaded: Level 1 (1)");
}

TEST_F(RunnerTest, TheStateDumpIsValidJsonWhateverTheBytesInIt) {
    const std::string bad = "caf\xc3 \xff\xfe end"; // a cut multi-byte sequence and two stray bytes
    scene().createObject("name " + bad).setTag("tag " + bad);
    engine.prefs().setInt("key " + bad, 1);
    engine.log().error("path " + bad);
    engine.state().expose("Game." + bad, [bad] { return nlohmann::json{{"inner " + bad, bad}}; });
    const nlohmann::json dump = dumpState(engine);
    std::string text;
    ASSERT_NO_THROW(text = dump.dump(2));
    const nlohmann::json back = nlohmann::json::parse(text);
    EXPECT_EQ(back["objects"][0]["name"], "name caf\xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd end");
    EXPECT_TRUE(back["prefs"].contains("key caf\xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd end"));
    const std::string good = "caf\xc3\xa9 \xf0\x9f\x94\xa5"; // valid UTF-8 passes untouched
    engine.log().info(good);
    EXPECT_EQ(dumpState(engine)["log"].back(), "I " + good);

    const std::string fffd = "\xef\xbf\xbd";
    const std::pair<std::string, std::string> forms[] = {
        {"\xc0\xaf", fffd + fffd},                     // overlong '/'
        {"\xed\xa0\x80", fffd + fffd + fffd},          // a UTF-16 surrogate
        {"\xf4\x90\x80\x80", fffd + fffd + fffd + fffd}, // past U+10FFFF
        {"\xe2\x82", fffd + fffd},                     // cut at the end
        {"\xe2\x82\xac", "\xe2\x82\xac"},              // the euro sign, whole
    };
    for (const auto& [bytes, shown] : forms) {
        engine.log().info(bytes);
        EXPECT_EQ(dumpState(engine)["log"].back(), "I " + shown);
    }
}

TEST_F(RunnerTest, EveryFrameIsTracedAfterItRanUpToTheStop) {
    winAt = 4;
    std::string error;
    auto script = parseScript(nlohmann::json::parse(R"({"scene": 1, "frames": 10, "stop_when": "win",
        "events": [{"frame": 1, "key_down": "Space"}]})"), error);
    ASSERT_TRUE(script) << error;
    std::vector<nlohmann::json> lines;
    runScript(engine, *script, [&](long frame) { lines.push_back(traceFrame(engine, frame, {"Level 1 root", "ghost"})); });
    ASSERT_EQ(lines.size(), 4u) << "frames 0 to 3, the last one the win";
    for (long f = 0; f < 4; ++f) EXPECT_EQ(lines[f]["frame"], f);
    EXPECT_EQ(lines[0]["objects"]["Level 1 root"]["position"], nlohmann::json({1.5, -2.0}));
    EXPECT_TRUE(lines[0]["objects"]["ghost"].is_null());
    EXPECT_EQ(lines[2]["state"]["LevelController.isWin"], false);
    EXPECT_EQ(lines[3]["state"]["LevelController.isWin"], true);
}

} // namespace
} // namespace engine
