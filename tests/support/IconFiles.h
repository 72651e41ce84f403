#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/core/TempFolder.h"

namespace game::testing {

/// Icons made on the spot: a w × h picture, two colours side by side, as PNG or JPEG bytes, and a
/// small SVG.
inline std::vector<unsigned char> iconBytes(const std::string& format, int w = 48, int h = 32) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, w / 2, h};
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 20, 90, 200));
    SDL_FillRect(s, &left, SDL_MapRGB(s->format, 230, 120, 30));
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder / ("icon." + format);
    if (format == "png") IMG_SavePNG(s, file.c_str());
    if (format == "jpg") IMG_SaveJPG(s, file.c_str(), 90);
    SDL_FreeSurface(s);
    const std::string bytes = testing_support::readBytes(file);
    return {bytes.begin(), bytes.end()};
}

inline std::vector<unsigned char> svgIcon() {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
                            R"(<circle cx="32" cy="32" r="28" fill="#e2762a"/></svg>)";
    return {svg.begin(), svg.end()};
}

} // namespace game::testing
