#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace platform {

// The mobile ad network's client, as the game uses it. On a phone a real client library sits
// behind it; on the desktop a local network shows the game's own house ads, and tests and
// headless runs use a scripted one (docs/ads.md).
//
// Contract of every implementation, as real clients behave:
//  - one ad object per show: loading -> loaded -> showing -> used up; an interstitial is never
//    shown twice, and showing an ad that is not loaded does nothing;
//  - results come on a later frame, never inside the call that asked for them;
//  - every event is raised on the game loop (a client that calls back on a thread of its own hands
//    its callbacks to engine::MainThreadQueue first);
//  - the order of a rewarded video's "rewarded" and "closed" is not guaranteed.

enum class Gender { Unknown, Male, Female };

struct BirthDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const BirthDate&) const = default;
};

/// What a load asks for. Built with AdRequestBuilder; never changed afterwards.
struct AdRequest {
    std::vector<std::string> keywords;
    Gender gender = Gender::Unknown;
    std::optional<BirthDate> birthday;
    std::optional<bool> childDirected; ///< unset: the request says nothing about it
    std::vector<std::pair<std::string, std::string>> extras;
    std::vector<std::string> testDevices;
};

/// The ad network's id for its emulator, as a test device.
inline constexpr const char* kEmulatorDevice = "SIMULATOR";

class AdRequestBuilder {
public:
    AdRequestBuilder& addKeyword(std::string keyword) { r_.keywords.push_back(std::move(keyword)); return *this; }
    AdRequestBuilder& setGender(Gender gender) { r_.gender = gender; return *this; }
    AdRequestBuilder& setBirthday(BirthDate date) { r_.birthday = date; return *this; }
    AdRequestBuilder& tagForChildDirectedTreatment(bool directed) { r_.childDirected = directed; return *this; }
    AdRequestBuilder& addExtra(std::string key, std::string value) {
        r_.extras.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    AdRequestBuilder& addTestDevice(std::string id) { r_.testDevices.push_back(std::move(id)); return *this; }
    AdRequest build() const { return r_; }

private:
    AdRequest r_;
};

/// The standard banner is 320 x 50 density-independent pixels; the smart banner spans the
/// screen's width at a height that suits the screen.
enum class AdSize { Banner, SmartBanner };
enum class AdPosition { Top, Bottom };

/// What a rewarded video grants.
struct Reward {
    std::string type;
    double amount = 0.0;
};

/// A banner: shown once loaded, until hidden or destroyed with the view.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;

    engine::Event<> onLoaded;
    engine::Event<const std::string&> onFailedToLoad;
};

/// A full-screen ad shown once.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual const std::string& unitId() const = 0;
    /// Asks for an ad; onLoaded or onFailedToLoad follows. Ignored while loading and once shown.
    virtual void load(const AdRequest& request) = 0;
    /// True only after a successful load and until shown.
    virtual bool isLoaded() const = 0;
    /// Shows a loaded ad full screen (onOpening, and onClosed when the player closes it); else nothing.
    virtual void show() = 0;

    engine::Event<> onLoaded;
    engine::Event<const std::string&> onFailedToLoad; ///< with the network's message
    engine::Event<> onOpening;
    engine::Event<> onClosed;
    engine::Event<> onLeftApplication;
};

/// The one rewarded video of the application: shown, it is used up until loaded again.
class RewardedVideoAd {
public:
    virtual ~RewardedVideoAd() = default;
    /// Asks for a video for `unitId`. Ignored while one is loading, loaded or showing.
    virtual void load(const AdRequest& request, const std::string& unitId) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;

    engine::Event<> onLoaded;
    engine::Event<const std::string&> onFailedToLoad;
    engine::Event<> onOpening;
    /// The player watched to the end. May come before or after onClosed.
    engine::Event<const Reward&> onRewarded;
    engine::Event<> onClosed;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    /// Once, before the first request.
    virtual void initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
    virtual RewardedVideoAd& rewardedVideo() = 0;
};

} // namespace platform
