#include "engine/scenes/TileLayerRenderer.h"

#include "engine/scenes/Fields.h"

namespace engine {

void TileLayerRenderer::describe(Fields<TileLayerRenderer>& f) {
    f.field("sortingOrder", &TileLayerRenderer::sortingOrder).field("color", &TileLayerRenderer::color);
}

} // namespace engine
