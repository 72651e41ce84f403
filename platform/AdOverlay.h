#pragma once

#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/SimulatedAdNetwork.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace platform {

/// The screen of a simulated ad network: it moves the network on at the end of every frame and
/// draws what the network shows over everything else, on a canvas that survives scene loads. The
/// banner is a strip at the top or bottom; a full-screen ad covers the game with its house ad, an
/// "Ad" tag, a close button ("adClose", once the ad can be closed; a timer before that) and, for a
/// rewarded video, a countdown to the reward and a progress bar. While a full-screen ad shows, the
/// game's input is suspended, its sound paused and its components hear the application pause, as
/// when an ad's own screen opens over a phone game; all three come back when it closes.
class AdOverlay : public engine::Component {
public:
    static constexpr int kSortingOrder = 1000;

    /// Builds the overlay on a new object "adOverlay" among the survivors of scene loads.
    static AdOverlay& create(engine::Engine& engine);

    /// The network to move on and draw; the overlay keeps it alive.
    void drive(std::shared_ptr<SimulatedAdNetwork> network);
    SimulatedAdNetwork* network() const { return network_.get(); }

    void endOfFrame() override;
    void onDestroy() override;

private:
    struct BannerSlot {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> art;
        engine::Ref<engine::Text> title;
    };
    struct FullScreenParts {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> art;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> tagline;
        engine::Ref<engine::GameObject> close;
        engine::Ref<engine::GameObject> timer;
        engine::Ref<engine::Text> timerLabel;
        engine::Ref<engine::GameObject> reward;
        engine::Ref<engine::Text> rewardLabel;
        engine::Ref<engine::GameObject> progress;
        engine::Ref<engine::GameObject> progressFill;
    };

    void build();
    BannerSlot buildBanner(const char* name, bool top);
    void showBanner(BannerSlot& slot, const AdScreen::Banner* banner, bool top, glm::vec2 canvas);
    void showFullScreen(const std::optional<AdScreen::FullScreen>& ad, glm::vec2 canvas);
    void cover(bool covering);

    std::shared_ptr<SimulatedAdNetwork> network_;
    BannerSlot top_;
    BannerSlot bottom_;
    FullScreenParts full_;
    bool covering_ = false;
    bool soundWasPaused_ = false;
};

} // namespace platform
