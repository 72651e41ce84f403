/*
 * Runs the life of simulated ads as a state machine driven by advance(). Ad objects enrol with the
 * network on construction and withdraw on destruction; the network keeps plain pointers by id, and
 * the ads hold the network weakly. Requests only change phases and queue shows. Each advance()
 * then settles loads, moves the front full-screen show on, and raises the collected events last,
 * because handlers may change the very containers being walked. The network must be owned by a
 * shared_ptr, or its ads get an empty link and their requests do nothing.
 */
#include "platform/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr const char* kNotInitialised = "the ad network has not been initialised";
constexpr const char* kNoUnit = "no ad unit id";
constexpr const char* kRewardType = "revive";
} // namespace

// Moves from Idle to Loading, then to Loaded or, after a failure, back to Idle; a show leads
// through Showing to Used. Not copyable, because the network's table points at this very object.
struct SimulatedAdNetwork::Ad {
    enum class Phase { Idle, Loading, Loaded, Showing, Used };

    Ad(AdKind k, std::weak_ptr<SimulatedAdNetwork> n) : kind(k), network(std::move(n)) {
        // Runs while the derived part is not yet built, so enroll() may read plain fields such as
        // `kind` but must not call the virtual methods. Ids start at 1; 0 means the network was
        // already gone.
        if (auto net = network.lock()) id = net->enroll(*this);
    }
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;
    virtual ~Ad() {
        if (auto net = network.lock()) net->withdraw(id);
    }

    void askLoad() {
        if (auto net = network.lock()) net->requestLoad(*this);
    }
    void askShow() {
        if (auto net = network.lock()) net->requestShow(*this);
    }

    virtual void raiseLoaded() = 0;
    virtual void raiseFailed(const std::string& message) = 0;
    virtual void raiseOpening() {}
    virtual void raiseRewarded(const Reward&) {}
    virtual void raiseClosed() {}
    /// What keeps the ad alive while it is on screen, when its owner drops it meanwhile.
    virtual std::shared_ptr<void> keepAlive() { return nullptr; }

    AdKind kind;
    std::weak_ptr<SimulatedAdNetwork> network;
    int id = 0;
    Phase phase = Phase::Idle;
    // Fixed when the load is requested; its `delay` is then counted down in place as the time
    // remaining.
    LoadOutcome outcome;
    long askedAt = 0;
    int creative = 0;
    bool visible = true; // banners: shown once loaded, until hidden
    AdSize size = AdSize::Banner;
    AdPosition position = AdPosition::Top;
    std::string unit;
};

namespace {

using Phase = SimulatedAdNetwork::Ad::Phase;

class SimBanner final : public BannerView, public SimulatedAdNetwork::Ad {
public:
    SimBanner(std::weak_ptr<SimulatedAdNetwork> n, std::string unitId, AdSize s, AdPosition p)
        : Ad(AdKind::Banner, std::move(n)) {
        unit = std::move(unitId);
        size = s;
        position = p;
    }
    void load(const AdRequest&) override { askLoad(); }
    void show() override { visible = true; }
    // Independent of the phase, so a banner hidden while loading stays hidden once it has loaded.
    void hide() override { visible = false; }
    void raiseLoaded() override { onLoaded.raise(); }
    void raiseFailed(const std::string& message) override { onFailedToLoad.raise(message); }
};

// Good for one show: nothing here leads from Used back to Idle, so a later load() is counted but
// ignored. It must be created through a shared_ptr for shared_from_this() to work.
class SimInterstitial final : public InterstitialAd,
                              public SimulatedAdNetwork::Ad,
                              public std::enable_shared_from_this<SimInterstitial> {
public:
    SimInterstitial(std::weak_ptr<SimulatedAdNetwork> n, std::string unitId) : Ad(AdKind::Interstitial, std::move(n)) {
        unit = std::move(unitId);
    }
    const std::string& unitId() const override { return unit; }
    void load(const AdRequest&) override { askLoad(); }
    bool isLoaded() const override { return phase == Phase::Loaded; }
    void show() override { askShow(); }
    void raiseLoaded() override { onLoaded.raise(); }
    void raiseFailed(const std::string& message) override { onFailedToLoad.raise(message); }
    void raiseOpening() override { onOpening.raise(); }
    void raiseClosed() override { onClosed.raise(); }
    std::shared_ptr<void> keepAlive() override { return shared_from_this(); }
};

// Needs no keepAlive() of its own, since the network holds the one instance in `rewarded_`.
class SimRewarded final : public RewardedVideoAd, public SimulatedAdNetwork::Ad {
public:
    explicit SimRewarded(std::weak_ptr<SimulatedAdNetwork> n) : Ad(AdKind::Rewarded, std::move(n)) {}
    void load(const AdRequest&, const std::string& unitId) override {
        // The one video is reloaded only once a show has used it up.
        if (phase == Phase::Used) phase = Phase::Idle;
        // The unit changes only when the request will be acted on; a load() while another is
        // running or ready leaves it alone.
        if (phase == Phase::Idle) unit = unitId;
        askLoad();
    }
    bool isLoaded() const override { return phase == Phase::Loaded; }
    void show() override { askShow(); }
    void raiseLoaded() override { onLoaded.raise(); }
    void raiseFailed(const std::string& message) override { onFailedToLoad.raise(message); }
    void raiseOpening() override { onOpening.raise(); }
    void raiseRewarded(const Reward& reward) override { onRewarded.raise(reward); }
    void raiseClosed() override { onClosed.raise(); }
};

} // namespace

SimulatedAdNetwork::~SimulatedAdNetwork() {
    // The ads that outlive the network see it gone; the shared video goes with it.
    rewarded_.reset();
}

void SimulatedAdNetwork::initialize(const std::string& appId) {
    appId_ = appId;
    initialized_ = true;
}

std::unique_ptr<BannerView> SimulatedAdNetwork::createBanner(const std::string& unitId, AdSize size,
                                                             AdPosition position) {
    return std::make_unique<SimBanner>(weak_from_this(), unitId, size, position);
}

std::shared_ptr<InterstitialAd> SimulatedAdNetwork::createInterstitial(const std::string& unitId) {
    return std::make_shared<SimInterstitial>(weak_from_this(), unitId);
}

RewardedVideoAd& SimulatedAdNetwork::rewardedVideo() {
    if (!rewarded_) rewarded_ = std::make_shared<SimRewarded>(weak_from_this());
    return *rewarded_;
}

int SimulatedAdNetwork::enroll(Ad& ad) {
    ++counts_.created_[AdCounts::index(ad.kind)];
    // Ids only count up and are not reused, so an event left over from a destroyed ad cannot reach
    // a newer one.
    ads_[++lastId_] = &ad;
    return lastId_;
}

void SimulatedAdNetwork::withdraw(int id) {
    ads_.erase(id);
    std::erase_if(fullScreen_, [id](const Showing& s) { return s.id == id; });
}

SimulatedAdNetwork::Ad* SimulatedAdNetwork::find(int id) const {
    auto it = ads_.find(id);
    return it == ads_.end() ? nullptr : it->second;
}

void SimulatedAdNetwork::requestLoad(Ad& ad) {
    ++counts_.loads_[AdCounts::index(ad.kind)];
    if (ad.phase != Phase::Idle) return;
    ad.phase = Phase::Loading;
    ad.askedAt = frame_;
    // As a real network answers: nothing without initialisation or a unit to fill.
    if (!initialized_) {
        ad.outcome = {false, kNotInitialised, 0.0f};
    } else if (ad.unit.empty()) {
        ad.outcome = {false, kNoUnit, 0.0f};
    } else {
        // The outcome is drawn at the request, so a subclass's answers are used in the order of
        // asking, not of finishing. Requests refused above draw none.
        ad.outcome = nextLoad(ad.kind);
    }
}

void SimulatedAdNetwork::requestShow(Ad& ad) {
    if (ad.phase != Phase::Loaded) return;
    ad.phase = Phase::Showing;
    ++counts_.shows_[AdCounts::index(ad.kind)];
    // The plan is drawn here even if the show must wait behind another, and the ad counts as
    // Showing from now on.
    fullScreen_.push_back({ad.id, nextShow(ad.kind), ad.keepAlive()});
}

void SimulatedAdNetwork::closeFullScreen() {
    if (fullScreen_.empty()) return;
    Showing& top = fullScreen_.front();
    // Only marks the wish; runShow() does the closing, so the events come from advance() like the
    // others.
    if (top.opened && top.shownFor >= top.plan.closableAfter) top.closeAsked = true;
}

bool SimulatedAdNetwork::coversScreen() const { return !fullScreen_.empty(); }

// Keeps the id, not the pointer, because a handler run earlier in the same advance may destroy the
// ad; find() then returns null and the event is dropped.
void SimulatedAdNetwork::later(std::vector<std::function<void()>>& events, int id, std::function<void(Ad&)> raise) {
    events.push_back([this, id, raise = std::move(raise)] {
        if (Ad* ad = find(id)) raise(*ad);
    });
}

void SimulatedAdNetwork::finishLoads(float step, std::vector<std::function<void()>>& events) {
    for (const auto& [id, ad] : ads_) {
        // Counted from the second advance after the request: the next frame's even when the
        // request came earlier in the frame than this frame's advance.
        if (ad->phase != Phase::Loading || frame_ < ad->askedAt + 2) continue;
        if (ad->outcome.delay > 0.0f) {
            ad->outcome.delay -= step;
            continue;
        }
        if (ad->outcome.fills) {
            ad->phase = Phase::Loaded;
            ad->creative = lastCreative_++;
            later(events, id, [](Ad& a) { a.raiseLoaded(); });
        } else {
            // Back to Idle, so the handler of the failure can ask for a new load at once.
            ad->phase = Phase::Idle;
            later(events, id, [message = ad->outcome.message](Ad& a) { a.raiseFailed(message); });
        }
    }
}

void SimulatedAdNetwork::close(Showing& showing, std::vector<std::function<void()>>& events) {
    Ad* ad = find(showing.id);
    if (!ad) return;
    // Set before any event is raised, so a handler that reloads the rewarded video finds it used
    // up and the load starts.
    ad->phase = Phase::Used;
    // With a reward due at 30 units, a show closed at 30 earns it and one closed at 12 raises only
    // the close. Plans without a reward time never earn one.
    const bool earned = showing.plan.rewardAfter && showing.shownFor >= *showing.plan.rewardAfter;
    auto rewarded = [](Ad& a) { a.raiseRewarded(Reward{kRewardType, 1.0}); };
    auto closed = [](Ad& a) { a.raiseClosed(); };
    if (earned && rewardOrder_ == RewardOrder::RewardedFirst) later(events, showing.id, rewarded);
    later(events, showing.id, closed);
    if (earned && rewardOrder_ == RewardOrder::ClosedFirst) later(events, showing.id, rewarded);
}

void SimulatedAdNetwork::runShow(float step, std::vector<std::function<void()>>& events) {
    if (fullScreen_.empty()) return;
    Showing& top = fullScreen_.front();
    if (!top.opened) {
        top.opened = true;
        later(events, top.id, [](Ad& a) { a.raiseOpening(); });
        // The opening advance adds no viewing time. A show of 30 units with a step of 1 opens on
        // its first advance and closes on its 31st; a waiting show opens on the advance after
        // that.
        return;
    }
    // The step is added before the close is handled, so the closing frame still counts towards the
    // reward.
    top.shownFor += step;
    const bool autoClose = top.plan.autoCloseAfter && top.shownFor >= *top.plan.autoCloseAfter;
    if (top.closeAsked || autoClose) {
        // Moved out before pop_front() destroys the entry; otherwise the last reference to an ad
        // its owner has dropped could go before its closing events.
        Showing done = std::move(top);
        fullScreen_.pop_front();
        close(done, events);
        closing_ = std::move(done.keepAlive); // its closing events still reach its handlers
    }
}

void SimulatedAdNetwork::advance(float realSeconds) {
    ++frame_;
    const float step = clockStep(realSeconds);
    std::vector<std::function<void()>> events;
    finishLoads(step, events);
    runShow(step, events);
    // Handlers may load, show, create and destroy ads: they run once the state above is settled.
    for (auto& raise : events) raise();
    // Released only after the handlers have run; an ad nobody else owns is destroyed here.
    closing_.reset();
}

AdScreen SimulatedAdNetwork::screen() const {
    AdScreen out;
    for (const auto& [id, ad] : ads_) {
        if (ad->kind == AdKind::Banner && ad->phase == Phase::Loaded && ad->visible) {
            out.banners.push_back({ad->size, ad->position, ad->creative});
        }
    }
    if (!fullScreen_.empty()) {
        const Showing& top = fullScreen_.front();
        if (const Ad* ad = find(top.id)) {
            const float units = unitsPerSecond();
            // Clock units become seconds: at 60 units a second, 30 units shown read as 0.5. Until
            // the opening advance the ad is not closable, even if its plan allows closing at 0.
            AdScreen::FullScreen f{ad->kind,
                                   ad->creative,
                                   top.opened && top.shownFor >= top.plan.closableAfter,
                                   top.shownFor / units,
                                   std::max(0.0f, top.plan.closableAfter - top.shownFor) / units,
                                   0.0f,
                                   false};
            // Without a reward time, the seconds left stay 0 and `rewardEarned` stays false, so
            // the flag tells "none" from "earned".
            if (top.plan.rewardAfter) {
                const float left = std::max(0.0f, *top.plan.rewardAfter - top.shownFor);
                f.rewardInSeconds = left / units;
                f.rewardEarned = left <= 0.0f;
            }
            out.fullScreen = f;
        }
    }
    return out;
}

} // namespace platform
