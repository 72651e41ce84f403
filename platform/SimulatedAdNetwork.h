#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdNetwork.h"

namespace platform {

enum class AdKind { Banner, Interstitial, Rewarded };
enum class RewardOrder { RewardedFirst, ClosedFirst };

/// What a simulated network was asked to do, by kind of ad (index with AdKind).
class AdCounts {
public:
    int created(AdKind kind) const { return created_[index(kind)]; }
    /// Loads asked for, including those ignored because the ad was loading, loaded or showing.
    int loads(AdKind kind) const { return loads_[index(kind)]; }
    /// Shows started: showing an ad that is not loaded starts none.
    int shows(AdKind kind) const { return shows_[index(kind)]; }

private:
    friend class SimulatedAdNetwork;
    static std::size_t index(AdKind kind) { return static_cast<std::size_t>(kind); }
    std::array<int, 3> created_{};
    std::array<int, 3> loads_{};
    std::array<int, 3> shows_{};
};

/// What a simulated network has on screen, for the overlay that draws it.
struct AdScreen {
    struct Banner {
        AdSize size;
        AdPosition position;
        int creative; ///< which house ad: any number, the drawing picks by it
    };
    struct FullScreen {
        AdKind kind;
        int creative;
        bool closable;         ///< the close button is offered
        float shownSeconds;
        float closableInSeconds; ///< time left until it can be closed, 0 once it can
        float rewardInSeconds; ///< rewarded videos: time left until the reward is earned, 0 once earned
        bool rewardEarned;
    };
    std::vector<Banner> banners;
    std::optional<FullScreen> fullScreen;
};

/// An ad network that runs inside the game: the ad objects' life (loading, loaded, showing, used
/// up), the order of their events and one full-screen ad at a time (a second waits for the first
/// to close). Like a real network, it fills nothing before it is initialised or for an empty
/// unit id. Subclasses decide how each load ends, how long it takes and how a show goes: the
/// local network of the desktop (player-closed house ads) and the scripted one of tests.
///
/// Time moves only in advance(), once a frame on the game loop (AdOverlay calls it at the end of
/// the frame); every event is raised there, so nothing is ever reported inside the call that asked
/// for it. A load's delay starts to count at the advance after the one that follows the request,
/// so a load finishes on a later frame than the one in which it was asked for, however short its
/// delay: with no delay, on the next frame.
class SimulatedAdNetwork : public AdNetwork, public std::enable_shared_from_this<SimulatedAdNetwork> {
public:
    ~SimulatedAdNetwork() override;

    void initialize(const std::string& appId) override;
    std::unique_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
    RewardedVideoAd& rewardedVideo() override;

    /// Once a frame, with the frame's real (unscaled) time: loads and shows move on, events are raised.
    void advance(float realSeconds);
    /// The player's close of the full-screen ad; ignored until it is closable. Takes effect at the
    /// next advance.
    void closeFullScreen();
    /// A full-screen ad is on screen (the game's input and sound pause meanwhile).
    bool coversScreen() const;
    AdScreen screen() const;

    const AdCounts& counts() const { return counts_; }
    bool initialized() const { return initialized_; }
    const std::string& appId() const { return appId_; }
    RewardOrder rewardOrder() const { return rewardOrder_; }

    /// The state every simulated ad object shares (defined with the objects).
    struct Ad;

protected:
    struct LoadOutcome {
        bool fills = true;
        std::string message; ///< why it did not fill
        float delay = 0.0f;  ///< in clock units
    };
    struct ShowPlan {
        float closableAfter = 0.0f;
        std::optional<float> rewardAfter;    ///< rewarded videos: watching this long earns the reward
        std::optional<float> autoCloseAfter; ///< the ad closes by itself after this long
    };

    SimulatedAdNetwork() = default;
    virtual LoadOutcome nextLoad(AdKind kind) = 0;
    virtual ShowPlan nextShow(AdKind kind) = 0;
    /// How far one frame of `realSeconds` moves the network's clock, and how many units make a second.
    virtual float clockStep(float realSeconds) const = 0;
    virtual float unitsPerSecond() const = 0;
    void setRewardOrder(RewardOrder order) { rewardOrder_ = order; }

private:
    struct Showing {
        int id;
        ShowPlan plan;
        std::shared_ptr<void> keepAlive; ///< a shown ad stays on screen when its owner drops it
        float shownFor = 0.0f;
        bool opened = false;
        bool closeAsked = false;
    };

    int enroll(Ad& ad);
    void withdraw(int id);
    void requestLoad(Ad& ad);
    void requestShow(Ad& ad);
    Ad* find(int id) const;
    void finishLoads(float step, std::vector<std::function<void()>>& events);
    void runShow(float step, std::vector<std::function<void()>>& events);
    void close(Showing& showing, std::vector<std::function<void()>>& events);
    /// `raise` runs later in advance(), if the ad still exists then.
    void later(std::vector<std::function<void()>>& events, int id, std::function<void(Ad&)> raise);

    std::map<int, Ad*> ads_;
    std::deque<Showing> fullScreen_;
    std::shared_ptr<RewardedVideoAd> rewarded_;
    std::shared_ptr<void> closing_; ///< the ad closed in this advance, until its events are raised
    std::string appId_;
    bool initialized_ = false;
    long frame_ = 0;
    int lastId_ = 0;
    int lastCreative_ = 0;
    RewardOrder rewardOrder_ = RewardOrder::RewardedFirst;
    AdCounts counts_;
};

} // namespace platform
