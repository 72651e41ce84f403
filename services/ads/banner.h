#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "platform/AdNetwork.h"

namespace game {

/// Puts a smart banner (the screen's width) across the top of the screen when its scene starts,
/// for the unit "ads.smart_banner_id". The banner goes with its scene.
class banner : public engine::Component {
public:
    void start() override;

private:
    std::unique_ptr<platform::BannerView> view_;
};

} // namespace game
