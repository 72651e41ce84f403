#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

/// What a track of a clip writes. Position and scale are local to the parent, rotation is in
/// degrees about the depth axis, colour is RGBA in 0..1; sprite and colour go to the keyed
/// object's AnimationSink components.
enum class AnimatedProperty { Position, Rotation, Scale, Color, Sprite };

/// A key of a numeric track. Position and scale use x, y, z; rotation uses x; colour all four.
struct ValueKey {
    double time = 0.0;
    glm::vec4 value{0.0f};
};

struct SpriteKey {
    double time = 0.0;
    std::string sprite;
};

struct AnimationTrack {
    std::string target; ///< "" for the animator's own object, else a child path ("head", "body/arm")
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<ValueKey> keys;      ///< every property but Sprite; sorted by time, linear between keys
    std::vector<SpriteKey> sprites;  ///< Sprite only; sorted by time, each shown until the next
};

/// At `time` in its clip, `name` is sent to the components of the animator's object.
struct ClipEvent {
    double time = 0.0;
    std::string name;
};

struct AnimationClip {
    std::string name;
    double length = 0.0; ///< seconds; the last key or event unless the file sets it
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<ClipEvent> events; ///< sorted by time
};

struct AnimatorCondition {
    int parameter = 0;
    bool value = true;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions; ///< all must hold
    bool exitTime = false;                     ///< only once the current state's clip has ended
};

struct AnimatorState {
    std::string name;
    int clip = -1;      ///< -1: a state that animates nothing
    double speed = 1.0; ///< clip seconds per second of game time
};

struct AnimatorParameter {
    std::string name;
    bool defaultValue = false;
};

/// A parsed controller file: boolean parameters, states playing clips, transitions between them.
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions; ///< in file order, which is the order they are tried
    int defaultState = 0;

    int findParameter(std::string_view name) const;
    int findState(std::string_view name) const;
};

/// Parses a controller document (format in docs/animation.md). On failure returns nullptr and
/// sets `error` to where the problem is and what it is ("clips.run.tracks[1].property: ...").
std::shared_ptr<const AnimatorController> parseAnimatorController(const nlohmann::json& doc, std::string& error);

/// Reads and parses a controller file. Results, failures included, are kept by path for the
/// life of the process, so every animator of a controller shares one parsed copy.
std::shared_ptr<const AnimatorController> loadAnimatorController(const std::filesystem::path& file,
                                                                 std::string& error);

} // namespace engine
