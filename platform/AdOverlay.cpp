/*
 * Draws the simulated ad network's state over the game, and suspends input and pauses sound while
 * an ad covers the screen. create builds a canvas in the persistent scene with the strips, labels
 * and buttons made once and hidden; drive hands it a network. From then on endOfFrame advances
 * that network, takes its screen state and writes it into the prepared objects, so the overlay
 * decides nothing about ads itself. A close press goes the other way, into the network.
 */
#include "platform/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "platform/HouseAds.h"

namespace platform {

namespace {

using engine::anchoredAt;

constexpr glm::vec4 kShade{0.03f, 0.03f, 0.06f, 1.0f};
constexpr glm::vec4 kInfoBand{0.05f, 0.04f, 0.06f, 0.78f};
constexpr glm::vec4 kTrack{0.1f, 0.1f, 0.12f, 0.7f};
constexpr glm::vec4 kFill{0.37f, 0.89f, 0.69f, 1.0f};
constexpr glm::vec4 kInk{0.14f, 0.1f, 0.11f, 1.0f};
constexpr float kInfoHeight = 170.0f;
constexpr float kVideoZoom = 0.08f; // how far the rewarded video's picture slowly zooms in

/// Anchored to the top or bottom edge, spanning `size` (x 0: the whole width).
engine::Anchoring edge(bool top, glm::vec2 size) {
    // The pivot lies on the same edge as the anchors, so a strip grows inward from the screen's
    // border: edge(true, {0, 75}) spans the full width and hangs 75 units down from the top.
    const float y = top ? 1.0f : 0.0f;
    if (size.x <= 0.0f) return engine::Anchoring{{0.0f, y}, {1.0f, y}, {0.5f, y}, {0.0f, size.y}};
    return engine::Anchoring{{0.5f, y}, {0.5f, y}, {0.5f, y}, size};
}

engine::Ref<engine::GameObject> refOf(engine::Component& c) { return c.gameObject().ref(); }

} // namespace

AdOverlay& AdOverlay::create(engine::Engine& engine) {
    engine::GameObject& root = engine::createCanvas(engine.scenes().persistentScene(), "adOverlay", kSortingOrder);
    AdOverlay& overlay = root.addComponent<AdOverlay>();
    overlay.build();
    return overlay;
}

void AdOverlay::drive(std::shared_ptr<SimulatedAdNetwork> network) {
    // Lifted before the swap: endOfFrame returns at once when the new network is null, so input
    // would stay suspended and sound paused if this were left to it.
    if (covering_) cover(false);
    network_ = std::move(network);
}

AdOverlay::BannerSlot AdOverlay::buildBanner(const char* name, bool top) {
    engine::Scene& s = scene();
    engine::Image& strip = engine::createImage(s, name, transform(), edge(top, {0.0f, 75.0f}), {0.0f, 0.0f},
                                               "ui/ads/strip.svg");
    engine::Image& art = engine::createImage(s, "art", strip.transform(), engine::stretched(), {0.0f, 0.0f}, "");
    art.preserveAspect = true;
    // Over the banner picture: the title between the emblem and the button, the button's word on it.
    engine::Text& title = engine::createText(s, "title", art.transform(),
                                             engine::Anchoring{{0.16f, 0.0f}, {0.74f, 1.0f}, {0.5f, 0.5f}, {0, 0}},
                                             {0.0f, 0.0f}, "", 30.0f, engine::TextAlign::Left);
    engine::createText(s, "play", art.transform(), engine::Anchoring{{0.766f, 0.24f}, {0.969f, 0.76f}, {0.5f, 0.5f},
                                                                     {0, 0}},
                       {0.0f, 0.0f}, "PLAY", 26.0f)
        .color = kInk;
    strip.gameObject().setActive(false);
    return {refOf(strip), engine::refTo(&art), engine::refTo(&title)};
}

void AdOverlay::build() {
    engine::Scene& s = scene();
    top_ = buildBanner("adBannerTop", true);
    bottom_ = buildBanner("adBannerBottom", false);

    // The full-screen ad. The shade under it takes every press, so nothing beneath is touched.
    engine::Image& shade = engine::createImage(s, "adFullScreen", transform(), engine::stretched(), {0.0f, 0.0f}, "",
                                               kShade);
    engine::Transform& screen = shade.transform();
    full_.root = refOf(shade);
    full_.art = engine::refTo(&engine::createImage(s, "adArt", screen, anchoredAt({0.5f, 0.5f}, {1280.0f, 720.0f}),
                                                   {0.0f, 0.0f}, ""));

    engine::Image& band = engine::createImage(s, "adInfo", screen, edge(false, {0.0f, kInfoHeight}), {0.0f, 0.0f}, "",
                                              kInfoBand);
    full_.title = engine::refTo(&engine::createText(
        s, "adTitle", band.transform(), engine::Anchoring{{0.04f, 0.5f}, {0.7f, 1.0f}, {0.5f, 0.5f}, {0, 0}},
        {0.0f, -6.0f}, "", 56.0f, engine::TextAlign::Left));
    full_.tagline = engine::refTo(&engine::createText(
        s, "adTagline", band.transform(), engine::Anchoring{{0.04f, 0.0f}, {0.7f, 0.5f}, {0.5f, 0.5f}, {0, 0}},
        {0.0f, 8.0f}, "", 28.0f, engine::TextAlign::Left));
    engine::createImage(s, "adCta", band.transform(), anchoredAt({1.0f, 0.5f}, {320.0f, 96.0f}), {-200.0f, 0.0f},
                        "ui/ads/cta.svg");
    engine::createText(s, "adCtaLabel", band.transform(), anchoredAt({1.0f, 0.5f}, {300.0f, 70.0f}), {-200.0f, 2.0f},
                       "Play free", 34.0f)
        .color = kInk;

    engine::Image& badge = engine::createImage(s, "adBadge", screen, anchoredAt({0.0f, 1.0f}, {84.0f, 44.0f}),
                                               {66.0f, -42.0f}, "ui/ads/badge.svg");
    engine::createText(s, "label", badge.transform(), engine::stretched(), {0.0f, 0.0f}, "Ad", 26.0f).color = kInk;

    // The close button and the timer share one corner, at the same offset; showFullScreen keeps
    // exactly one of them active.
    engine::Button& close = engine::createButton(s, "adClose", screen, anchoredAt({1.0f, 1.0f}, {84.0f, 84.0f}),
                                                 {-62.0f, -62.0f}, "ui/btn_close.svg");
    // Reads network_ at the time of the press, so a network changed by drive is followed without
    // wiring the button again.
    close.onClick([this] {
        if (network_) network_->closeFullScreen();
    });
    full_.close = refOf(close);
    engine::Image& timer = engine::createImage(s, "adTimer", screen, anchoredAt({1.0f, 1.0f}, {72.0f, 72.0f}),
                                               {-62.0f, -62.0f}, "ui/ads/timer.svg");
    full_.timer = refOf(timer);
    full_.timerLabel =
        engine::refTo(&engine::createText(s, "label", timer.transform(), engine::stretched(), {0.0f, 0.0f}, "", 30.0f));

    engine::Image& reward = engine::createImage(s, "adReward", screen, anchoredAt({0.5f, 1.0f}, {420.0f, 64.0f}),
                                                {0.0f, -50.0f}, "", kInfoBand);
    full_.reward = refOf(reward);
    full_.rewardLabel = engine::refTo(
        &engine::createText(s, "adCountdown", reward.transform(), engine::stretched(), {0.0f, 0.0f}, "", 30.0f));
    // Raised by kInfoHeight so that it lies along the top of the info band. The fill inside starts
    // with both x anchors at 0, which is no width.
    engine::Image& track = engine::createImage(s, "adProgress", screen,
                                               engine::Anchoring{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0, 10}},
                                               {0.0f, kInfoHeight}, "", kTrack);
    full_.progress = refOf(track);
    full_.progressFill = refOf(engine::createImage(
        s, "fill", track.transform(), engine::Anchoring{{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {0, 0}},
        {0.0f, 0.0f}, "", kFill));
    shade.gameObject().setActive(false);
}

void AdOverlay::showBanner(BannerSlot& slot, const AdScreen::Banner* banner, bool top, glm::vec2 canvas) {
    engine::GameObject* root = slot.root.get();
    if (!root) return;
    root->setActive(banner != nullptr);
    if (!banner) return;
    const glm::vec2 size = bannerSizeOnCanvas(banner->size, canvas);
    if (auto* rect = root->getComponent<engine::RectTransform>()) {
        // A width of 0 makes edge span the whole screen, so a smart banner takes only its height
        // from `size`.
        rect->setAnchoring(edge(top, banner->size == AdSize::SmartBanner ? glm::vec2(0.0f, size.y) : size));
        rect->setAnchoredPosition({0.0f, 0.0f});
    }
    const HouseAd& ad = houseAd(banner->creative);
    if (slot.art) slot.art->setSprite(ad.banner);
    if (slot.title) {
        slot.title->text = ad.title;
        slot.title->fontSize = size.y * 0.4f;
    }
}

void AdOverlay::showFullScreen(const std::optional<AdScreen::FullScreen>& ad, glm::vec2 canvas) {
    engine::GameObject* root = full_.root.get();
    if (!root) return;
    root->setActive(ad.has_value());
    if (!ad) return;
    const HouseAd& house = houseAd(ad->creative);
    const bool video = ad->kind == AdKind::Rewarded;
    // The picture covers the screen; a video's slowly zooms, as a moving picture would.
    const float cover = std::max(canvas.x / 1280.0f, canvas.y / 720.0f);
    // Reaches full zoom after 8 seconds and holds it: 4 seconds give 1 + 0.08 * 0.5 = 1.04, and 20
    // seconds still 1.08.
    const float zoom = video ? 1.0f + kVideoZoom * std::min(1.0f, ad->shownSeconds / 8.0f) : 1.0f;
    if (engine::Image* art = full_.art.get()) {
        art->setSprite(house.art);
        if (auto* rect = art->gameObject().getComponent<engine::RectTransform>()) {
            rect->setSize(glm::vec2(1280.0f, 720.0f) * cover * zoom);
        }
    }
    if (full_.title) full_.title->text = house.title;
    if (full_.tagline) full_.tagline->text = house.tagline;
    if (full_.close) full_.close->setActive(ad->closable);
    if (full_.timer) full_.timer->setActive(!ad->closable);
    // Rounded up, so 4.2 seconds reads 5 and the label doesn't reach 0 while time is left.
    if (full_.timerLabel) full_.timerLabel->text = std::to_string(static_cast<int>(std::ceil(ad->closableInSeconds)));
    if (full_.reward) full_.reward->setActive(video);
    if (full_.progress) full_.progress->setActive(video);
    if (!video) return;
    if (full_.rewardLabel) {
        full_.rewardLabel->text =
            ad->rewardEarned ? "Reward earned!"
                             : "Reward in " + std::to_string(static_cast<int>(std::ceil(ad->rewardInSeconds))) + " s";
    }
    if (engine::GameObject* fill = full_.progressFill.get()) {
        // Elapsed time over elapsed plus remaining: 3 seconds shown and 12 to go give 3 / 15 = 0.2
        // of the track. Once nothing remains the ratio is 1, and the zero check below avoids
        // dividing by 0 when both are 0.
        const float total = ad->shownSeconds + ad->rewardInSeconds;
        const float done = total > 0.0f ? std::min(1.0f, ad->shownSeconds / total) : 1.0f;
        if (auto* rect = fill->getComponent<engine::RectTransform>()) rect->setAnchorMax({done, 1.0f});
    }
}

void AdOverlay::cover(bool covering) {
    // endOfFrame calls this on each pass, and only a change may go further. A second pass while
    // covering would take the pause set below for the state before the ad, and the sound would
    // stay off afterwards.
    if (covering == covering_) return;
    covering_ = covering;
    engine::Engine& e = engine();
    if (covering) {
        // Suspended first, so that those who hear the pause notice can tell an ad from the background.
        e.input().setSuspended(true);
        e.applicationPause(true);
        // Kept before it is overwritten, so sound that was paused before the ad is still paused
        // after it.
        soundWasPaused_ = e.audio().paused();
        e.audio().setPaused(true);
    } else {
        // Input and sound are restored before the resume notice, so those who hear it find them as
        // they were.
        e.input().setSuspended(false);
        e.audio().setPaused(soundWasPaused_);
        e.applicationPause(false);
    }
}

void AdOverlay::endOfFrame() {
    if (!network_) return;
    // Unscaled time, so a game slowed or stopped by its time scale doesn't hold up an ad.
    network_->advance(engine().time().unscaledDeltaTime());
    // A local copy: the banner pointers below point into it and are valid only within this call.
    const AdScreen screen = network_->screen();
    const glm::vec2 canvas = gameObject().getComponent<engine::Canvas>()->size();
    const AdScreen::Banner* top = nullptr;
    const AdScreen::Banner* bottom = nullptr;
    // Of two banners at one position, the later one is shown.
    for (const auto& b : screen.banners) (b.position == AdPosition::Top ? top : bottom) = &b;
    showBanner(top_, top, true, canvas);
    showBanner(bottom_, bottom, false, canvas);
    showFullScreen(screen.fullScreen, canvas);
    cover(network_->coversScreen());
}

void AdOverlay::onDestroy() {
    // Otherwise input would stay suspended with no overlay left to release it.
    if (covering_) cover(false);
}

} // namespace platform
