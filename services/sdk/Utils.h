#pragma once

#include "platform/JavaActivity.h"

namespace game {

/// The names of the Android classes that the Android clients call.
struct Utils {
    static constexpr const char* SDKNewClassName = "a.a.App";
    static constexpr const char* AdsClassName = "a.a.AdConfig";
    static constexpr const char* TrackingClassName = "a.a.FB";
    static constexpr const char* AdsListenerClassName = "a.a.AdsListener";
    static constexpr const char* SDKListenerClassName = "a.a.RequestListener";
    static constexpr const char* AdSettingClassName = "com.facebook.ads.AdSettings";
    static constexpr const char* RewardedActivityClassName = "a.a.Rewarded";
    static constexpr const char* RewardedListenerClassName = "a.a.RewardedVideoListener";
    /// The engine's player class, which holds the current activity.
    static constexpr const char* PlayerActivityClassName = platform::kPlayerActivityClass;
};

} // namespace game
