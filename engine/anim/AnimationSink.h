#pragma once

#include <string>

#include <glm/vec4.hpp>

namespace engine {

/// A component that shows an image an animator may switch and tint: sprite renderers and
/// interface images implement it. An animator hands its sprite and colour keys to every
/// component of the keyed object that implements this.
class AnimationSink {
public:
    virtual ~AnimationSink() = default;
    /// The sprite key due now (an asset path as written in the clip); called every evaluated
    /// frame, so an implementation should ignore a path it already shows.
    virtual void animateSprite(const std::string& assetPath) = 0;
    /// This frame's value of a colour track, RGBA in 0..1.
    virtual void animateColor(const glm::vec4& rgba) = 0;
};

} // namespace engine
