#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class Mixer;
class Music;

/// Sound output, owned by the engine (docs/audio.md). A window run opens the sound device when
/// there is one; a headless run never does. Without a device every call succeeds silently and
/// nothing reports as playing (missing clips are still reported).
///
/// The device is opened on a thread of its own in the frame after the first. Music starts at the
/// next frame once it is open; anything that must know the device (playing a clip, the queries)
/// waits for the opening to end (and starts it if it has not started).
///
/// Two volume settings, kept in the preference store as integers 0..100 ("musicVolume",
/// "effectsVolume", 100 when unset), scale every sound of their kind. The global pause silences
/// all output, music included, until it is lifted; it is not stored.
/// Clips are asset paths (WAV or OGG), decoded once and kept; a missing or broken clip is logged
/// once and stays silent.
class Audio {
public:
    static constexpr const char* kMusicVolumeKey = "musicVolume";
    static constexpr const char* kEffectsVolumeKey = "effectsVolume";
    static constexpr const char* kGroupsFile = "sounds/groups.json";

    /// Which volume setting a sound follows.
    enum class Bus { Effects, Music };

    /// One play of a clip; stale once the clip has ended or its channel has been reused.
    struct Voice {
        int channel = -1;
        std::uint64_t serial = 0;
    };

    explicit Audio(Engine& engine);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    /// Waits for the device's opening to end (see above).
    bool hasDevice() const;

    /// Pauses (true) or resumes every sound and the music. While paused, clips that do not loop
    /// are not started at all (they would be heard late); looping ones start paused.
    void setPaused(bool paused);
    bool paused() const;

    /// 0..100; values outside are clamped. Stored in the preference store at once.
    int musicVolume() const;
    void setMusicVolume(int percent);
    int effectsVolume() const;
    void setEffectsVolume(int percent);

    /// The one music track (streamed, follows the music volume).
    Music& music();

    /// Plays the next clip of the named group once (sounds/groups.json) at the group's volume
    /// times `volumeFactor`, at the group's pitch. An unknown group is logged once.
    void playGroup(std::string_view name, float volumeFactor = 1.0f);
    /// Stops every playing instance of the group.
    void stopGroup(std::string_view name);
    /// Stops every sound started through playGroup.
    void stopAllGroups();
    /// How many instances of the group are playing now.
    int playingInGroup(std::string_view name) const;

    // --- engine-internal ---
    /// Starts opening the device (not in headless runs); called from the second frame on.
    void open();
    /// Once a frame: takes the device once it has opened, and starts the music asked for.
    void update();
    /// Whether the device is still being opened.
    bool opening() const;

    // --- for SoundSource and other engine parts ---
    /// Starts `clip` at `volume` (0..1, times the bus's volume setting). An empty voice when nothing started.
    Voice play(const std::string& clip, float volume, bool loop, Bus bus);
    void stop(Voice voice);
    bool isPlaying(Voice voice) const;
    /// The mixer behind it all, nullptr without a device (waits for the opening to end).
    Mixer* mixer();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
