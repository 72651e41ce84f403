#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/audio/Clip.h"
#include "engine/audio/MixBuffer.h"
#include "engine/audio/MixVolume.h"

namespace engine {

class MusicStream;

/// Engine-internal: the sound device and what it mixes, voices on numbered channels and one
/// music stream. Opened by Audio on its opener thread; everything else is called from the game
/// thread. Each call takes the device's lock, so the audio thread sees a change whole; the audio
/// thread only sums samples and never allocates.
///
/// A voice plays until its clip ends (or forever when it loops) or it is halted; a paused voice
/// still counts as playing. Volumes are 0..kMaxMixVolume.
class Mixer {
public:
    /// Channels never grow past this, so none is ever moved while the audio thread reads it.
    static constexpr int kMaxChannels = 256;
    /// Frames per callback, about 23 ms at the output rate.
    static constexpr int kBufferFrames = 1024;

    Mixer() = default;
    ~Mixer(); ///< closes the device
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Opens the default device in the output format and starts it; false with `error` set when
    /// there is none. SDL's audio subsystem must be initialised.
    bool open(std::string& error);

    /// How many channels there are: at least `count` afterwards (up to kMaxChannels).
    int allocateChannels(int count);
    int channels() const { return channels_; }

    /// Starts `clip` (it must outlive the play) on `channel` from its start, replacing what played there.
    void play(int channel, const Clip& clip, bool loop, int volume, bool paused);
    /// Stops `channel` (-1: every channel).
    void halt(int channel);
    /// Pauses or resumes `channel` (-1: every channel) where it is.
    void setPaused(int channel, bool paused);
    void setVolume(int channel, int volume);

    bool playing(int channel) const;
    bool paused(int channel) const;
    int volume(int channel) const;
    /// How many channels play, paused ones included; how many of them are paused.
    int voicesPlaying() const;
    int voicesPaused() const;

    /// Plays `stream` (it must outlive the play, or be replaced or halted first) as the music, looping.
    void playMusic(MusicStream& stream, bool paused);
    void haltMusic();
    void setMusicPaused(bool paused);
    void setMusicVolume(int volume);
    /// Whether music plays (paused included); false once its stream failed.
    bool musicPlaying() const;
    /// Whether the music is held, as the last playMusic or setMusicPaused left it (with or without a track).
    bool musicPaused() const;
    int musicVolume() const;

    /// Mixes the next buffer of output into `out` (interleaved output-format samples); what the
    /// audio thread calls.
    void mix(std::span<std::int16_t> out);

private:
    struct Voice {
        Playhead playhead;
        bool active = false;
        bool paused = false;
        int volume = 0;
    };
    struct Music {
        MusicStream* stream = nullptr;
        bool paused = false;
        int volume = kMaxMixVolume;
    };
    class Lock;
    static void callback(void* self, std::uint8_t* bytes, int length);
    bool valid(int channel) const { return channel >= 0 && channel < channels_; }
    void mixBlock(std::span<std::int32_t> sum);

    std::uint32_t device_ = 0;
    int channels_ = 0;
    std::array<Voice, kMaxChannels> voices_{};
    Music music_;
    std::array<std::int32_t, kBufferFrames * kOutputChannels> sum_{};
    std::array<std::int16_t, kBufferFrames * kOutputChannels> musicSamples_{};
};

} // namespace engine
