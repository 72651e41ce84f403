/*
 * Turns a JSON description of ad behaviour into settings, then answers the base class from them.
 * Parsing starts from the defaults, so an absent setting keeps its default, while the first bad
 * one ends the parse with a message in `error` and no result. At run time the base asks nextLoad()
 * how a load ends and nextShow() how a show goes; both step through the script's lists with
 * cursors, so the outcome depends on the order of requests.
 */
#include "platform/ScriptedAdNetwork.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// `list` must not be empty, or size() - 1 wraps round. With two entries, successive calls use
// indexes 0, 1, 1: the cursor keeps counting and min() holds it on the last entry.
template <class T>
const T& inTurn(const std::vector<T>& list, std::size_t& next) {
    const T& item = list[std::min(next, list.size() - 1)];
    ++next;
    return item;
}

bool parseLoads(const nlohmann::json& json, const char* key, std::vector<ScriptedAds::Load>& out, std::string& error) {
    if (!json.contains(key)) return true;
    const auto& list = json[key];
    const std::string where = std::string("\"") + key + "\"";
    if (!list.is_array() || list.empty()) {
        error = where + " must be a non-empty array of \"fill\", \"fail\" or \"fail:<message>\"";
        return false;
    }
    // Drops the defaults, or the script's entries would queue up behind the default failure.
    out.clear();
    for (const auto& item : list) {
        // An entry that is not a string becomes empty text, which matches no form below and ends
        // in the error.
        const std::string text = item.is_string() ? item.get<std::string>() : "";
        if (text == "fill") {
            out.push_back({true, ""});
        } else if (text == "fail") {
            out.push_back({false, "No fill"});
        } else if (text.starts_with("fail:")) {
            // Cuts the five characters of "fail:", so "fail:timeout" gives "timeout".
            out.push_back({false, text.substr(5)});
        } else {
            error = where + ": each entry is \"fill\", \"fail\" or \"fail:<message>\"";
            return false;
        }
    }
    return true;
}

bool parseFrames(const nlohmann::json& json, const char* key, long min, long& out, std::string& error) {
    if (!json.contains(key)) return true;
    if (!json[key].is_number_integer() || json[key].get<long>() < min) {
        error = std::string("\"") + key + "\" must be a whole number of at least " + std::to_string(min);
        return false;
    }
    out = json[key].get<long>();
    return true;
}

} // namespace

std::optional<ScriptedAds> ScriptedAds::parse(const nlohmann::json& json, std::string& error) {
    static const char* const kKeys[] = {"banner",      "interstitial", "rewarded",    "watch",
                                        "load_frames", "show_frames",  "reward_order"};
    if (!json.is_object()) {
        error = "\"ads\" must be an object";
        return std::nullopt;
    }
    // Unknown keys are refused, so a misspelt setting is reported and does not quietly leave its
    // default in place.
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        if (std::none_of(std::begin(kKeys), std::end(kKeys), [&key](const char* k) { return key == k; })) {
            error = "\"ads\" has no setting \"" + key + "\"";
            return std::nullopt;
        }
    }
    ScriptedAds s;
    if (!parseLoads(json, "banner", s.banner, error) || !parseLoads(json, "interstitial", s.interstitial, error) ||
        !parseLoads(json, "rewarded", s.rewarded, error) || !parseFrames(json, "load_frames", 1, s.loadFrames, error) ||
        !parseFrames(json, "show_frames", 1, s.showFrames, error)) {
        return std::nullopt;
    }
    if (json.contains("watch")) {
        const auto& list = json["watch"];
        s.watch.clear();
        // A value that is not an array is read as an empty one, and a bad entry clears the list,
        // so both end at the single emptiness check below.
        for (const auto& item : list.is_array() ? list : nlohmann::json::array()) {
            if (item == "reward") {
                s.watch.push_back(Watch::Reward);
            } else if (item == "close") {
                s.watch.push_back(Watch::CloseEarly);
            } else {
                s.watch.clear();
                break;
            }
        }
        if (s.watch.empty()) {
            error = "\"watch\" must be a non-empty array of \"reward\" or \"close\"";
            return std::nullopt;
        }
    }
    if (json.contains("reward_order")) {
        const auto& order = json["reward_order"];
        if (order != "rewarded_first" && order != "closed_first") {
            error = "\"reward_order\" must be \"rewarded_first\" or \"closed_first\"";
            return std::nullopt;
        }
        s.rewardOrder = order == "closed_first" ? RewardOrder::ClosedFirst : RewardOrder::RewardedFirst;
    }
    return s;
}

std::shared_ptr<ScriptedAdNetwork> ScriptedAdNetwork::create(ScriptedAds script) {
    // The constructor is private, which make_shared cannot reach. Shared ownership matters because
    // the base hands its ads weak_from_this().
    return std::shared_ptr<ScriptedAdNetwork>(new ScriptedAdNetwork(std::move(script)));
}

ScriptedAdNetwork::ScriptedAdNetwork(ScriptedAds script) : script_(std::move(script)) {
    setRewardOrder(script_.rewardOrder);
}

SimulatedAdNetwork::LoadOutcome ScriptedAdNetwork::nextLoad(AdKind kind) {
    const std::vector<ScriptedAds::Load>* list = &script_.banner;
    if (kind == AdKind::Interstitial) list = &script_.interstitial;
    if (kind == AdKind::Rewarded) list = &script_.rewarded;
    if (list->empty()) return {false, "No fill", 0.0f};
    const ScriptedAds::Load& load = inTurn(*list, next_[static_cast<std::size_t>(kind)]);
    // With no delay a load finishes on the next frame; each further frame is one unit of delay.
    return {load.fills, load.message, static_cast<float>(script_.loadFrames - 1)};
}

SimulatedAdNetwork::ShowPlan ScriptedAdNetwork::nextShow(AdKind kind) {
    const auto frames = static_cast<float>(script_.showFrames);
    if (kind != AdKind::Rewarded) return {0.0f, std::nullopt, frames};
    // Tests for an empty list first because inTurn() needs an entry. Interstitials have returned
    // above, so they use up no watch entry.
    const bool watched = script_.watch.empty() || inTurn(script_.watch, nextWatch_) == ScriptedAds::Watch::Reward;
    // Reward and automatic close share one moment: with 30 frames, a show that runs out earns the
    // reward, and one clicked away at frame 12 does not.
    return {0.0f, watched ? std::optional<float>(frames) : std::nullopt, frames};
}

} // namespace platform
