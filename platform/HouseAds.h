#pragma once

#include <cstddef>

#include <glm/vec2.hpp>

#include "platform/AdNetwork.h"

namespace platform {

/// One of the studio's other games, as the desktop's ad network advertises it.
struct HouseAd {
    const char* art;    ///< full-screen picture, 16:9
    const char* banner; ///< banner picture, 320:50
    const char* title;
    const char* tagline;
};

inline constexpr HouseAd kHouseAds[] = {
    {"ui/ads/lantern_drift.svg", "ui/ads/lantern_drift_banner.svg", "Lantern Drift",
     "Guide a thousand lights home across the night river."},
    {"ui/ads/tidewright.svg", "ui/ads/tidewright_banner.svg", "Tidewright",
     "Read the waves, trim the sail and race the sunset."},
    {"ui/ads/stonebloom.svg", "ui/ads/stonebloom_banner.svg", "Stonebloom",
     "Grow crystal gardens deep beneath the mountain."},
};

/// The house ad for an ad's creative number (any number, negative included).
inline const HouseAd& houseAd(int creative) {
    constexpr int count = static_cast<int>(std::size(kHouseAds));
    return kHouseAds[static_cast<std::size_t>(((creative % count) + count) % count)];
}

/// Canvas units per density-independent pixel of an ad: the 1280 x 720 canvas is a phone
/// screen of 853 x 480 such pixels.
inline constexpr float kCanvasUnitsPerDp = 1.5f;

/// A banner's size on a canvas of `canvas` units: the standard banner is 320 x 50 pixels; the
/// smart banner spans the width at 32, 50 or 90 pixels high for screens up to 400, up to 720 and
/// above 720 pixels high.
inline glm::vec2 bannerSizeOnCanvas(AdSize size, glm::vec2 canvas) {
    if (size == AdSize::Banner) return glm::vec2(320.0f, 50.0f) * kCanvasUnitsPerDp;
    const float screenDp = canvas.y / kCanvasUnitsPerDp;
    const float heightDp = screenDp <= 400.0f ? 32.0f : screenDp <= 720.0f ? 50.0f : 90.0f;
    return {canvas.x, heightDp * kCanvasUnitsPerDp};
}

} // namespace platform
