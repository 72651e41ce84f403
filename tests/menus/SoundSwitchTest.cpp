#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "menus/AmbientSound.h"
#include "menus/AudioControl.h"
#include "menus/buttongSoundControl.h"
#include "tests/support/ToneFile.h"

namespace game {
namespace {

constexpr const char* kSwitchedOn = "theem dong mo am thanh bg vao";

/// An engine with a working (dummy) sound device, so that what plays can be counted, and a scene
/// "room" that holds an audio controller and a toggle button.
class SoundSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Per process: other test runs on this machine use the same temporary folder.
        const auto dir = std::filesystem::path(::testing::TempDir()) / ("sound_switch_" + std::to_string(getpid())) /
                         info->name();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "sounds");
        testing::writeTone(dir / "sounds" / "tone.wav", 5.0);
        std::ofstream(dir / "sounds" / "groups.json")
            << R"({"groups": {"theme": {"clips": ["sounds/tone.wav"]}, "wind": {"clips": ["sounds/tone.wav"]}}})";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::EngineConfig config;
        config.display.window = false;
        config.assetDir = dir;
        engine_.emplace(config);
        engine_->log().setEchoToStderr(false);
        ASSERT_TRUE(engine_->audio().hasDevice());

        AudioControl::enbaleSound = true; // as when the application starts
        engine_->scenes().registerScene("room", [](engine::Scene& scene, const engine::SceneEntry&, std::string&) {
            scene.createObject("audio").addComponent<AudioControl>();
            engine::GameObject& canvas = engine::createCanvas(scene, "canvas");
            engine::GameObject& toggle =
                engine::createImage(scene, "toggle", canvas.transform(), engine::anchoredAt({0.5f, 0.5f}, {96, 96}),
                                    {0, 0}, "ui/on.svg")
                    .gameObject();
            auto& control = toggle.addComponent<buttongSoundControl>();
            control.sprOn = "ui/on.svg";
            control.sprOff = "ui/off.svg";
            return true;
        });
        engine_->scenes().registerScene("hall", [](engine::Scene& scene, const engine::SceneEntry&, std::string&) {
            scene.createObject("ambience").addComponent<AmbientSound>().group = "wind";
            return true;
        });
        enter();
    }

    void enter() {
        ASSERT_TRUE(engine_->scenes().loadScene(std::string("room")));
        engine_->frame();
    }
    engine::Audio& audio() { return engine_->audio(); }
    buttongSoundControl& toggle() { return *engine_->find("toggle")->getComponent<buttongSoundControl>(); }
    std::string picture() { return engine_->find("toggle")->getComponent<engine::Image>()->sprite(); }
    long logCount(const std::string& line) {
        const auto lines = engine_->log().lines();
        return std::count(lines.begin(), lines.end(), "I " + line);
    }

    std::optional<engine::Engine> engine_;
};

TEST_F(SoundSwitchTest, OffSilencesTheGroupsAtOnceAndOnAgainRestartsNothing) {
    AudioControl& audio = *AudioControl::Instance;
    audio.OpenSound("theme");
    ASSERT_EQ(engine_->audio().playingInGroup("theme"), 1);

    toggle().ClickSound();
    EXPECT_FALSE(AudioControl::enbaleSound);
    EXPECT_EQ(picture(), "ui/off.svg");
    EXPECT_EQ(engine_->audio().playingInGroup("theme"), 0) << "stopped at once";
    audio.OpenSound("theme");
    EXPECT_EQ(engine_->audio().playingInGroup("theme"), 0);
    EXPECT_EQ(logCount(kSwitchedOn), 0);

    // Off, a group is still stopped on request.
    engine_->audio().playGroup("wind");
    audio.StopSound("wind");
    EXPECT_EQ(engine_->audio().playingInGroup("wind"), 0);

    toggle().ClickSound();
    EXPECT_TRUE(AudioControl::enbaleSound);
    EXPECT_EQ(picture(), "ui/on.svg");
    EXPECT_EQ(logCount(kSwitchedOn), 1);
    EXPECT_EQ(engine_->audio().playingInGroup("theme"), 0) << "what was stopped stays stopped";
    audio.OpenSound("theme");
    EXPECT_EQ(engine_->audio().playingInGroup("theme"), 1);
}

TEST_F(SoundSwitchTest, TheFlagAndItsPictureOutliveTheSceneAndLeaveTheGlobalPauseAlone) {
    audio().setPaused(true);
    toggle().ClickSound();
    EXPECT_TRUE(audio().paused()) << "the switch leaves the global pause as it was";
    audio().setPaused(false);
    toggle().ClickSound();
    EXPECT_FALSE(audio().paused());
    toggle().ClickSound();
    ASSERT_FALSE(AudioControl::enbaleSound);

    AudioControl* before = AudioControl::Instance.get();
    enter();
    EXPECT_EQ(picture(), "ui/off.svg") << "a toggle in a new scene shows the flag as it stands";
    EXPECT_FALSE(AudioControl::enbaleSound);
    EXPECT_NE(AudioControl::Instance.get(), before) << "the newest controller is the instance";
    EXPECT_NE(engine_->find("audio"), nullptr);
    // Both controllers live on among the survivors of scene loads.
    const auto& survivors = engine_->scenes().persistentScene().objects();
    EXPECT_EQ(std::count_if(survivors.begin(), survivors.end(), [](const auto& o) { return o->name() == "audio"; }), 2);

    // Its image appears again when the button is shown again, with the flag switched meanwhile.
    engine_->find("toggle")->setActive(false);
    AudioControl::enbaleSound = true;
    engine_->find("toggle")->setActive(true);
    EXPECT_EQ(picture(), "ui/on.svg");
}

TEST_F(SoundSwitchTest, AnAmbientGroupKeepsPlayingWhileSwitchedOnAndStopsWithItsScene) {
    ASSERT_TRUE(engine_->scenes().loadScene(std::string("hall")));
    engine_->frame(); // the hall replaces the room at the end of this frame
    engine_->frame();
    EXPECT_EQ(audio().playingInGroup("wind"), 0) << "the scene's first frame is not held up by decoding";
    for (int i = 0; i < 4; ++i) engine_->frame();
    EXPECT_EQ(audio().playingInGroup("wind"), 1) << "once, not again while it plays";
    engine_->audio().mixer()->halt(-1); // as if the clip had run out
    engine_->frame();
    EXPECT_EQ(audio().playingInGroup("wind"), 1) << "started again";

    AudioControl::enbaleSound = false;
    AudioControl::Instance->StopAllSound();
    engine_->frame();
    engine_->frame();
    EXPECT_EQ(audio().playingInGroup("wind"), 0) << "silent while switched off";
    AudioControl::enbaleSound = true;
    engine_->frame();
    EXPECT_EQ(audio().playingInGroup("wind"), 1) << "back once switched on";

    enter(); // another scene: the hall and its ambience go
    EXPECT_EQ(audio().playingInGroup("wind"), 0);
}

} // namespace
} // namespace game
