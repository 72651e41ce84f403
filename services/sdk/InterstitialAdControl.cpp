/*
 * Passes each interstitial operation straight to the client and turns the client's callbacks into
 * events. A callback does not raise its event itself: it gives handOver_ a closure that does,
 * holding its own copies of the strings. Both constructors end in the one taking a ClientMaker,
 * which passes this object to the client as its listener.
 */
#include "services/sdk/InterstitialAdControl.h"

#include "services/sdk/SDKClientFactory.h"

namespace game {

InterstitialAdControl::InterstitialAdControl()
    : InterstitialAdControl([](IAdListener& l) { return SDKClientFactory::GetIAdClient(l); }) {}

InterstitialAdControl::InterstitialAdControl(const ClientMaker& make) { client = make(*this); }

// Members go in reverse order of declaration, so without this reset handOver_ would be destroyed
// while the client that calls into it still existed.
InterstitialAdControl::~InterstitialAdControl() { client.reset(); }

void InterstitialAdControl::setAdListener() { client->setAdListener(); }
void InterstitialAdControl::loadAds(const std::string& param) { client->loadAds(param); }
void InterstitialAdControl::loadTimeAds() { client->loadAds(); }
void InterstitialAdControl::showAds(const std::string& param) { client->showAds(param); }
void InterstitialAdControl::showTimeAds() { client->showAds(); }
void InterstitialAdControl::LoadAndShowTimeAds() { client->showAds(); }
void InterstitialAdControl::loadAndShowAds(const std::string& param) { client->loadAndShowAds(param); }
void InterstitialAdControl::showTest(const std::string& str) { client->showTest(str); }
void InterstitialAdControl::addDeviceTest(const std::string& str) { client->addDeviceTest(str); }

// For placement "game_over" the event carries {"", "game_over", ""}; the third field is filled
// only by onError.
void InterstitialAdControl::onLoaded(const std::string& param) {
    handOver_.deliver([this, param] { AdLoaded.raise(this, AdListenerEventAgr{"", param, ""}); });
}

void InterstitialAdControl::onError(const std::string& param, const std::string& error) {
    handOver_.deliver([this, param, error] { AdError.raise(this, AdListenerEventAgr{"", param, error}); });
}

void InterstitialAdControl::onDismissed(const std::string& param) {
    handOver_.deliver([this, param] { AdDismissed.raise(this, AdListenerEventAgr{"", param, ""}); });
}

} // namespace game
