/*
 * Registers renderers with the engine's graphics while they are enabled, and defines the order
 * they are drawn in. sortForDrawing relies on drawsBefore for every comparison.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Engine.h"

namespace engine {

namespace {
std::uint64_t nextCreationIndex = 0;
} // namespace

Renderer::Renderer() : creationIndex_(nextCreationIndex++) {}

void Renderer::onEnable() { engine().graphics().addRenderer(*this); }
void Renderer::onDisable() { engine().graphics().removeRenderer(*this); }

bool drawsBefore(const Renderer& a, const Renderer& b) {
    return std::tuple(a.sortingLayer, a.sortingOrder, a.creationIndex()) <
           std::tuple(b.sortingLayer, b.sortingOrder, b.creationIndex());
}

void sortForDrawing(std::vector<Renderer*>& renderers) {
    // std::sort does not keep equal elements in place; the creation index as last key settles such
    // ties the same way each time.
    std::sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) { return drawsBefore(*a, *b); });
}

} // namespace engine
