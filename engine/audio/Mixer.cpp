/*
 * Keeps a fixed table of voices and one music stream, which the game thread edits and SDL's audio
 * thread turns into output. Each callback is cut into blocks; in each block the unpaused voices
 * are summed, the music is added, and the total is clamped into SDL's buffer. Both threads share
 * the voices, the music and the channel count, so the game-side calls hold the device lock. The
 * mixing functions take no lock themselves, because SDL already holds it around the callback.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

#include <SDL.h>

#include "engine/audio/MusicStream.h"

namespace engine {

/// Holds the audio thread off the mixer's state (before the device opens there is none to hold).
class Mixer::Lock {
public:
    explicit Lock(const Mixer& mixer) : device_(mixer.device_) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~Lock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

Mixer::~Mixer() {
    // Closing waits for a running callback to finish, so the audio thread is done with the members
    // before they are destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
}

bool Mixer::open(std::string& error) {
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = kOutputChannels;
    want.samples = kBufferFrames;
    want.callback = &Mixer::callback;
    // The callback finds the mixer through this pointer, so the object must stay at one address
    // while the device is open.
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to what the hardware takes, so clips stay in one format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // SDL returns 0 on failure, which leaves the mixer in its state before opening, and locks do
    // nothing.
    if (!device_) {
        error = SDL_GetError();
        return false;
    }
    // SDL opens a device paused; the callback starts delivering sound only from here.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

int Mixer::allocateChannels(int count) {
    const Lock hold(*this);
    // The current count is the lower bound, so channels are never taken away: with 32 open, asking
    // for 16 leaves 32, and asking for 300 gives 256.
    channels_ = std::clamp(count, channels_, kMaxChannels);
    return channels_;
}

void Mixer::play(int channel, const Clip& clip, bool loop, int volume, bool paused) {
    if (!valid(channel)) return;
    const Lock hold(*this);
    // The voice only views the clip's samples. Overwriting the whole entry also clears the old
    // position and pause flag.
    voices_[static_cast<std::size_t>(channel)] = Voice{{clip.samples, clip.channels, 0, loop}, true, paused, volume};
}

void Mixer::halt(int channel) {
    const Lock hold(*this);
    for (int i = 0; i < channels_; ++i) {
        // Only the flag changes; the voice's volume can still be read afterwards.
        if (channel < 0 || i == channel) voices_[static_cast<std::size_t>(i)].active = false;
    }
}

void Mixer::setPaused(int channel, bool paused) {
    const Lock hold(*this);
    for (int i = 0; i < channels_; ++i) {
        if (channel < 0 || i == channel) voices_[static_cast<std::size_t>(i)].paused = paused;
    }
}

void Mixer::setVolume(int channel, int volume) {
    if (!valid(channel)) return;
    const Lock hold(*this);
    voices_[static_cast<std::size_t>(channel)].volume = volume;
}

bool Mixer::playing(int channel) const {
    const Lock hold(*this);
    return valid(channel) && voices_[static_cast<std::size_t>(channel)].active;
}

bool Mixer::paused(int channel) const {
    const Lock hold(*this);
    if (!valid(channel)) return false;
    const Voice& v = voices_[static_cast<std::size_t>(channel)];
    return v.active && v.paused;
}

int Mixer::volume(int channel) const {
    const Lock hold(*this);
    return valid(channel) ? voices_[static_cast<std::size_t>(channel)].volume : 0;
}

int Mixer::voicesPlaying() const {
    const Lock hold(*this);
    const auto end = voices_.begin() + channels_;
    return static_cast<int>(std::count_if(voices_.begin(), end, [](const Voice& v) { return v.active; }));
}

int Mixer::voicesPaused() const {
    const Lock hold(*this);
    const auto end = voices_.begin() + channels_;
    return static_cast<int>(std::count_if(voices_.begin(), end, [](const Voice& v) { return v.active && v.paused; }));
}

void Mixer::playMusic(MusicStream& stream, bool paused) {
    const Lock hold(*this); // the audio thread may be reading this stream (the same track again)
    // Volume is not touched here, so the last one set applies to the new track.
    stream.rewind();
    music_.stream = &stream;
    music_.paused = paused;
}

void Mixer::haltMusic() {
    const Lock hold(*this);
    // Once this returns the audio thread no longer uses the stream, so the caller may destroy it.
    music_.stream = nullptr;
}

void Mixer::setMusicPaused(bool paused) {
    const Lock hold(*this);
    music_.paused = paused;
}

void Mixer::setMusicVolume(int volume) {
    const Lock hold(*this);
    music_.volume = volume;
}

bool Mixer::musicPlaying() const {
    const Lock hold(*this);
    return music_.stream != nullptr;
}

bool Mixer::musicPaused() const {
    const Lock hold(*this);
    return music_.paused;
}

int Mixer::musicVolume() const {
    const Lock hold(*this);
    return music_.volume;
}

void Mixer::callback(void* self, std::uint8_t* bytes, int length) {
    auto* out = reinterpret_cast<std::int16_t*>(bytes);
    // SDL gives the length in bytes: 4096 bytes are 2048 samples, or 1024 stereo frames.
    static_cast<Mixer*>(self)->mix({out, static_cast<std::size_t>(length) / sizeof(std::int16_t)});
}

void Mixer::mix(std::span<std::int16_t> out) {
    // A request larger than the scratch buffer is mixed in pieces, for example 5000 samples as
    // 2048, 2048 and 904.
    for (std::size_t done = 0; done < out.size(); done += sum_.size()) {
        const std::size_t n = std::min(sum_.size(), out.size() - done);
        const std::span<std::int32_t> sum(sum_.data(), n);
        mixBlock(sum);
        clampToOutput(sum, out.subspan(done, n));
    }
}

void Mixer::mixBlock(std::span<std::int32_t> sum) {
    // The buffer still holds the previous block's sum; cleared, it yields silence when nothing
    // plays.
    std::fill(sum.begin(), sum.end(), 0);
    for (int i = 0; i < channels_; ++i) {
        Voice& v = voices_[static_cast<std::size_t>(i)];
        // A paused voice is skipped, so its playhead stays where it was. A clip that ends clears
        // its own flag, which frees the channel.
        if (v.active && !v.paused) v.active = mixPlayhead(v.playhead, sum, v.volume);
    }
    if (music_.stream && !music_.paused) {
        const std::span<std::int16_t> samples(musicSamples_.data(), sum.size());
        // A track that cannot go on (its file broke) stops rather than repeat a stutter.
        if (readLooping(*music_.stream, samples) < samples.size()) music_.stream = nullptr;
        addScaled(sum, samples, kOutputChannels, music_.volume);
    }
}

} // namespace engine
