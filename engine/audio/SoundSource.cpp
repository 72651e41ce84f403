/*
 * Plays a component's clip by one of two routes: a looping music source hands it to the shared
 * music track, and other sources get a voice of their own. streamed_ remembers which route the
 * last play took, so stop and isPlaying don't depend on fields changed since.
 */
#include "engine/audio/SoundSource.h"

#include <utility>

#include "engine/audio/Music.h"
#include "engine/core/Engine.h"

namespace engine {

void SoundSource::play() {
    Audio& audio = engine().audio();
    stop();
    if (streams()) {
        audio.music().setVolume(volume);
        audio.music().play(clip);
        streamed_ = clip;
        return;
    }
    voice_ = audio.play(clip, volume, loop, music ? Audio::Bus::Music : Audio::Bus::Effects);
}

void SoundSource::stop() {
    Audio& audio = engine().audio();
    const std::string track = std::exchange(streamed_, {});
    // Music is shared, so a different track started since then plays on.
    if (!track.empty() && audio.music().track() == track) audio.music().stop();
    audio.stop(voice_);
}

bool SoundSource::isPlaying() const {
    Audio& audio = engine().audio();
    if (!streamed_.empty()) return audio.music().track() == streamed_ && audio.music().isPlaying();
    return audio.isPlaying(voice_);
}

void SoundSource::onEnable() {
    if (playOnAwake) play();
}

void SoundSource::onDisable() { stop(); }

} // namespace engine
