/*
 * Checks by reading pixels back that ImGui draw data lands at the right place and scale on a
 * target shaped differently from the logical screen. The fixture sets up an ImGui context and an
 * SDL software renderer that draws into a memory surface. The test passes the data from frame() to
 * GuiRenderer and then samples the surface through pixel().
 */
#include "engine/gui/GuiRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/gui/GuiFont.h"

namespace engine {
namespace {

/// Draws one ImGui frame (a solid red window at (10, 10), 50 x 30 logical pixels) into a software
/// renderer whose target is larger than the 200 x 100 logical screen.
class GuiRendererTest : public ::testing::Test {
protected:
    GuiRendererTest() {
        const GuiFont& font = guiFont(std::filesystem::path(EMBERFROST_ASSET_DIR) / "fonts/Comfortaa-Bold.ttf");
        atlas_ = font.atlas;
        // A context that is given an atlas does not own it, so destroying the context leaves the
        // font intact.
        context_ = ImGui::CreateContext(font.atlas);
        ImGui::SetCurrentContext(context_);
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from loading or saving window settings on disk, which would carry state from
        // one run to the next.
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(200, 100);
        io.DeltaTime = 1.0f / 60.0f;
        // Allows ImGui to emit draw commands with a vertex offset, which the renderer must then
        // honour.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;

        // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any platform; pixel()
        // reads them in that order.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~GuiRendererTest() override {
        // The renderer draws into the surface, so it has to go first.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        ImGui::DestroyContext(context_);
    }

    const ImDrawData& frame() {
        ImGui::NewFrame();
        ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(1, 0, 0, 1));
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::SetNextWindowSize(ImVec2(50, 30));
        ImGui::Begin("red", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::End();
        ImGui::PopStyleColor();
        ImGui::Render();
        // The draw data belongs to the ImGui context and is valid until the next NewFrame.
        return *ImGui::GetDrawData();
    }

    SDL_Color pixel(int x, int y) const {
        // Rows are pitch bytes apart, which may be more than four times the width.
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    ImFontAtlas* atlas_ = nullptr;
    ImGuiContext* context_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(GuiRendererTest, DrawsLetterboxedAndRestoresTheClip) {
    ASSERT_TRUE(renderer_) << SDL_GetError();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect clip{0, 0, 400, 300};
    SDL_RenderSetClipRect(renderer_, &clip);

    GuiRenderer gui(renderer_, *atlas_);
    gui.draw(frame(), glm::vec2(200, 100));
    // Carries out drawing that SDL may still have queued; without it the surface could be read too
    // early.
    SDL_RenderPresent(renderer_);

    // 400 x 300 holds the 200 x 100 screen at scale 2, 50 pixels down: the window covers (20..120, 70..130).
    const SDL_Color inside = pixel(70, 100);
    EXPECT_GT(inside.r, 200);
    EXPECT_LT(inside.g, 60);
    // Each point lies 10 pixels beyond one edge of the window: above, below, left and right.
    for (const auto& [x, y] : {std::pair{70, 60}, std::pair{70, 140}, std::pair{10, 100}, std::pair{130, 100}}) {
        EXPECT_EQ(pixel(x, y).r, 0) << x << ", " << y;
    }

    SDL_Rect after;
    SDL_RenderGetClipRect(renderer_, &after);
    EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer_));
    EXPECT_TRUE(SDL_RectEquals(&after, &clip));
}

} // namespace
} // namespace engine
