#include "engine/headless/Script.h"

#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/engine/core/TempFolder.h"

namespace engine {
namespace {

using nlohmann::json;

TEST(Script, BadScriptsAreRefusedWithTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "a script is a JSON object"},
        {R"({"scene": 1.5})", "\"scene\" must be a name or a build index"},
        {R"({"scene": true})", "\"scene\" must be a name or a build index"},
        {R"({"frames": -1})", "\"frames\" must be a whole number of at least 0"},
        {R"({"frames": "10"})", "\"frames\" must be a whole number of at least 0"},
        {R"({"frames": 2.5})", "\"frames\" must be a whole number of at least 0"},
        {R"({"frames": 18446744073709551615})", "\"frames\" must be a whole number of at least 0"},
        {R"({"stop_when": 3})", "\"stop_when\" must be"},
        {R"({"events": {}})", "\"events\" must be an array"},
        {R"({"events": [5]})", "event 0: not an object"},
        {R"({"events": [{"press": "Play"}]})", "event 0: \"frame\" must be a whole number"},
        {R"({"events": [{"frame": -2, "press": "Play"}]})", "event 0: \"frame\" must be a whole number"},
        {R"({"events": [{"frame": 1.5, "press": "Play"}]})", "event 0: \"frame\" must be a whole number"},
        {R"({"events": [{"frame": 1}]})", "event 0: needs exactly one of press, release, click, key_down, key_up, type"},
        {R"({"events": [{"frame": 1, "press": "A", "click": "B"}]})", "event 0: needs exactly one of"},
        {R"({"events": [{"frame": 1, "press": ""}]})", "event 0: \"press\" must be a non-empty string"},
        {R"({"events": [{"frame": 1, "key_down": 32}]})", "event 0: \"key_down\" must be a non-empty string"},
        {R"({"events": [{"frame": 0, "click": "Play"}, {"frame": "3", "click": "Play"}]})", "event 1: \"frame\""},
        {R"({"events": [{"frame": 18446744073709551615, "click": "Play"}]})", "event 0: \"frame\" must be"},
        {R"({"scene": 18446744073709551615})", "\"scene\" must be a name or a build index"},
        {R"({"scene": -3})", "\"scene\" must be a name or a build index"},
        {R"({"scnee": "lv01"})", "unknown field \"scnee\" (a script has scene, frames, stop_when, events and ads)"},
        {R"({"events": [{"frame": 1, "press": "A", "fram": 2}]})", "event 0: unknown field \"fram\""},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(parseScript(json::parse(text), error).has_value()) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << " -> " << error;
    }
}

TEST(Script, AGoodScriptKeepsEventsInFrameOrderAndTiesInFileOrder) {
    std::string error;
    const auto script = parseScript(json::parse(R"({
        "scene": 3, "frames": 120, "stop_when": null,
        "events": [
            {"frame": 10, "release": "Right"},
            {"frame": 2, "press": "Right"},
            {"frame": 10, "key_down": "Space"},
            {"frame": 0, "click": "Play"},
            {"frame": 10, "key_up": "Space"},
            {"frame": 11, "type": "me@example.com"}
        ]})"),
                                    error);
    ASSERT_TRUE(script.has_value()) << error;
    EXPECT_EQ(script->scene, "3");
    EXPECT_EQ(script->frames, 120);
    EXPECT_FALSE(script->stopWhen.has_value());
    using Kind = ScriptEvent::Kind;
    const std::vector<std::tuple<long, Kind, std::string>> expected{
        {0, Kind::Click, "Play"},     {2, Kind::Press, "Right"},   {10, Kind::Release, "Right"},
        {10, Kind::KeyDown, "Space"}, {10, Kind::KeyUp, "Space"},  {11, Kind::Type, "me@example.com"},
    };
    ASSERT_EQ(script->events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(std::tie(script->events[i].frame, script->events[i].kind, script->events[i].target),
                  std::tie(std::get<0>(expected[i]), std::get<1>(expected[i]), std::get<2>(expected[i])))
            << "event " << i;
    }
}

TEST(Script, LoadingNamesTheFileThatFailedWhateverThePath) {
    testing_support::TempFolder folder;
    const auto broken = folder / "broken.json";
    testing_support::writeBytes(broken, "{\"frames\": 10,\n \"events\": [}");
    const auto wrong = folder / "wrong.json";
    testing_support::writeBytes(wrong, "{\"frames\": -3}");
    const auto twice = folder / "twice.json";
    testing_support::writeBytes(twice, R"({"frames": 10, "frames": 20})");
    const auto twiceInside = folder / "twice-inside.json";
    testing_support::writeBytes(twiceInside, R"({"events": [{"frame": 1, "click": "A"}, {"frame": 2, "frame": 3}]})");
    const auto pipe = folder / "pipe.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const std::string f = folder.path().string();
    const std::pair<std::string, std::string> cases[] = {
        {f + "/missing.json", "cannot read script " + f + "/missing.json: No such file or directory"},
        {f, "cannot read script " + f + ": it is a folder"},
        {pipe.string(), "cannot read script " + pipe.string() + ": it is not a regular file"}, // and no wait for a writer
        {broken.string(), "script " + broken.string() + ": not valid JSON at line 2, column 13: syntax error"},
        {wrong.string(), "script " + wrong.string() + ": \"frames\" must be"},
        {twice.string(), "script " + twice.string() + ": the key \"frames\" appears twice in the top-level object"},
        {twiceInside.string(), "script " + twiceInside.string() + ": the key \"frame\" appears twice in 'events[1]'"},
    };
    for (const auto& [file, reason] : cases) {
        std::string error;
        EXPECT_FALSE(loadScript(file, error).has_value()) << file;
        EXPECT_TRUE(error.starts_with(reason)) << error;
    }
}

} // namespace
} // namespace engine
