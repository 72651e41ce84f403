// The size read from an SVG's text must be the size SDL_image rasterises it at, or nothing.

#include "engine/render/SvgSize.h"

#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

glm::ivec2 rasterisedSize(const std::string& text) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* s = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    if (!s) return {0, 0};
    const glm::ivec2 size{s->w, s->h};
    SDL_FreeSurface(s);
    return size;
}

const char* kShape = "<rect width='10' height='10' fill='red'/></svg>";

TEST(SvgSize, ReadsWhatTheRasteriserUses) {
    const std::string cases[] = {
        "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='80'>",
        "<?xml version=\"1.0\"?>\n<!-- a > b: <svg width='1' height='1'> -->\n<svg width=\"128px\" height=\"32px\">",
        "<!DOCTYPE svg>\n<svg\n  height = '20'\n  width='44.5'\n  viewBox='0 0 10 10'>",
        "<svg viewBox='0 0 96 48'>",
        "<svg viewBox='-5,-5, 30.2 12'>",
        "<svg width='50' viewBox='0 0 100 40'>",
        "<svg width='0' height='30' viewBox='0 0 70 40'>",
        "<svg width='64' height='64' viewBox='0 0 oops'>", // the box is not needed
        "<svg width='1.28e2' height='+40.' viewBox='0 0 1 1'>",
    };
    for (const std::string& head : cases) {
        SCOPED_TRACE(head);
        const std::string text = head + kShape;
        const auto size = svgDocumentSize(text);
        ASSERT_TRUE(size);
        EXPECT_EQ(*size, rasterisedSize(text));
    }
}

TEST(SvgSize, LeavesToTheRasteriserWhatTheTextDoesNotSettle) {
    const std::string cases[] = {
        "<svg width='10mm' height='10mm'>",   // other units
        "<svg width='100%' height='50%' viewBox='0 0 8 8'>",
        "<svg width='64'>",                    // no height and no view box: the shapes' bounds
        "<svg>",
        "<g><svg width='8' height='8'>",       // not the root
        "<svg width='8' height=8>",            // not XML
        "<svg width='-8' height='8'>",
        "no svg here",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(svgDocumentSize(text));
    }
}

} // namespace
} // namespace engine
