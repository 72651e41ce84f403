#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class RenderContext;

/// Something drawn in the world through the main camera (sprites, lines). While enabled on an
/// active object it is drawn every frame, in draw order: lower sorting layers first, then lower
/// orders, then in creation order.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    /// Increases with every renderer made; ties in layer and order are drawn in this order.
    std::uint64_t creationIndex() const { return creationIndex_; }

    void onEnable() override;
    void onDisable() override;

    /// Engine-internal: draws this renderer into the current frame.
    virtual void draw(RenderContext& context) = 0;

protected:
    Renderer();

private:
    std::uint64_t creationIndex_;
};

/// Whether `a` is drawn before (below) `b`.
bool drawsBefore(const Renderer& a, const Renderer& b);
/// Sorts into draw order.
void sortForDrawing(std::vector<Renderer*>& renderers);

} // namespace engine
