#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/Mixer.h"
#include "engine/audio/Music.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/ToneFile.h"
#include "tests/engine/core/TempFolder.h"

namespace engine {
namespace {

struct Setup {
    const char* name;
    const char* driver;
    bool headless;
    bool device; ///< whether a sound device is expected
};

/// Runs each case with a working (dummy) sound device, with no driver at all, and headless.
class AudioTest : public ::testing::TestWithParam<Setup> {
protected:
    void SetUp() override {
        if (const char* before = std::getenv("SDL_AUDIODRIVER")) driverBefore_ = before;
        setenv("SDL_AUDIODRIVER", GetParam().driver, 1);

        // A folder of its own: test runs of other checkouts share this machine's temporary folder.
        dir_ = folder_.path();
        std::filesystem::create_directories(dir_ / "sounds");
        game::testing::writeTone(dir_ / "sounds" / "tone.wav", 2.0);
        game::testing::writeTone(dir_ / "sounds" / "blip.wav", 0.05);
        std::ofstream(dir_ / "sounds" / "groups.json") << R"({"groups": {
            "tone": {"clips": ["sounds/tone.wav"], "volume": 0.5, "pitch": 0.5},
            "ghost": {"clips": ["sounds/ghost.wav"]}
        }})";
        EngineConfig config;
        config.headless = GetParam().headless;
        config.display.window = false;
        config.assetDir = dir_;
        engine_.emplace(config);
        engine_->log().setEchoToStderr(false);
    }
    void TearDown() override {
        engine_.reset();
        if (driverBefore_) {
            setenv("SDL_AUDIODRIVER", driverBefore_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

    bool device() const { return GetParam().device; }
    Audio& audio() { return engine_->audio(); }
    /// What reaches the device; only where there is one.
    Mixer& mixer() {
        Mixer* m = audio().mixer();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    long logCount(const std::string& needle) {
        const auto lines = engine_->log().lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(needle) != std::string::npos; });
    }
    SoundSource& source(const std::string& clip) {
        auto& s = engine_->scenes().activeScene().createObject("speaker").addComponent<SoundSource>();
        s.clip = clip;
        return s;
    }

    std::optional<std::string> driverBefore_;
    testing_support::TempFolder folder_;
    std::filesystem::path dir_;
    std::optional<Engine> engine_;
};

TEST_P(AudioTest, EveryCallWorksWithOrWithoutADevice) {
    EXPECT_EQ(audio().hasDevice(), device());

    SoundSource& tone = source("sounds/tone.wav");
    tone.play();
    EXPECT_EQ(tone.isPlaying(), device());
    tone.stop();
    EXPECT_FALSE(tone.isPlaying());

    audio().music().play("sounds/tone.wav");
    EXPECT_EQ(audio().music().isPlaying(), device());
    audio().music().setVolume(0.5f);
    audio().music().stop();
    EXPECT_FALSE(audio().music().isPlaying());

    audio().playGroup("tone");
    audio().playGroup("tone", 0.5f);
    EXPECT_EQ(audio().playingInGroup("tone"), device() ? 2 : 0);
    audio().stopGroup("tone");
    EXPECT_EQ(audio().playingInGroup("tone"), 0);
    audio().playGroup("tone");
    audio().stopAllGroups();
    EXPECT_EQ(audio().playingInGroup("tone"), 0);

    audio().setPaused(true);
    EXPECT_TRUE(audio().paused());
    audio().setPaused(false);
    for (int i = 0; i < 3; ++i) engine_->frame();
}

TEST_P(AudioTest, MusicStartsAtTheNextFrameOnceTheDeviceIsOpen) {
    // Straight after the engine's start the device is (almost always) still being opened.
    audio().music().play("sounds/tone.wav");
    for (int i = 0; i < 200 && audio().opening(); ++i) {
        engine_->frame();
        SDL_Delay(5);
    }
    ASSERT_FALSE(audio().opening());
    engine_->frame();
    EXPECT_EQ(audio().mixer() != nullptr && audio().mixer()->musicPlaying(), device());

    // Asked for again: it starts with the next frame, not in the call.
    audio().music().play("sounds/blip.wav");
    EXPECT_EQ(audio().music().track(), "sounds/blip.wav");
    if (device()) {
        mixer().haltMusic();
        EXPECT_FALSE(mixer().musicPlaying());
        engine_->frame();
        EXPECT_TRUE(mixer().musicPlaying());
    }
}

TEST_P(AudioTest, TheDeviceOpensAfterTheFirstFrameNotDuringIt) {
    // Opening the sound system takes a while (in a browser, on the page's one thread), and the
    // first frame must not wait for it: nothing of it has started when that frame ends.
    engine_->frame();
    SDL_Delay(200); // time enough for an opener started in that frame to reach the device
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    for (int i = 0; i < 200 && audio().opening(); ++i) {
        engine_->frame();
        SDL_Delay(5);
    }
    EXPECT_EQ(audio().hasDevice(), device());
}

TEST_P(AudioTest, MissingClipsAndUnknownGroupsAreLoggedOnce) {
    SoundSource& missing = source("sounds/none.wav");
    for (int i = 0; i < 3; ++i) {
        missing.play();
        audio().playGroup("ghost"); // its clip is missing
        audio().playGroup("nope");
        audio().stopGroup("nope");
        audio().music().play("sounds/none.ogg");
    }
    EXPECT_FALSE(missing.isPlaying());
    EXPECT_EQ(logCount("sound clip sounds/none.wav: no such file"), 1);
    EXPECT_EQ(logCount("sound clip sounds/ghost.wav: no such file"), 1);
    EXPECT_EQ(logCount("no sound group 'nope'"), 1);
    EXPECT_EQ(logCount("music track sounds/none.ogg: no such file"), 1);
}

TEST_P(AudioTest, VolumesLiveInThePreferences) {
    EXPECT_EQ(audio().musicVolume(), 100);
    EXPECT_EQ(audio().effectsVolume(), 100);
    engine_->prefs().setInt("effectsVolume", 30);
    EXPECT_EQ(audio().effectsVolume(), 30);
    audio().setMusicVolume(140);
    audio().setEffectsVolume(-5);
    EXPECT_EQ(engine_->prefs().getInt("musicVolume", -1), 100);
    EXPECT_EQ(engine_->prefs().getInt("effectsVolume", -1), 0);
}

constexpr Setup kDevice{"Device", "dummy", false, true};

INSTANTIATE_TEST_SUITE_P(Setups, AudioTest,
                         ::testing::Values(kDevice, Setup{"NoDriver", "no-such-driver", false, false},
                                           Setup{"Headless", "dummy", true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

/// What reaches the mixer; needs the dummy device.
class MixerTest : public AudioTest {};

TEST_P(MixerTest, ChannelVolumeIsTheSoundsTimesItsSetting) {
    ASSERT_TRUE(audio().hasDevice());
    audio().setEffectsVolume(50);
    audio().setMusicVolume(25);
    const Audio::Voice effect = audio().play("sounds/tone.wav", 0.5f, false, Audio::Bus::Effects);
    const Audio::Voice music = audio().play("sounds/tone.wav", 1.0f, true, Audio::Bus::Music);
    ASSERT_TRUE(audio().isPlaying(effect));
    EXPECT_EQ(mixer().volume(effect.channel), 32); // 0.5 x 50 % of 128
    EXPECT_EQ(mixer().volume(music.channel), 32);  // 1.0 x 25 %
    audio().setEffectsVolume(100); // applies to what is playing
    EXPECT_EQ(mixer().volume(effect.channel), 64);
    EXPECT_EQ(mixer().volume(music.channel), 32);

    audio().music().setVolume(0.5f);
    audio().music().play("sounds/tone.wav");
    EXPECT_EQ(mixer().musicVolume(), 16); // 0.5 x 25 %
}

TEST_P(MixerTest, PauseSilencesEverythingAndStartsNothingAudible) {
    ASSERT_TRUE(audio().hasDevice());
    SoundSource& tone = source("sounds/tone.wav");
    tone.play();
    audio().music().play("sounds/tone.wav");
    audio().setPaused(true);
    EXPECT_GE(mixer().voicesPaused(), 1);
    engine_->frame(); // the music asked for starts, paused
    EXPECT_TRUE(mixer().musicPlaying());
    EXPECT_TRUE(mixer().musicPaused());

    // A one-shot is dropped while paused; a loop waits, paused, for the pause to lift.
    SoundSource& click = source("sounds/blip.wav");
    click.play();
    EXPECT_FALSE(click.isPlaying());
    SoundSource& loop = source("sounds/blip.wav");
    loop.loop = true;
    loop.play();
    ASSERT_TRUE(loop.isPlaying());
    EXPECT_EQ(mixer().voicesPlaying(), mixer().voicesPaused()); // everything that plays is paused

    audio().setPaused(false);
    EXPECT_EQ(mixer().voicesPaused(), 0);
    EXPECT_FALSE(mixer().musicPaused());
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_TRUE(tone.isPlaying());
}

TEST_P(MixerTest, SourceStopsWithItsObjectAndPlayOnAwakeStartsIt) {
    ASSERT_TRUE(audio().hasDevice());
    GameObject& object = engine_->scenes().activeScene().createObject("radio");
    object.setActive(false);
    auto& s = object.addComponent<SoundSource>();
    s.clip = "sounds/tone.wav";
    s.playOnAwake = true;
    EXPECT_FALSE(s.isPlaying());
    object.setActive(true);
    EXPECT_TRUE(s.isPlaying());
    object.setActive(false);
    EXPECT_FALSE(s.isPlaying());

    // Once its clip has ended, the channel it used goes to the next sound; that is not this source playing.
    SoundSource& blip = source("sounds/blip.wav");
    blip.play();
    ASSERT_TRUE(blip.isPlaying());
    mixer().halt(-1); // as if every clip had run out
    EXPECT_FALSE(blip.isPlaying());
    const Audio::Voice next = audio().play("sounds/tone.wav", 1.0f, false, Audio::Bus::Effects);
    ASSERT_TRUE(audio().isPlaying(next));
    EXPECT_FALSE(blip.isPlaying());
}

TEST_P(MixerTest, BrokenFilesAreLoggedOnceAndNothingOfThemPlays) {
    ASSERT_TRUE(audio().hasDevice());
    std::ofstream(dir_ / "sounds" / "broken.ogg") << "OggS and then nothing a decoder can read";
    std::ofstream(dir_ / "sounds" / "broken.wav") << "RIFF....WAVEfmt cut short";
    audio().music().play("sounds/tone.wav");
    ASSERT_TRUE(audio().music().isPlaying());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(audio().isPlaying(audio().play("sounds/broken.ogg", 1.0f, true, Audio::Bus::Effects)));
        EXPECT_FALSE(audio().isPlaying(audio().play("sounds/broken.wav", 1.0f, true, Audio::Bus::Effects)));
        audio().music().play("sounds/broken.ogg");
        EXPECT_FALSE(audio().music().isPlaying());
        EXPECT_FALSE(mixer().musicPlaying()) << "the track before it stopped";
    }
    EXPECT_EQ(logCount("sound clip sounds/broken.ogg: cannot decode"), 1);
    EXPECT_EQ(logCount("sound clip sounds/broken.wav: cannot decode"), 1);
    EXPECT_EQ(logCount("music track sounds/broken.ogg: cannot decode"), 1);

    // A missing track stops the one that played too.
    audio().music().play("sounds/tone.wav");
    ASSERT_TRUE(audio().music().isPlaying());
    audio().music().play("sounds/none.ogg");
    EXPECT_FALSE(mixer().musicPlaying());
}

TEST_P(MixerTest, AClipThatHasEndedLeavesItsVoiceStaleAndItsChannelFree) {
    ASSERT_TRUE(audio().hasDevice());
    const Audio::Voice blip = audio().play("sounds/blip.wav", 1.0f, false, Audio::Bus::Effects);
    ASSERT_TRUE(audio().isPlaying(blip));
    // 50 ms of sound, played by the device's own thread at its own pace.
    for (int i = 0; i < 400 && audio().isPlaying(blip); ++i) SDL_Delay(5);
    EXPECT_FALSE(audio().isPlaying(blip));
    const Audio::Voice next = audio().play("sounds/tone.wav", 1.0f, false, Audio::Bus::Effects);
    EXPECT_EQ(next.channel, blip.channel);
    EXPECT_TRUE(audio().isPlaying(next));
    EXPECT_FALSE(audio().isPlaying(blip));
}

TEST_P(MixerTest, ALoopingMusicSourceStreamsAsTheMusicTrack) {
    ASSERT_TRUE(audio().hasDevice());
    SoundSource& theme = source("sounds/tone.wav");
    theme.music = true;
    theme.loop = true;
    theme.volume = 0.5f;
    theme.play();
    EXPECT_TRUE(theme.isPlaying());
    EXPECT_TRUE(audio().music().isPlaying());
    EXPECT_EQ(audio().music().track(), "sounds/tone.wav");
    EXPECT_EQ(mixer().voicesPlaying(), 0) << "decoded whole onto a channel instead of streamed";
    EXPECT_EQ(mixer().musicVolume(), 64);
    theme.stop();
    EXPECT_FALSE(audio().music().isPlaying());

    // Once other music replaces it, it no longer plays, and stopping it leaves the other track.
    theme.play();
    audio().music().play("sounds/blip.wav");
    EXPECT_FALSE(theme.isPlaying());
    theme.stop();
    EXPECT_TRUE(audio().music().isPlaying());
}

TEST(AudioDevices, EnginesWhoseDevicesFailAtOnceTakeTurnsWithTheSoundSystem) {
    // ALSA with a device that does not exist: every engine's opener starts at once, fails and shuts
    // the driver down on its own thread; SDL's audio is one for the process, so they must take turns
    // (without, a run hangs or crashes now and then).
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::optional<std::string> driverBefore = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "emberfrost-test-no-such-device", 1);
    EngineConfig config;
    config.display.window = false;
    std::vector<std::unique_ptr<Engine>> engines;
    for (int i = 0; i < 6; ++i) {
        engines.push_back(std::make_unique<Engine>(config));
        engines.back()->log().setEchoToStderr(false);
    }
    for (auto& e : engines) e->audio().open(); // all at once, as engines' first frames could
    for (auto& e : engines) EXPECT_FALSE(e->audio().hasDevice());
    engines.clear();
    unsetenv("AUDIODEV");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        Engine after(config);
        EXPECT_TRUE(after.audio().hasDevice()) << "the sound system is fine afterwards";
    }
    if (driverBefore) {
        setenv("SDL_AUDIODRIVER", driverBefore->c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

INSTANTIATE_TEST_SUITE_P(Dummy, MixerTest, ::testing::Values(kDevice), [](const auto&) { return std::string("Device"); });

} // namespace
} // namespace engine
