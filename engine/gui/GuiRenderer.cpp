/*
 * Turns ImGui's draw lists into SDL geometry calls that use a single font texture. draw maps
 * logical coordinates into the target, converts each list's vertices into a reused buffer and
 * issues its commands in order, each under its own clip rectangle. signature hashes the same data
 * without drawing it.
 */
#include "engine/gui/GuiRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <imgui.h>

#include "engine/render/FrameRecording.h"

namespace engine {

GuiRenderer::GuiRenderer(SDL_Renderer* renderer, const ImFontAtlas& atlas) : renderer_(renderer) {
    // The atlas pixels were built when the font was loaded (GuiFont).
    const auto& pixels = atlas.TexPixelsRGBA32;
    font_ = pixels ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       atlas.TexWidth, atlas.TexHeight)
                   : nullptr;
    // Without pixels or a texture the object still exists, but draw returns at once.
    if (!font_) return;
    // The pitch is in bytes: four per RGBA pixel.
    SDL_UpdateTexture(font_, nullptr, pixels, atlas.TexWidth * 4);
    SDL_SetTextureBlendMode(font_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(font_, SDL_ScaleModeLinear);
}

GuiRenderer::~GuiRenderer() {
    if (font_) SDL_DestroyTexture(font_);
}

void GuiRenderer::draw(const ImDrawData& data, glm::vec2 logicalSize) {
    if (!font_ || logicalSize.x <= 0.0f || logicalSize.y <= 0.0f) return;

    // Target space: the renderer's logical size when it letterboxes by itself, else its output.
    int targetW = 0;
    int targetH = 0;
    SDL_RenderGetLogicalSize(renderer_, &targetW, &targetH);
    if (targetW == 0 || targetH == 0) SDL_GetRendererOutputSize(renderer_, &targetW, &targetH);
    // The smaller ratio fits both sides and the rest is split evenly. Logical 800 x 600 in a 1920
    // x 1080 target gives min(2.4, 1.8) = 1.8, so 1440 x 1080 is covered with an offset of (240,
    // 0).
    const float scale = std::min(static_cast<float>(targetW) / logicalSize.x, static_cast<float>(targetH) / logicalSize.y);
    const glm::vec2 offset = (glm::vec2(static_cast<float>(targetW), static_cast<float>(targetH)) - logicalSize * scale) * 0.5f;

    // Whether clipping was on is kept apart from the rectangle, because the two are restored
    // differently at the end.
    const SDL_bool clipWasOn = SDL_RenderIsClipEnabled(renderer_);
    SDL_Rect clipBefore;
    SDL_RenderGetClipRect(renderer_, &clipBefore);

    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        vertices_.resize(static_cast<std::size_t>(list.VtxBuffer.Size));
        for (int i = 0; i < list.VtxBuffer.Size; ++i) {
            const ImDrawVert& v = list.VtxBuffer[i];
            SDL_Vertex& out = vertices_[static_cast<std::size_t>(i)];
            out.position = {offset.x + v.pos.x * scale, offset.y + v.pos.y * scale};
            const ImVec4 c = ImGui::ColorConvertU32ToFloat4(v.col);
            // Adding 0.5 rounds to nearest, so the byte survives the trip through float;
            // truncation could lose one.
            out.color = {static_cast<Uint8>(c.x * 255.0f + 0.5f), static_cast<Uint8>(c.y * 255.0f + 0.5f),
                         static_cast<Uint8>(c.z * 255.0f + 0.5f), static_cast<Uint8>(c.w * 255.0f + 0.5f)};
            out.tex_coord = {v.uv.x, v.uv.y};
        }
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback || cmd.ElemCount == 0) continue; // we add no callbacks
            const float x0 = offset.x + cmd.ClipRect.x * scale;
            const float y0 = offset.y + cmd.ClipRect.y * scale;
            const float x1 = offset.x + cmd.ClipRect.z * scale;
            const float y1 = offset.y + cmd.ClipRect.w * scale;
            // Rounded outwards so that partly covered pixels stay: from 10.4 to 20.2 starts at 10
            // with width ceil(10.2) = 11.
            const SDL_Rect clip{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                                static_cast<int>(std::ceil(x1 - std::floor(x0))), static_cast<int>(std::ceil(y1 - std::floor(y0)))};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
            // A command's indices count from its VtxOffset, so the base pointer moves by it and
            // the vertex count passed below shrinks by it.
            const SDL_Vertex* first = vertices_.data() + cmd.VtxOffset;
            SDL_RenderGeometryRaw(renderer_, font_, &first->position.x, sizeof(SDL_Vertex), &first->color,
                                  sizeof(SDL_Vertex), &first->tex_coord.x, sizeof(SDL_Vertex),
                                  list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                                  list.IdxBuffer.Data + cmd.IdxOffset, static_cast<int>(cmd.ElemCount),
                                  sizeof(ImDrawIdx));
        }
    }
    // A null rectangle turns clipping off, which is the state to return to if it was off before.
    SDL_RenderSetClipRect(renderer_, clipWasOn ? &clipBefore : nullptr);
}

std::uint64_t GuiRenderer::signature(const ImDrawData& data) {
    Signature h;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        h.mixBytes(list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
        h.mixBytes(list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            // The same vertices under another clip rectangle show different pixels, so commands
            // count as well. The logical size given to draw is not part of the value.
            h.mix(glm::vec4(cmd.ClipRect.x, cmd.ClipRect.y, cmd.ClipRect.z, cmd.ClipRect.w));
            h.mix(static_cast<std::uint32_t>(cmd.ElemCount));
            h.mix(static_cast<std::uint32_t>(cmd.IdxOffset));
            h.mix(static_cast<std::uint32_t>(cmd.VtxOffset));
        }
    }
    return h.value;
}

} // namespace engine
