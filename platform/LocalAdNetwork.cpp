/*
 * Turns the "ads.local" settings into a simulated ad network that decides by a seeded random draw
 * whether a load fills, and by the kind of ad when it can be closed or pays out. The settings are
 * read once and copied in; only the random generator changes afterwards.
 */
#include "platform/LocalAdNetwork.h"

#include "platform/GameConfig.h"

namespace platform {

LocalAdSettings LocalAdSettings::fromConfig(const GameConfig& config, engine::Log& log) {
    LocalAdSettings s;
    s.fillRate = config.number("ads.local.fill_rate", 0.0, 1.0, log).value_or(s.fillRate);
    s.loadDelay = static_cast<float>(config.number("ads.local.load_delay", 0.0, 30.0, log).value_or(s.loadDelay));
    s.videoSeconds =
        static_cast<float>(config.number("ads.local.video_seconds", 1.0, 60.0, log).value_or(s.videoSeconds));
    // An absent or unknown value skips this block, so the default order stays; inside it, anything
    // but "closed_first" can only be "rewarded_first".
    if (auto order = config.choice("ads.local.reward_order", {"rewarded_first", "closed_first"}, log)) {
        s.rewardOrder = *order == "closed_first" ? RewardOrder::ClosedFirst : RewardOrder::RewardedFirst;
    }
    // The upper bound is the largest 32-bit unsigned value, which a double holds exactly, so the
    // cast cannot overflow; a fraction is cut off (2.9 gives 2).
    s.seed = static_cast<std::uint32_t>(config.number("ads.local.seed", 0.0, 4294967295.0, log).value_or(s.seed));
    return s;
}

std::shared_ptr<LocalAdNetwork> LocalAdNetwork::create(const LocalAdSettings& settings) {
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<LocalAdNetwork>(new LocalAdNetwork(settings));
}

LocalAdNetwork::LocalAdNetwork(const LocalAdSettings& settings) : settings_(settings), random_(settings.seed) {
    setRewardOrder(settings.rewardOrder);
}

SimulatedAdNetwork::LoadOutcome LocalAdNetwork::nextLoad(AdKind) {
    // The draw lies in [0, 1), so a rate of 1 fills every load and a rate of 0 none. Each load
    // advances the generator, so the results depend on the order of loads.
    const bool fills = std::uniform_real_distribution<double>(0.0, 1.0)(random_) < settings_.fillRate;
    return {fills, fills ? "" : "No fill", settings_.loadDelay};
}

SimulatedAdNetwork::ShowPlan LocalAdNetwork::nextShow(AdKind kind) {
    if (kind == AdKind::Rewarded) return {0.0f, settings_.videoSeconds, std::nullopt};
    return {LocalAdSettings::kInterstitialClosableAfter, std::nullopt, std::nullopt};
}

} // namespace platform
