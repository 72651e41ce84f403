#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
template <class T>
class Fields;
} // namespace engine

namespace game {

class InterstitialAdControl;
class SDKControl;
struct AdListenerEventAgr;
struct SDKInitListenerEventArgs;

/// The splash: starts the service SDK, prepares the start-up interstitial and loads the main menu
/// in the background, which replaces the splash as soon as it has loaded. When the service reports
/// that it has started, the splash loads the start-up ad, watches for an answer (a popup to go on
/// without one after 7 seconds) and reads the more-apps catalogue.
class splControl : public engine::Component {
public:
    static constexpr const char* kPlacement = "start_app";
    static constexpr float kNetworkWait = 7.0f; ///< seconds of game time before the offline popup
    static constexpr const char* kNetworkCheck = "CheckNetWorkError2";

    std::shared_ptr<InterstitialAdControl> interAdControl; ///< made when the splash starts
    engine::Ref<engine::GameObject> popupNetwork;          ///< shown when no ad answer comes in time
    engine::Ref<engine::Button> btnStartGame;              ///< in that popup: on to the menu

    static void describe(engine::Fields<splControl>& f);

    void awake() override;
    void onDestroy() override;

    void HandleOnFinish(SDKControl* sender, const SDKInitListenerEventArgs& args);
    void onAdLoaded(InterstitialAdControl* sender, const AdListenerEventAgr& arg);
    void onAdError(InterstitialAdControl* sender, const AdListenerEventAgr& arg);
    engine::Routine CheckNetWorkError2();
    void TaskOnClickPopUp();

private:
    void startUp();
    void loadMenu();

    // The facades outlive the splash (the start-up one lives for the run): the splash takes its
    // handlers off them when it goes.
    std::weak_ptr<SDKControl> sdk_;
    engine::Subscription onFinish_ = 0;
    engine::Subscription onLoaded_ = 0;
    engine::Subscription onError_ = 0;
};

} // namespace game
