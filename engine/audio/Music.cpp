#include "engine/audio/Music.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/ClipDecoder.h"
#include "engine/audio/MixVolume.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/VorbisStream.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

/// Ogg Vorbis at the output rate streams from the file; anything else (WAV, which is its samples
/// already, or Vorbis at another rate, which needs converting) is decoded whole.
std::unique_ptr<MusicStream> openTrack(const std::filesystem::path& file, std::string& error) {
    if (isOggFile(file)) {
        if (auto stream = VorbisStream::open(file, error)) return stream;
    }
    auto clip = decodeClip(file, error);
    if (!clip) return nullptr;
    return std::make_unique<ClipStream>(std::move(*clip));
}

} // namespace

Music::Music(Engine& engine, Audio& audio) : engine_(&engine), audio_(&audio) {}

Music::~Music() { release(); }

bool Music::exists(const std::string& track) {
    if (failed_.contains(track)) return false;
    std::error_code ec;
    if (std::filesystem::is_regular_file(engine_->assetPath(track), ec)) return true;
    engine_->log().error("music track " + track + ": no such file");
    failed_.insert(track);
    return false;
}

std::unique_ptr<MusicStream> Music::load(const std::string& track) {
    if (!exists(track) || !audio_->hasDevice()) return nullptr;
    std::string error;
    auto stream = openTrack(engine_->assetPath(track), error);
    if (!stream) {
        engine_->log().error("music track " + track + ": cannot decode: " + error);
        failed_.insert(track);
    }
    return stream;
}

void Music::play(const std::string& track) {
    track_ = track;
    waiting_ = exists(track); // update starts it
    if (!waiting_) release();
}

void Music::update() {
    if (!audio_->opening() && std::exchange(waiting_, false)) start();
}

void Music::start() {
    // The same track again only goes back to its start.
    if (!current_ || currentTrack_ != track_) {
        auto stream = load(track_);
        if (!stream) {
            release();
            return;
        }
        release();
        current_ = std::move(stream);
        currentTrack_ = track_;
    }
    refreshVolume();
    // While paused the track starts paused, to be heard once the pause is lifted.
    audio_->mixer()->playMusic(*current_, audio_->paused());
}

void Music::release() {
    if (!current_) return; // there is a stream only once the device is open
    audio_->mixer()->haltMusic();
    current_.reset();
    currentTrack_.clear();
}

void Music::stop() {
    track_.clear();
    waiting_ = false;
    release();
}

void Music::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    refreshVolume();
}

bool Music::isPlaying() {
    Mixer* mixer = audio_->mixer(); // waits for the device's opening to end
    if (!mixer) return false;
    update();
    return current_ && currentTrack_ == track_ && mixer->musicPlaying();
}

void Music::refreshVolume() {
    if (audio_->opening() || !audio_->hasDevice()) return;
    audio_->mixer()->setMusicVolume(mixVolume(volume_ * static_cast<float>(audio_->musicVolume()) / 100.0f));
}

} // namespace engine
