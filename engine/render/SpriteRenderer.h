#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/AnimationSink.h"
#include "engine/core/Component.h"

namespace engine {

/// Draws an image (SVG or PNG asset) centred on its object's transform, in world units.
class SpriteRenderer : public Component, public AnimationSink {
public:
    enum class DrawMode { Simple, Tiled };

    /// Asset path relative to the asset folder ("sprites/fire/head.svg"); empty draws nothing.
    void setSprite(std::string assetPath);
    const std::string& sprite() const { return sprite_; }

    /// Drawn size in world units (before the transform's scale). In tiled mode the image repeats
    /// at its natural size (`tileSize`) across this size.
    glm::vec2 size{1.0f, 1.0f};
    /// Tiled mode: the world size of one repeat of the image.
    glm::vec2 tileSize{1.0f, 1.0f};
    DrawMode drawMode = DrawMode::Simple;
    /// Where the object's origin sits inside the drawn rectangle: (0.5, 0.5) centre, (0.5, 0) bottom.
    glm::vec2 pivot{0.5f, 0.5f};
    /// Multiplies the image; alpha in w.
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    /// Scrolls the image inside its rectangle, in repeats (1.0 = one whole image); for belts and chains.
    glm::vec2 textureOffset{0.0f, 0.0f};
    /// Draw order: lower sorting layers first, then lower orders.
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    void onEnable() override;
    void onDisable() override;

    // Animator keys (AnimationSink).
    void animateSprite(const std::string& assetPath) override {
        if (assetPath != sprite_) setSprite(assetPath);
    }
    void animateColor(const glm::vec4& rgba) override { color = rgba; }

private:
    std::string sprite_;
};

} // namespace engine
