// Feeds arbitrary text to the readers of what outside components hand the game: the more-apps
// catalogue of the service plugin, the configuration file, and a headless script's ads object.
// None may crash; what they accept must hold to their contracts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "platform/ConfigForms.h"
#include "platform/GameConfig.h"
#include "platform/ScriptedAdNetwork.h"
#include "services/sdk/ConstantSdk.h"

namespace {
engine::Log& quietLog() {
    static engine::Log log;
    static const bool quiet = (log.setEchoToStderr(false), true);
    (void)quiet;
    return log;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log& log = quietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::vector<game::MoreAppObject> apps;
    std::string problem;
    const bool whole = game::parseMoreApps(text, apps, problem);
    if (whole != problem.empty()) __builtin_trap();
    for (const auto& app : apps) {
        if (app.info || app.status) __builtin_trap(); // the reader never fills them
    }

    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return 0;
    const platform::GameConfig config(json);
    const auto id = config.text("ads.app_id", platform::kAdAppId, log);
    if (id && !platform::forms::adAppId(*id)) __builtin_trap();
    if (const auto n = config.number("ads.local.fill_rate", 0.0, 1.0, log); n && (*n < 0.0 || *n > 1.0)) __builtin_trap();

    std::string error;
    const auto script = platform::ScriptedAds::parse(json, error);
    if (script && (script->interstitial.empty() || script->watch.empty() || script->loadFrames < 1)) __builtin_trap();
    if (!script && error.empty()) __builtin_trap();
    return 0;
}
