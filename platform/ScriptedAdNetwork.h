#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/SimulatedAdNetwork.h"

namespace platform {

/// How a scripted network answers, counted in frames. Each list is used in turn, one entry per
/// load (or per rewarded show) of that kind, and its last entry repeats.
struct ScriptedAds {
    struct Load {
        bool fills = true;
        std::string message; ///< the failure's message
    };
    enum class Watch { Reward, CloseEarly };

    std::vector<Load> banner{{false, "No fill"}};
    std::vector<Load> interstitial{{false, "No fill"}};
    std::vector<Load> rewarded{{false, "No fill"}};
    std::vector<Watch> watch{Watch::Reward};
    long loadFrames = 1;  ///< a load finishes this many frames after it was asked for (at least one)
    long showFrames = 30; ///< a full-screen ad closes by itself after this many frames
    RewardOrder rewardOrder = RewardOrder::RewardedFirst;

    /// The "ads" object of a headless script (docs/headless.md); by default nothing fills.
    static std::optional<ScriptedAds> parse(const nlohmann::json& json, std::string& error);
};

/// The ad network of tests and headless runs: loads end as the script says, full-screen ads
/// close by themselves after `showFrames` (or when the overlay's close is clicked), and a
/// rewarded show is watched to the end or closed early as the script says.
class ScriptedAdNetwork final : public SimulatedAdNetwork {
public:
    static std::shared_ptr<ScriptedAdNetwork> create(ScriptedAds script = {});
    const ScriptedAds& script() const { return script_; }

protected:
    LoadOutcome nextLoad(AdKind kind) override;
    ShowPlan nextShow(AdKind kind) override;
    float clockStep(float) const override { return 1.0f; }
    float unitsPerSecond() const override { return 60.0f; }

private:
    explicit ScriptedAdNetwork(ScriptedAds script);

    ScriptedAds script_;
    std::size_t next_[3] = {};
    std::size_t nextWatch_ = 0;
};

} // namespace platform
