#pragma once

#include <cstdint>
#include <memory>
#include <random>

#include "platform/SimulatedAdNetwork.h"

namespace engine {
class Log;
}

namespace platform {

class GameConfig;

struct LocalAdSettings {
    static constexpr float kInterstitialClosableAfter = 2.0f; ///< seconds before the close button shows

    double fillRate = 1.0;  ///< share of loads that get an ad
    float loadDelay = 0.8f; ///< seconds a load takes
    RewardOrder rewardOrder = RewardOrder::RewardedFirst;
    float videoSeconds = 6.0f; ///< watching this long earns a rewarded video's reward
    std::uint32_t seed = 1;    ///< for which loads fill: the same every run

    /// "ads.local.fill_rate", "load_delay", "reward_order" ("rewarded_first" or "closed_first"),
    /// "video_seconds" and "seed"; a wrong value is logged and its default kept.
    static LocalAdSettings fromConfig(const GameConfig& config, engine::Log& log);
};

/// The desktop's ad network: house ads that the game draws itself (AdOverlay). Loads take
/// `loadDelay` seconds and fill at `fillRate`; an interstitial can be closed after two seconds; a
/// rewarded video can be closed at any time, and earns its reward once watched `videoSeconds`.
class LocalAdNetwork final : public SimulatedAdNetwork {
public:
    static std::shared_ptr<LocalAdNetwork> create(const LocalAdSettings& settings);
    const LocalAdSettings& settings() const { return settings_; }

protected:
    LoadOutcome nextLoad(AdKind kind) override;
    ShowPlan nextShow(AdKind kind) override;
    float clockStep(float realSeconds) const override { return realSeconds; }
    float unitsPerSecond() const override { return 1.0f; }

private:
    explicit LocalAdNetwork(const LocalAdSettings& settings);

    LocalAdSettings settings_;
    std::mt19937 random_;
};

} // namespace platform
