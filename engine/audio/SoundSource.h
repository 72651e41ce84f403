#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays one clip on its object: a click, a jump, a pickup, or a level's music loop.
/// The fields are read when the clip starts. It stops when the component is disabled, its object
/// hidden or destroyed. With no sound device it does nothing and never reports as playing.
/// A looping music source plays its clip as the music track (Audio::music()), streamed from
/// the file rather than decoded whole; it stops reporting as playing once other music replaces it.
class SoundSource : public Component {
public:
    std::string clip;         ///< asset path, WAV or OGG ("sounds/jump.ogg")
    float volume = 1.0f;      ///< 0..1, times the volume setting of its kind
    bool loop = false;
    bool playOnAwake = false; ///< start each time the component becomes enabled
    bool music = false;       ///< follows the music volume instead of the effects volume

    /// Starts the clip from its beginning (stopping this source's earlier play).
    void play();
    void stop();
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;

private:
    bool streams() const { return music && loop; }

    Audio::Voice voice_;
    std::string streamed_; ///< the music track this source started; empty when none
};

} // namespace engine
