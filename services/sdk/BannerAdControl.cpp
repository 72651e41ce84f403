/*
 * Delegates to the other constructor, with a maker that asks SDKClientFactory.
 */
#include "services/sdk/BannerAdControl.h"

#include "services/sdk/SDKClientFactory.h"

namespace game {

BannerAdControl::BannerAdControl() : BannerAdControl([] { return SDKClientFactory::GetIAdBannerClient(); }) {}

} // namespace game
