#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The switch over the named sound groups (the engine's sound groups, assets/sounds/groups.json):
/// groups start only while `enbaleSound` is on. Sounds played through sound sources (clicks,
/// pickups, music) and the engine's global audio pause are not its business.
///
/// Scenes hold it; once created it lives until the application ends, and the newest one is
/// `Instance`. Scene and interface events call OpenSound / StopSound with a group's name.
class AudioControl : public engine::Component {
public:
    /// The newest audio controller.
    static engine::Ref<AudioControl> Instance;
    /// Sound groups may start. On when the application starts; never stored.
    static bool enbaleSound;

    void awake() override;

    /// Plays the group once at full volume, while sound groups are on.
    void OpenSound(const std::string& name);
    /// Stops every playing instance of the group, on or off.
    void StopSound(const std::string& name);
    /// Stops everything started through sound groups, on or off.
    void StopAllSound();
};

} // namespace game
