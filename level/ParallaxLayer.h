#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

namespace game {

/// Where a backdrop layer's tiled sprite goes for one camera position.
struct LayerPlacement {
    glm::vec2 centre;  ///< world position of the sprite (pivot at its centre)
    glm::vec2 size;    ///< world size of the sprite
    glm::vec2 offset;  ///< texture offset, in repeats
};

/// A layer drawn behind the level that moves `depth` as fast as the world does (1: with the
/// world, 0: stuck to the camera, like something infinitely far). `reference` is where the
/// layer's picture lines up with the world (the camera there sees it as drawn); `tile` is one
/// repeat of its picture. A layer that fills repeats both ways and covers the whole view; a band
/// repeats sideways only, one repeat tall, centred `bandY` above the reference. The sprite is
/// always just the view's size, so what is drawn does not grow with the level.
LayerPlacement placeLayer(glm::vec2 camera, glm::vec2 view, glm::vec2 reference, float depth, glm::vec2 tile,
                          bool fills, float bandY);

/// A row of separate pictures `period` apart (a pillar under every arch), for the same camera
/// and depth: the world x of each of `count` pictures, from just left of the view rightwards.
/// The picture at the reference stands at its x when the camera is there.
std::vector<float> placeRow(float camera, float view, float reference, float depth, float period, int count);

/// One parallax layer of the backdrop: each frame, after the camera has moved, it puts its tiled
/// sprite over the view and scrolls the picture by its depth; or, for a row (`period` above 0),
/// it stands its children's pictures along the view, `period` apart. A row draws only its
/// pictures, not the gaps between them, which keeps see-through layers cheap to draw.
class ParallaxLayer : public engine::Component {
public:
    float depth = 0.5f;  ///< how fast it moves with the world, 0..1
    bool fills = true;   ///< repeats both ways over the view; else a band one repeat tall
    float bandY = 0.0f;  ///< a band's or a row's centre above the backdrop's origin, world units
    float period = 0.0f; ///< a row's spacing, world units; 0 for a tiled layer

    void start() override;
    void lateUpdate() override;

private:
    engine::Ref<engine::SpriteRenderer> sprite_;
    std::vector<engine::Transform*> row_; ///< a row's pictures: children, alive as long as the layer
    glm::vec2 reference_{0.0f};
};

} // namespace game
