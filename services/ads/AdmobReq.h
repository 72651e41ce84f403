#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "platform/AdNetwork.h"

namespace game {

/// A second interstitial handler, for scenes that bind a button to it: it survives scene loads,
/// asks with a targeted request and reports every event of its interstitials in the log. Its
/// unit id is "ads.request_interstitial_id", its test device "ads.test_device_id".
class AdmobReq : public engine::Component {
public:
    /// The current interstitial: replaced after every show attempt.
    std::shared_ptr<platform::InterstitialAd> interstitial;
    /// Show counter that reklamkontrol consults; nothing changes it.
    int reklamsayi = 0;

    void start() override;

    void ShowInterstitial();
    /// Shows only when `reklamsayi` is a multiple of 4.
    void reklamkontrol();
    platform::AdRequest createAdRequest() const;

private:
    void RequestInterstitial();

    std::string unitId_;
    std::string testDevice_;
};

} // namespace game
