#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/AdNetwork.h"

namespace game {

/// The game's own ad handler, one for the whole run: it starts the ad network client, keeps a
/// banner, an interstitial and the shared rewarded video loading, shows an interstitial one frame
/// after every level has loaded, and serves the level controller with the rewarded video and
/// ShowInterstitial. Its ids come from the configuration ("ads.app_id", "ads.banner_id",
/// "ads.interstitial_id", "ads.rewarded_id"); with no valid application id the handler asks for
/// no ads at all, and a unit id of the wrong form keeps that kind of ad off.
class AdmobHandler : public engine::Component {
public:
    /// The live handler, set when it is created; read by the level controller.
    static engine::Ref<AdmobHandler> instance;

    std::string appId;
    std::string bannerId; ///< empty unless configured: the banner request then goes out without a unit
    std::string interstitialId;
    std::string rewardedVideoId;
    std::unique_ptr<platform::BannerView> bannerView;
    /// The current interstitial: every request replaces it, shown or not.
    std::shared_ptr<platform::InterstitialAd> interstitial;

    /// The ad network client's one rewarded video.
    platform::RewardedVideoAd& rewardedVideo() const;
    void RequestRewardBasedVideo();
    void RequestInterstitialAd();
    /// Shows the interstitial if it has loaded, and in any case asks for a new one. With no
    /// interstitial at all it only logs the error.
    void ShowInterstitial();
    /// The rewarded video if one has loaded, else the interstitial if it has; then asks for both anew.
    void RequestAd();

    void awake() override;
    void start() override;
    /// A level (build index 2 and above) has loaded: an interstitial one frame later.
    void onSceneLoaded(int buildIndex, const std::string& name) override;

private:
    void RequestBanner();

    bool adsOn_ = false;
    bool bannerOn_ = false;
    bool interstitialOn_ = false;
    bool rewardedOn_ = false;
};

} // namespace game
