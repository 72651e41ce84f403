#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T>
class Fields;
} // namespace engine

namespace game {

class RewaredAdControl;

/// A test panel for the service's rewarded video: it makes the rewarded-video facade, shares it
/// as ConstantSdk::rewardAds, and writes each of its events into a label.
class RewardedScript : public engine::Component {
public:
    static constexpr const char* kLoadFailed = "Loading the video ad failed.";
    static constexpr const char* kLoaded = "The video ad has loaded.";

    engine::Ref<engine::Text> txtCheckCompleted;

    static void describe(engine::Fields<RewardedScript>& f);

    void start() override;
    void onDestroy() override;

    void LoadRewarded();
    void ShowRewarded();
    void LoadAndShowRewarded();

private:
    void label(const char* text);

    std::weak_ptr<RewaredAdControl> ads_; ///< the facade subscribed to
    engine::Subscription failed_ = 0;
    engine::Subscription finished_ = 0;
    engine::Subscription loaded_ = 0;
    engine::Subscription closed_ = 0;
};

} // namespace game
