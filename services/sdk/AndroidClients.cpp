/*
 * Turns each client operation into one static Java call on a class the client looked up when it
 * was made. The arguments are put in the order the Java method takes them, and the few answers are
 * read back as text or truth. AndroidClass::call stands between: it skips a call whose class or
 * activity is absent, so the methods here need no checks of their own. Callbacks take the other
 * way, through a shared proxy that the destructors detach from the facade's listener.
 */
#include "services/sdk/AndroidClients.h"

#include "services/sdk/Utils.h"

namespace game {

using platform::javaText;

// The bridge is used by each initializer and must not be null, as looking up the activity and the
// classes dereferences it. The proxy keeps only a pointer to l, so l has to live until the
// destructor has detached the proxy.
AndroidSDKClient::AndroidSDKClient(ISDKListener& l, std::shared_ptr<platform::JavaBridge> bridge)
    : activity(activityForClient(bridge)), sdk(bridge, Utils::SDKNewClassName),
      ads(bridge, Utils::AdsClassName), fb_tracking(bridge, Utils::TrackingClassName),
      listener(std::make_shared<SDKListener>(l)) {}

// Detaching has to be explicit: the proxy is shared, so it may outlive this client, and destroying
// the member would then leave it pointing at the listener.
AndroidSDKClient::~AndroidSDKClient() { listener->detach(); }

void AndroidSDKClient::startSDK() { sdk.call("start", {activity, kPluginStartCode, newListener()}); }

void AndroidSDKClient::initSDK(const std::string& analyticsKey, const std::string& messagingAppId,
                               const std::string& apiKey) {
    // The start code goes before the activity here, while start takes the activity first. Java
    // matches arguments by position, so the two orders must not be made alike.
    sdk.call("init", {kPluginStartCode, activity, analyticsKey, messagingAppId, apiKey, newListener()});
}

void AndroidSDKClient::initializeAppX(const std::string& s1, const std::string& s2, const std::string& s3,
                                      const std::string& s4, const std::string& s5) {
    fb_tracking.call("initializeAppX", {activity, s1, s2, s3, s4, s5});
}

void AndroidSDKClient::logEvent(const std::string& s1, const std::string& s2) {
    fb_tracking.call("logEvent", {activity, s1, s2});
}

void AndroidSDKClient::exitApp() { ads.call("onBackPress", {activity}); }
void AndroidSDKClient::showExitAds() { ads.call("showExitAds", {activity}); }
void AndroidSDKClient::loadExitAds() { ads.call("loadExitAds", {activity}); }
// Needs no activity, so it is asked even when there is none. An answer that is not a boolean, such
// as the empty one of an absent class, counts as not loaded.
bool AndroidSDKClient::isExitAdLoaded() { return truthOf(ads.call("isExitAdLoaded", {})); }
// Without an activity the call is skipped and the result is empty text, which a caller cannot tell
// from an empty answer.
std::string AndroidSDKClient::getMoreApp() { return textOf(ads.call("getMoreApp", {activity})); }
std::string AndroidSDKClient::getRatingDialog() { return textOf(ads.call("getRatingDialog", {activity})); }

void AndroidSDKClient::setDefaultAds(const std::string& param, const std::string& type, const std::string& idads,
                                     std::int32_t first, std::int32_t next, std::int32_t freAds,
                                     std::int32_t freBottomAds, std::int32_t back, std::int32_t color) {
    // Ten arguments go to Java, with param second, right after the activity.
    ads.call("setDefaultAds", {activity, param, type, idads, first, next, freAds, freBottomAds, back, color});
}

void AndroidSDKClient::setDefaultAdsAllParam(const std::string& type, const std::string& idads, std::int32_t first,
                                             std::int32_t next, std::int32_t freAds, std::int32_t freBottomAds,
                                             std::int32_t back, std::int32_t color) {
    // Same Java method name as above, but nine arguments, as param is left out. Java tells the two
    // overloads apart by their arguments, so adding or dropping one here selects another method or
    // none.
    ads.call("setDefaultAds", {activity, type, idads, first, next, freAds, freBottomAds, back, color});
}

AndroidInterstitialAdClient::AndroidInterstitialAdClient(IAdListener& l, std::shared_ptr<platform::JavaBridge> bridge)
    : activity(activityForClient(bridge)), ads(bridge, Utils::AdsClassName),
      adSetting(bridge, Utils::AdSettingClassName), listener(std::make_shared<AdListener>(l)) {}

AndroidInterstitialAdClient::~AndroidInterstitialAdClient() { listener->detach(); }

void AndroidInterstitialAdClient::setAdListener() {
    // A proxy is not an object handle and no activity is passed, so the listener is registered
    // even when the client was made without an activity.
    ads.call("setAdListener", {platform::JavaProxy{AdListener::interfaceName, listener}});
}

// With a placement, the placement goes before the activity.
void AndroidInterstitialAdClient::loadAds(const std::string& param) { ads.call("loadAds", {param, activity}); }
// Without a placement the activity goes alone, which selects the Java overload with one parameter.
void AndroidInterstitialAdClient::loadAds() { ads.call("loadAds", {activity}); }
void AndroidInterstitialAdClient::loadAndShowAds(const std::string& param) {
    ads.call("loadAndShowAds", {param, activity});
}
void AndroidInterstitialAdClient::showAds(const std::string& param) { ads.call("showAds", {param, activity}); }
void AndroidInterstitialAdClient::showAds() { ads.call("showAds", {activity}); }
// Goes to the settings class instead of the ads class, and without the activity.
void AndroidInterstitialAdClient::addDeviceTest(const std::string& str) { adSetting.call("addTestDevice", {str}); }

// Takes no listener, so there is no proxy to detach and the implicit destructor is enough.
AndroidBannerAdClient::AndroidBannerAdClient(std::shared_ptr<platform::JavaBridge> bridge)
    : activity(activityForClient(bridge)), ads(bridge, Utils::AdsClassName) {}

void AndroidBannerAdClient::showBanner(std::int32_t position) { ads.call("showBanner", {activity, position}); }
void AndroidBannerAdClient::hideBanner() { ads.call("hideBanner", {activity}); }

AndroidRewaredAdClient::AndroidRewaredAdClient(RAdListener& l, std::shared_ptr<platform::JavaBridge> bridge)
    : activity(activityForClient(bridge)), ads(bridge, Utils::RewardedActivityClassName),
      listener(std::make_shared<AdRewardedListener>(l)) {}

// As in the other clients with a listener, this waits for a callback under way on another thread,
// so that thread must not itself be waiting for the one destroying the client.
AndroidRewaredAdClient::~AndroidRewaredAdClient() { listener->detach(); }

void AndroidRewaredAdClient::setRewardedVideoListener() {
    // Until this has been called the plugin has no proxy from this client, so results of a load or
    // show do not reach the facade.
    ads.call("setRewardedVideoListener", {platform::JavaProxy{AdRewardedListener::interfaceName, listener}});
}

std::string AndroidRewaredAdClient::getRewardedAdsInfo() { return textOf(ads.call("getRewardedAdsInfo", {activity})); }

// The activity goes before the unit id.
void AndroidRewaredAdClient::loadAndShowRewarded(const std::optional<std::string>& video_ads_id) {
    ads.call("loadAndShowRewarded", {activity, javaText(video_ads_id)});
}
void AndroidRewaredAdClient::showRewarded() { ads.call("showRewarded", {activity}); }
void AndroidRewaredAdClient::loadRewarded(const std::optional<std::string>& video_ads_id) {
    ads.call("loadRewarded", {activity, javaText(video_ads_id)});
}

} // namespace game
