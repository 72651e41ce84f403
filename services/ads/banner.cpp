/*
 * Requests a smart banner when its scene starts and owns the view, so the banner ends with the
 * component.
 */
#include "services/ads/banner.h"

#include "engine/core/Engine.h"
#include "platform/Platform.h"

namespace game {

void banner::start() {
    const platform::GameConfig& config = platform::current().config;
    // Without a usable setting the unit id is empty and the request still goes out.
    const std::string unit = config.text("ads.smart_banner_id", platform::kAdUnitId, engine().log()).value_or("");
    const platform::AdRequest request =
        platform::AdRequestBuilder().addTestDevice(platform::kEmulatorDevice).addTestDevice("").build();
    view_ = platform::current().ads->createBanner(unit, platform::AdSize::SmartBanner, platform::AdPosition::Top);
    view_->load(request);
}

} // namespace game
