/*
 * Serves interstitials, a banner and rewarded video through the platform's ad network. The clients
 * hold almost nothing themselves: they work on one ServiceAds, reached through service(), which
 * starts afresh when the network changes. A load subscribes to the ad's events first and then
 * sends the request; the events update the flags and go to the listener set last. A request to
 * load and show leaves a flag that the loaded event uses up. For video, the close event waits a
 * frame before it reports a missing reward.
 */
#include "services/sdk/NetworkClients.h"

#include <map>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "platform/AdNetwork.h"
#include "platform/Platform.h"

namespace game {

namespace {

constexpr const char* kTimePlacement = "Time_ads";

/// The listener a client set, for as long as that client lives.
template <class Listener>
struct Heard {
    Listener* listener = nullptr;
    // Watches the client's alive_ token, which expires with the client. The listener pointer is
    // not owned, so get() gives null from then on; the ad controls reset their client before they
    // go, which ends the token while the listener still exists.
    std::weak_ptr<const char> alive;
    Listener* get() const { return alive.lock() ? listener : nullptr; }
};

// A placement's entry outlives a single ad: load() puts a new ad in it when the old one is no
// longer loaded. The ad is null until the first load.
struct Placement {
    std::shared_ptr<platform::InterstitialAd> ad;
    bool loading = false;
    bool showWhenLoaded = false;
};

// Showing runs from show() to the close event, Closing from there to the task posted for the next
// frame, which returns to Idle.
enum class VideoShow { Idle, Showing, Closing };

/// What the service keeps for the application over the current ad network.
struct ServiceAds {
    std::weak_ptr<platform::AdNetwork> network;
    std::map<std::string, Placement> placements;
    std::vector<std::string> testDevices;
    Heard<IAdListener> adListener;
    std::unique_ptr<platform::BannerView> banner;
    platform::AdPosition bannerPosition = platform::AdPosition::Top;
    Heard<RAdListener> videoListener;
    std::vector<engine::Subscription> videoSubscriptions;
    // Set by loadRewarded and cleared by the first answer. The video object belongs to the
    // network, so an answer to a load asked for elsewhere finds this false and is ignored.
    bool videoAsked = false;
    bool showVideoWhenLoaded = false;
    VideoShow videoShow = VideoShow::Idle;
    bool rewardEarned = false;
};

// The reader needs a log to report to, so without one the configuration is not read and the unit
// is empty, as it is when no value is found.
std::string configuredUnit(const char* key) {
    engine::Log* log = engine::Log::current();
    if (!log) return {};
    return platform::current().config.text(key, platform::kAdUnitId, *log).value_or("");
}

// Declared ahead because the task posted in wireVideo needs it, while its definition needs
// unwireVideo below.
ServiceAds& service();

void startShow(ServiceAds& s, platform::RewardedVideoAd& video) {
    // The state is set before show(), so an event raised inside that call already counts for this
    // show; while Idle, a reward would be ignored.
    s.videoShow = VideoShow::Showing;
    s.rewardEarned = false;
    video.show();
}

void wireVideo(ServiceAds& s, platform::RewardedVideoAd& video) {
    // Subscribes once per network. Without this check, each call to setRewardedVideoListener or
    // loadRewarded would make the listener hear every event once more.
    if (!s.videoSubscriptions.empty()) return;
    s.videoSubscriptions.push_back(video.onLoaded.subscribe([&s, &video] {
        if (!std::exchange(s.videoAsked, false)) return;
        if (auto* l = s.videoListener.get()) l->onRewardedVideoAdLoaded();
        if (std::exchange(s.showVideoWhenLoaded, false)) startShow(s, video);
    }));
    s.videoSubscriptions.push_back(video.onFailedToLoad.subscribe([&s](const std::string& message) {
        if (!std::exchange(s.videoAsked, false)) return;
        // A failed load also cancels the wish to show; left set, it would make a later plain
        // loadRewarded show its video unasked.
        s.showVideoWhenLoaded = false;
        if (auto* l = s.videoListener.get()) l->onRewardedVideoAdFailedToLoad(message);
    }));
    s.videoSubscriptions.push_back(video.onRewarded.subscribe([&s](const platform::Reward&) {
        // Closing is let through as well as Showing. A reward that arrives after the close but
        // before the posted task sets rewardEarned, so the task finds it true and does not report
        // a close without reward.
        if (s.videoShow == VideoShow::Idle) return;
        s.rewardEarned = true;
        if (auto* l = s.videoListener.get()) l->onRewarded();
    }));
    s.videoSubscriptions.push_back(video.onClosed.subscribe([&s] {
        if (s.videoShow != VideoShow::Showing) return;
        // The reward may come just after the close: decide at the start of the next frame.
        s.videoShow = VideoShow::Closing;
        engine::MainThreadQueue::game().post([network = s.network] {
            ServiceAds& now = service();
            // Does nothing if the network was replaced meanwhile, or if a new show has started:
            // videoShow is then Showing, and that show's own close decides.
            if (now.network.lock() != network.lock() || now.videoShow != VideoShow::Closing) return;
            now.videoShow = VideoShow::Idle;
            if (!std::exchange(now.rewardEarned, false)) {
                if (auto* l = now.videoListener.get()) l->onVideoCloseWithOutRewarded();
            }
        });
    }));
}

// The indices follow the order of the push_back calls in wireVideo, so the two must change
// together. When the old network is already gone there is nothing to unsubscribe from, and only
// the ids are dropped.
void unwireVideo(ServiceAds& s) {
    auto network = s.network.lock();
    if (network && !s.videoSubscriptions.empty()) {
        platform::RewardedVideoAd& video = network->rewardedVideo();
        video.onLoaded.unsubscribe(s.videoSubscriptions[0]);
        video.onFailedToLoad.unsubscribe(s.videoSubscriptions[1]);
        video.onRewarded.unsubscribe(s.videoSubscriptions[2]);
        video.onClosed.unsubscribe(s.videoSubscriptions[3]);
    }
    s.videoSubscriptions.clear();
}

/// The state of the current network; a new network (a new run's, a test's) starts afresh.
ServiceAds& service() {
    // One object for the whole run, reset by assignment, so the &s held by the event handlers
    // keeps pointing at it.
    static ServiceAds s;
    const std::shared_ptr<platform::AdNetwork>& current = platform::current().ads;
    if (s.network.lock() != current) {
        // Must come before the assignment, which wipes the ids and the network needed to
        // unsubscribe.
        unwireVideo(s);
        s = ServiceAds{};
        s.network = current;
    }
    return s;
}

platform::AdRequest request(const ServiceAds& s) {
    platform::AdRequestBuilder builder;
    for (const auto& id : s.testDevices) builder.addTestDevice(id);
    return builder.build();
}

void load(const std::string& param) {
    ServiceAds& s = service();
    Placement& p = s.placements[param];
    // While a load is running a second call adds nothing; a showWhenLoaded set in the meantime is
    // served by the running load.
    if (p.loading || (p.ad && p.ad->isLoaded())) return;
    p.ad = platform::current().ads->createInterstitial(configuredUnit("ads.interstitial_id"));
    // Set, like the subscriptions below, before load() is called: if the answer came inside that
    // call, setting it afterwards would leave the placement marked as loading for good.
    p.loading = true;
    p.ad->onLoaded.subscribe([&s, param] {
        // Found again by name, so the handler keeps no reference into the map, which is emptied
        // when the network changes.
        Placement& q = s.placements[param];
        q.loading = false;
        if (auto* l = s.adListener.get()) l->onLoaded(param);
        // The listener hears of the load before the ad shows. The exchange uses up the wish, so it
        // holds for one load only.
        if (std::exchange(q.showWhenLoaded, false) && q.ad) q.ad->show();
    });
    p.ad->onFailedToLoad.subscribe([&s, param](const std::string& message) {
        Placement& q = s.placements[param];
        q.loading = false;
        q.showWhenLoaded = false;
        if (auto* l = s.adListener.get()) l->onError(param, message);
    });
    p.ad->onClosed.subscribe([&s, param] {
        if (auto* l = s.adListener.get()) l->onDismissed(param);
    });
    p.ad->load(request(s));
}

void show(const std::string& param) {
    ServiceAds& s = service();
    // Uses find, so that asking for an unknown placement does not add an empty entry.
    auto it = s.placements.find(param);
    if (it != s.placements.end() && it->second.ad && it->second.ad->isLoaded()) it->second.ad->show();
}

} // namespace

void NetworkInterstitialAdClient::setAdListener() { service().adListener = {&listener_, alive_}; }
void NetworkInterstitialAdClient::loadAds(const std::string& param) { load(param); }
void NetworkInterstitialAdClient::loadAds() { load(kTimePlacement); }
void NetworkInterstitialAdClient::showAds(const std::string& param) { show(param); }
void NetworkInterstitialAdClient::showAds() { show(kTimePlacement); }
void NetworkInterstitialAdClient::addDeviceTest(const std::string& str) { service().testDevices.push_back(str); }

void NetworkInterstitialAdClient::loadAndShowAds(const std::string& param) {
    ServiceAds& s = service();
    Placement& p = s.placements[param];
    if (p.ad && p.ad->isLoaded()) {
        p.ad->show();
        return;
    }
    // Has to be set before load(), whose answer may come at once and looks at this flag.
    p.showWhenLoaded = true;
    load(param);
}

void NetworkBannerAdClient::showBanner(std::int32_t position) {
    ServiceAds& s = service();
    const auto where = position == 1 ? platform::AdPosition::Bottom : platform::AdPosition::Top;
    // Builds and loads a banner only when there is none or the edge changes. After showBanner(1),
    // another showBanner(1) just shows the same one, even if hidden in between, while
    // showBanner(0) replaces it with one at the top.
    if (!s.banner || s.bannerPosition != where) {
        s.banner = platform::current().ads->createBanner(configuredUnit("ads.smart_banner_id"),
                                                         platform::AdSize::SmartBanner, where);
        s.bannerPosition = where;
        s.banner->load(request(s));
    }
    s.banner->show();
}

void NetworkBannerAdClient::hideBanner() {
    if (ServiceAds& s = service(); s.banner) s.banner->hide();
}

void NetworkRewardedAdClient::setRewardedVideoListener() {
    ServiceAds& s = service();
    s.videoListener = {&listener_, alive_};
    wireVideo(s, platform::current().ads->rewardedVideo());
}

void NetworkRewardedAdClient::loadRewarded(const std::optional<std::string>& video_ads_id) {
    ServiceAds& s = service();
    platform::RewardedVideoAd& video = platform::current().ads->rewardedVideo();
    // Wired here too, so videoAsked and the show flag are handled even when no listener was set.
    wireVideo(s, video);
    if (video.isLoaded()) return;
    s.videoAsked = true;
    video.load(request(s), video_ads_id.value_or(""));
}

void NetworkRewardedAdClient::showRewarded() {
    ServiceAds& s = service();
    platform::RewardedVideoAd& video = platform::current().ads->rewardedVideo();
    if (video.isLoaded()) startShow(s, video);
}

void NetworkRewardedAdClient::loadAndShowRewarded(const std::optional<std::string>& video_ads_id) {
    ServiceAds& s = service();
    if (platform::current().ads->rewardedVideo().isLoaded()) {
        showRewarded();
        return;
    }
    // Left for the onLoaded handler, which calls startShow once the video is there.
    s.showVideoWhenLoaded = true;
    loadRewarded(video_ads_id);
}

} // namespace game
