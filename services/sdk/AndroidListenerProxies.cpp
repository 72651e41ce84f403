/*
 * Translates the plugin's callbacks, which arrive as a method name and a list of Java values, into
 * typed calls on the game's listeners. Each invoke matches name and argument count, converts the
 * arguments, and returns as soon as it has forwarded. Whatever falls through to the end is
 * reported as unexpected, so a call is either forwarded or reported, not both.
 */
#include "services/sdk/AndroidListenerProxies.h"

#include <optional>

namespace game {

namespace {

using platform::JavaValue;

/// A text argument; Java's null reads as empty text. Absent when it is not a text.
std::optional<std::string> text(const JavaValue& arg) {
    // Null gives a present but empty text, which differs from the absent result for a wrong kind:
    // onLoaded with null is forwarded with "", onLoaded with a number is reported.
    if (std::holds_alternative<std::monostate>(arg)) return std::string();
    if (const auto* s = std::get_if<std::string>(&arg)) return *s;
    return std::nullopt;
}

std::optional<int> number(const JavaValue& arg) {
    // Only a 32-bit integer is accepted; another kind is not converted.
    if (const auto* i = std::get_if<std::int32_t>(&arg)) return *i;
    return std::nullopt;
}

} // namespace

void SDKListener::invoke(const std::string& method, const std::vector<JavaValue>& args) {
    if (method == "onFinish" && args.size() == 2) {
        const auto code = number(args[0]);
        const auto str = text(args[1]);
        // The lambda refers to locals, which is fine because forward runs it before returning.
        if (code && str) return forward([&](ISDKListener& l) { l.onFinish(*code, *str); });
    }
    unexpected(interfaceName, method, args.size());
}

void AdListener::invoke(const std::string& method, const std::vector<JavaValue>& args) {
    // Converted once for the three methods below, which all start with a text. The test for empty
    // arguments keeps args[0] from being read when there is none.
    const auto first = args.empty() ? std::nullopt : text(args[0]);
    if (method == "onLoaded" && args.size() == 1 && first) {
        return forward([&](IAdListener& l) { l.onLoaded(*first); });
    }
    if (method == "onDismissed" && args.size() == 1 && first) {
        return forward([&](IAdListener& l) { l.onDismissed(*first); });
    }
    if (method == "onError" && args.size() == 2 && first) {
        if (const auto error = text(args[1])) return forward([&](IAdListener& l) { l.onError(*first, *error); });
    }
    unexpected(interfaceName, method, args.size());
}

void AdRewardedListener::invoke(const std::string& method, const std::vector<JavaValue>& args) {
    // The name alone is not enough: onRewarded with one argument skips this block and ends in the
    // report below.
    if (args.empty()) {
        if (method == "onRewarded") return forward([](RAdListener& l) { l.onRewarded(); });
        if (method == "onRewardedVideoAdLoaded") return forward([](RAdListener& l) { l.onRewardedVideoAdLoaded(); });
        if (method == "onVideoCloseWithOutRewarded") {
            return forward([](RAdListener& l) { l.onVideoCloseWithOutRewarded(); });
        }
    }
    if (method == "onRewardedVideoAdFailedToLoad" && args.size() == 1) {
        if (const auto param = text(args[0])) {
            return forward([&](RAdListener& l) { l.onRewardedVideoAdFailedToLoad(*param); });
        }
    }
    unexpected(interfaceName, method, args.size());
}

} // namespace game
