#include "engine/render/Graphics.h"

namespace engine {

struct Graphics::Impl {};

Graphics::Graphics(Engine& engine) : engine_(&engine) {}
Graphics::~Graphics() = default;
bool Graphics::open(const DisplayConfig& config) {
    config_ = config;
    return true;
}
bool Graphics::isOpen() const { return false; }
bool Graphics::rendering() const { return false; }
void Graphics::pollEvents() {}
void Graphics::render() {}
void Graphics::present() {}
bool Graphics::saveScreenshot(const std::filesystem::path& /*file*/) { return false; }
SDL_Renderer* Graphics::sdlRenderer() const { return nullptr; }
SDL_Window* Graphics::sdlWindow() const { return nullptr; }

} // namespace engine
