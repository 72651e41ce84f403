#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// A named set of clips played as one sound (docs/audio.md): each play takes the next clip in turn.
struct SoundGroup {
    std::string name;
    std::vector<std::string> clips; ///< asset paths
    float volume = 1.0f;            ///< 0..1
    float pitch = 1.0f;             ///< playback rate, 0.25..4
};

/// Parses a sound groups document. On failure returns nothing and sets `error` to where the
/// problem is and what it is ("groups.jump.pitch: ...").
std::optional<std::vector<SoundGroup>> parseSoundGroups(const nlohmann::json& doc, std::string& error);

} // namespace engine
