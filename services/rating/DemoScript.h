#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/sdk/SdkEvents.h"

namespace engine {
class Image;
template <class T>
class Fields;
} // namespace engine

namespace game {

class BannerAdControl;
class InterstitialAdControl;

/// The service's demo scene: buttons that try its analytics event, its rating dialog, its
/// interstitial, banner and exit ad, and the three more-games buttons. The back key shows the
/// exit ad when one is loaded and quits otherwise.
class DemoScript : public engine::Component {
public:
    /// The three more-games buttons' images (each on an object with a Button).
    engine::Ref<engine::Image> btn_mg1;
    engine::Ref<engine::Image> btn_mg2;
    engine::Ref<engine::Image> btn_mg3;
    std::shared_ptr<InterstitialAdControl> interAdControl;
    std::shared_ptr<BannerAdControl> bannerAd;
    /// ShowBanner calls so far.
    int countbanner = 0;

    static void describe(engine::Fields<DemoScript>& f);

    void start() override;
    void update() override;

    void LogEventTest();
    void RateGame();
    void gamePlayOnclick();
    void ShowTimeAds();
    void ShowBanner();
    void OnClickMoregame(const std::string& url);

private:
    void onAdError(InterstitialAdControl* sender, const AdListenerEventAgr& arg);
    void HandleAdLoaded(InterstitialAdControl* sender, const AdListenerEventAgr& args);
};

} // namespace game
