#pragma once

#include <memory>
#include <set>
#include <string>

namespace engine {

class Audio;
class Engine;
class MusicStream;

/// The music track: one at a time, streamed from its file, looping until stopped. Follows the
/// music volume setting and the global audio pause. Owned by Audio (Audio::music()).
class Music {
public:
    Music(Engine& engine, Audio& audio);
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;
    ~Music();

    /// Starts `track` (an asset path, OGG or WAV) from its beginning, replacing the track that was
    /// playing: at the start of the next frame (or at once when asked whether it plays), so a
    /// level's first frame does not wait for the decoder. A missing or broken file is logged once
    /// and nothing plays.
    void play(const std::string& track);
    void stop();
    /// 0..1, times the music volume setting; applies at once.
    void setVolume(float volume);
    float volume() const { return volume_; }
    /// Starts the track first if it is still waiting to.
    bool isPlaying();
    /// The track asked for last; empty after stop.
    const std::string& track() const { return track_; }

    // --- driven by Audio ---
    /// Re-applies the volume (the setting changed).
    void refreshVolume();
    /// Once a frame, once the device's opening has ended: starts the track asked for.
    void update();

private:
    bool exists(const std::string& track);
    std::unique_ptr<MusicStream> load(const std::string& track);
    void start();
    /// Stops what the mixer plays and lets its stream go.
    void release();

    Engine* engine_;
    Audio* audio_;
    std::set<std::string> failed_;
    std::string track_;
    std::unique_ptr<MusicStream> current_; ///< what the mixer plays (or played until it failed)
    std::string currentTrack_;
    bool waiting_ = false; ///< asked for, not started yet
    float volume_ = 1.0f;
};

} // namespace engine
