#include "level/ParallaxLayer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

LayerPlacement placeLayer(glm::vec2 camera, glm::vec2 view, glm::vec2 reference, float depth, glm::vec2 tile,
                          bool fills, float bandY) {
    // The picture is shifted by the part of the camera's travel that the layer does not follow.
    const glm::vec2 shift = (1.0f - depth) * (camera - reference);
    LayerPlacement p;
    // One repeat of margin: the sprite's edges never show when the view is a fraction off.
    p.size = {view.x + tile.x, fills ? view.y + tile.y : tile.y};
    p.centre = {camera.x, fills ? camera.y : reference.y + bandY + shift.y};
    const glm::vec2 lowCorner = p.centre - p.size * 0.5f;
    // The picture's own coordinate at the sprite's low corner, in repeats; a band's bottom edge
    // is the bottom of its picture.
    p.offset.x = (lowCorner.x - reference.x - shift.x) / tile.x;
    p.offset.y = fills ? (lowCorner.y - reference.y - shift.y) / tile.y : 0.0f;
    return p;
}

std::vector<float> placeRow(float camera, float view, float reference, float depth, float period, int count) {
    const float shift = (1.0f - depth) * (camera - reference);
    // The first picture at or left of the view's left edge, in steps of the period.
    const float first = std::floor((camera - view * 0.5f - reference - shift) / period);
    std::vector<float> xs;
    for (int i = 0; i < count; ++i) xs.push_back(reference + shift + (first + static_cast<float>(i)) * period);
    return xs;
}

void ParallaxLayer::start() {
    sprite_ = engine::refTo(gameObject().getComponent<engine::SpriteRenderer>());
    if (engine::SpriteRenderer* s = sprite_.get()) s->drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    for (engine::Transform* child : transform().children()) row_.push_back(child);
    engine::Transform* parent = transform().parent();
    reference_ = glm::vec2(parent ? parent->position() : transform().position());
}

void ParallaxLayer::lateUpdate() {
    const engine::Camera* camera = engine::Camera::main(engine());
    if (!camera) return;
    const engine::OrthoView view = camera->view();
    const glm::vec2 viewSize = view.screenSize / view.pixelsPerUnit();
    if (period > 0.0f) {
        const float y = reference_.y + bandY + (1.0f - depth) * (view.position.y - reference_.y);
        const std::vector<float> xs = placeRow(view.position.x, viewSize.x, reference_.x, depth, period,
                                               static_cast<int>(row_.size()));
        for (std::size_t i = 0; i < row_.size(); ++i) row_[i]->setPosition({xs[i], y, transform().position().z});
        return;
    }
    engine::SpriteRenderer* s = sprite_.get();
    if (!s) return;
    const LayerPlacement p =
        placeLayer(glm::vec2(view.position), viewSize, reference_, depth, s->tileSize, fills, bandY);
    transform().setPosition({p.centre, transform().position().z});
    s->size = p.size;
    s->pivot = {0.5f, 0.5f};
    s->textureOffset = p.offset;
}

} // namespace game
