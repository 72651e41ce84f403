#include "engine/audio/Music.h"

#include <utility>

#include <SDL_mixer.h>

#include "engine/audio/Audio.h"
#include "engine/audio/MixVolume.h"
#include "engine/core/Engine.h"

namespace engine {

Music::Music(Engine& engine, Audio& audio) : engine_(&engine), audio_(&audio) {}

Music::~Music() {
    if (audio_->opening() || !audio_->hasDevice()) return;
    Mix_HaltMusic();
    for (auto& [track, music] : loaded_) Mix_FreeMusic(music);
}

bool Music::exists(const std::string& track) {
    if (failed_.contains(track)) return false;
    std::error_code ec;
    if (std::filesystem::is_regular_file(engine_->assetPath(track), ec)) return true;
    engine_->log().error("music track " + track + ": no such file");
    failed_.insert(track);
    return false;
}

Mix_Music* Music::load(const std::string& track) {
    if (auto it = loaded_.find(track); it != loaded_.end()) return it->second;
    if (!exists(track) || !audio_->hasDevice()) return nullptr;
    // Streamed: only the headers are read now, the rest as it plays.
    Mix_Music* music = Mix_LoadMUS(engine_->assetPath(track).string().c_str());
    if (!music) {
        engine_->log().error("music track " + track + ": cannot decode: " + Mix_GetError());
        failed_.insert(track);
        return nullptr;
    }
    loaded_[track] = music;
    return music;
}

void Music::play(const std::string& track) {
    track_ = track;
    current_ = nullptr;
    waiting_ = false;
    waiting_ = exists(track); // update starts it
}

void Music::update() {
    if (!audio_->opening() && std::exchange(waiting_, false)) start();
}

void Music::start() {
    current_ = load(track_);
    if (!current_) return;
    // While paused the track starts silent and paused, to be heard once the pause is lifted.
    const bool paused = audio_->paused();
    if (paused) Mix_VolumeMusic(0);
    if (Mix_PlayMusic(current_, -1) != 0) {
        engine_->log().error("music track " + track_ + ": cannot play: " + Mix_GetError());
        current_ = nullptr;
    } else if (paused) {
        Mix_PauseMusic();
    }
    refreshVolume();
}

void Music::stop() {
    track_.clear();
    current_ = nullptr;
    waiting_ = false;
    if (!audio_->opening() && audio_->hasDevice()) Mix_HaltMusic();
}

void Music::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    refreshVolume();
}

bool Music::isPlaying() {
    if (!audio_->hasDevice()) return false; // waits for the device's opening to end
    update();
    return current_ && Mix_PlayingMusic() != 0;
}

void Music::refreshVolume() {
    if (audio_->opening() || !audio_->hasDevice()) return;
    Mix_VolumeMusic(mixVolume(volume_ * static_cast<float>(audio_->musicVolume()) / 100.0f));
}

} // namespace engine
