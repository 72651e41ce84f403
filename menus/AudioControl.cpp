/*
 * Lets sound groups start only while one static switch is on, but lets them be stopped at any
 * time.
 */
#include "menus/AudioControl.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

engine::Ref<AudioControl> AudioControl::Instance;
bool AudioControl::enbaleSound = true;

void AudioControl::awake() {
    Instance = engine::refTo(this);
    engine().scenes().dontDestroyOnLoad(gameObject());
}

// The switch is tested only at the start, so clearing it does not by itself end a playing group.
void AudioControl::OpenSound(const std::string& name) {
    if (enbaleSound) engine().audio().playGroup(name, 1.0f);
}

void AudioControl::StopSound(const std::string& name) { engine().audio().stopGroup(name); }

void AudioControl::StopAllSound() { engine().audio().stopAllGroups(); }

} // namespace game
