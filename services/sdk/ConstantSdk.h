#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/sdk/MoreAppObject.h"

namespace engine {
class Log;
}

namespace game {

class RewaredAdControl;
class SDKControl;

/// How scenes share the service facades and the catalogue. Class-wide; it lives for the run and
/// keeps its values across scene loads. Subscribers to these facades' events that do not live as
/// long must unsubscribe when they go.
struct ConstantSdk {
    /// The one start-up facade, made by the splash.
    static std::shared_ptr<SDKControl> sdkControl;
    /// The more-apps catalogue: absent until a start-up report came with one.
    static std::optional<std::vector<MoreAppObject>> listMoreApp;
    /// The rewarded-video facade of the last RewardedScript that started.
    static std::shared_ptr<RewaredAdControl> rewardAds;
    /// The ad unit id of rewarded videos (38 characters), stored by the splash.
    static std::optional<std::string> IDRewarded;

    /// Replaces `listMoreApp` with the catalogue in `text`, a JSON array of objects: the fresh list
    /// is stored first, then filled in array order. Empty text leaves the catalogue as it was. A
    /// text that is not such an array stops at the first element that cannot be read; what came
    /// before stays, and what was wrong goes to the log.
    static void readMoreApp(std::string_view text, engine::Log& log);
};

/// Appends the catalogue entries of `text` to `out`, up to the first that cannot be read. False,
/// with what was wrong in `problem`, when it stopped early.
bool parseMoreApps(std::string_view text, std::vector<MoreAppObject>& out, std::string& problem);

} // namespace game
