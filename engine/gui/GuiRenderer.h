#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

struct ImDrawData;
struct ImFontAtlas;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

/// Engine-internal: draws ImGui's output with an SDL_Renderer (SDL_RenderGeometryRaw and one
/// texture for the font atlas). GUI coordinates are logical screen pixels; they are letterboxed
/// into the renderer's target the way the game's own frame is.
class GuiRenderer {
public:
    GuiRenderer(SDL_Renderer* renderer, const ImFontAtlas& atlas);
    ~GuiRenderer();
    GuiRenderer(const GuiRenderer&) = delete;
    GuiRenderer& operator=(const GuiRenderer&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    /// Draws on top of what the renderer holds; the renderer's clip rectangle is left as it was.
    void draw(const ImDrawData& data, glm::vec2 logicalSize);
    /// Changes whenever what `data` draws does (its vertices, indices and clip rectangles).
    static std::uint64_t signature(const ImDrawData& data);

private:
    SDL_Renderer* renderer_;
    SDL_Texture* font_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace engine
