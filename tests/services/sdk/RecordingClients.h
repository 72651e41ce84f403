/*
 * Test doubles for the four service client interfaces. Each override turns its call into text and
 * adds it to a Calls object owned by the test, and overrides with a result then return a fixed or
 * settable answer. The clients hold references to that record and to their listener, so both must
 * outlive them. No client calls its listener by itself; callbacks happen only when a test makes
 * them through the public member.
 */
#pragma once

#include <string>
#include <vector>

#include "services/sdk/SdkClients.h"
#include "services/sdk/SdkListeners.h"

namespace game::testing {

/// Clients that note every call, with its arguments, as "operation(arg,arg)", and hand out the
/// listener the facade gave them, so a test can call back as a service would.
struct Calls {
    // In order of arrival, across all clients that share this object.
    std::vector<std::string> made;
    void note(std::string call) { made.push_back(std::move(call)); }
};

// Puts a comma before an argument only when the output already has text: k, a, p gives "k,a,p". An
// empty argument at the front therefore leaves no comma, while one at the end does, so "a" and ""
// give "a,".
inline std::string joined(std::initializer_list<std::string> args) {
    std::string out;
    for (const auto& a : args) out += (out.empty() ? "" : ",") + a;
    return out;
}

// Both references are public so that a test holding the client can reach them after the facade has
// taken ownership.
class RecordingSdkClient final : public SDKClient {
public:
    RecordingSdkClient(ISDKListener& l, Calls& c) : listener(l), calls(c) {}
    void startSDK() override { calls.note("startSDK()"); }
    void initSDK(const std::string& k, const std::string& a, const std::string& p) override {
        calls.note("initSDK(" + joined({k, a, p}) + ")");
    }
    void initializeAppX(const std::string& s1, const std::string& s2, const std::string& s3, const std::string& s4,
                        const std::string& s5) override {
        calls.note("initializeAppX(" + joined({s1, s2, s3, s4, s5}) + ")");
    }
    void logEvent(const std::string& s1, const std::string& s2) override { calls.note("logEvent(" + joined({s1, s2}) + ")"); }
    void exitApp() override { calls.note("exitApp()"); }
    void showTest(const std::string& s) override { calls.note("showTest(" + s + ")"); }
    void showExitAds() override { calls.note("showExitAds()"); }
    void loadExitAds() override { calls.note("loadExitAds()"); }
    // Queries are recorded like commands, so a test that counts calls has to include them.
    bool isExitAdLoaded() override {
        calls.note("isExitAdLoaded()");
        return exitAdLoaded;
    }
    std::string getMoreApp() override {
        calls.note("getMoreApp()");
        return moreApp;
    }
    std::string getRatingDialog() override {
        calls.note("getRatingDialog()");
        return "rate us";
    }
    // Arguments are written in parameter order, with numbers in decimal and their sign kept. The
    // values p, t, i and 1 to 6 give setDefaultAds(p,t,i,1,2,3,4,5,6).
    void setDefaultAds(const std::string& param, const std::string& type, const std::string& idads, std::int32_t first,
                       std::int32_t next, std::int32_t freAds, std::int32_t freBottomAds, std::int32_t back,
                       std::int32_t color) override {
        calls.note("setDefaultAds(" +
                   joined({param, type, idads, std::to_string(first), std::to_string(next), std::to_string(freAds),
                           std::to_string(freBottomAds), std::to_string(back), std::to_string(color)}) +
                   ")");
    }
    // The same form without the leading param, so eight values are written; a final -6 appears as
    // "-6".
    void setDefaultAdsAllParam(const std::string& type, const std::string& idads, std::int32_t first, std::int32_t next,
                               std::int32_t freAds, std::int32_t freBottomAds, std::int32_t back,
                               std::int32_t color) override {
        calls.note("setDefaultAdsAllParam(" +
                   joined({type, idads, std::to_string(first), std::to_string(next), std::to_string(freAds),
                           std::to_string(freBottomAds), std::to_string(back), std::to_string(color)}) +
                   ")");
    }

    ISDKListener& listener;
    Calls& calls;
    // True by default, unlike the logging client's false, so a facade that merely returned false
    // would be noticed. A test may change it.
    bool exitAdLoaded = true;
    std::string moreApp = "[catalogue]"; ///< what getMoreApp answers
};

// The two overloads of loadAds and showAds differ in the record only by the text in brackets:
// loadAds(game_over) against loadAds(). An empty placement name would read the same as the
// overload without one.
class RecordingAdClient final : public IntertitialAdClient {
public:
    RecordingAdClient(IAdListener& l, Calls& c) : listener(l), calls(c) {}
    void setAdListener() override { calls.note("setAdListener()"); }
    void loadAds(const std::string& p) override { calls.note("loadAds(" + p + ")"); }
    void loadAds() override { calls.note("loadAds()"); }
    void loadAndShowAds(const std::string& p) override { calls.note("loadAndShowAds(" + p + ")"); }
    void showAds(const std::string& p) override { calls.note("showAds(" + p + ")"); }
    void showAds() override { calls.note("showAds()"); }
    void showTest(const std::string& s) override { calls.note("showTest(" + s + ")"); }
    void addDeviceTest(const std::string& s) override { calls.note("addDeviceTest(" + s + ")"); }

    IAdListener& listener;
    Calls& calls;
};

// Takes no listener, since its factory is called without one, so a banner only records calls.
class RecordingBannerClient final : public BannerAdClient {
public:
    explicit RecordingBannerClient(Calls& c) : calls(c) {}
    void showBanner(std::int32_t position) override { calls.note("showBanner(" + std::to_string(position) + ")"); }
    void hideBanner() override { calls.note("hideBanner()"); }
    Calls& calls;
};

class RecordingRewardedClient final : public RewardedAdClient {
public:
    RecordingRewardedClient(RAdListener& l, Calls& c) : listener(l), calls(c) {}
    void setRewardedVideoListener() override { calls.note("setRewardedVideoListener()"); }
    std::string getRewardedAdsInfo() override {
        calls.note("getRewardedAdsInfo()");
        return "info";
    }
    // An absent id is written as <absent>, which keeps it apart from an empty id, recorded as
    // loadAndShowRewarded().
    void loadAndShowRewarded(const std::optional<std::string>& id) override {
        calls.note("loadAndShowRewarded(" + id.value_or("<absent>") + ")");
    }
    void showRewarded() override { calls.note("showRewarded()"); }
    // Follows the same convention for absent ids, which is how a test can see whether the facade
    // read the unit id at the time of the call.
    void loadRewarded(const std::optional<std::string>& id) override {
        calls.note("loadRewarded(" + id.value_or("<absent>") + ")");
    }

    // Tests fire the four rewarded callbacks through this reference, which leads back to the
    // facade that created the client.
    RAdListener& listener;
    Calls& calls;
};

} // namespace game::testing
