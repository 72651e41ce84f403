#include "engine/audio/SoundSource.h"

#include "engine/core/Engine.h"

namespace engine {

void SoundSource::play() {
    Audio& audio = engine().audio();
    audio.stop(voice_);
    voice_ = audio.play(clip, volume, loop, music ? Audio::Bus::Music : Audio::Bus::Effects);
}

void SoundSource::stop() { engine().audio().stop(voice_); }

bool SoundSource::isPlaying() const { return engine().audio().isPlaying(voice_); }

void SoundSource::onEnable() {
    if (playOnAwake) play();
}

void SoundSource::onDisable() { stop(); }

} // namespace engine
