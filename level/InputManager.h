#pragma once

#include <memory>

#include "characters/touchButton.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "services/sdk/BannerAdControl.h"
#include "services/sdk/InterstitialAdControl.h"

namespace engine {
class Animator;
class GameObject;
class SoundSource;
template <class T>
class Fields;
} // namespace engine

namespace platform {
struct Reward;
}

namespace game {

/// The level controller: which character the shared buttons drive (the swap flag, its button and
/// indicator), pause and the back key, the win from both doors with saved progress and the victory
/// routine, what follows a death, and the replay / home / next controls.
class InputManager : public engine::Component {
public:
    /// The controller of the current level: the newest one created.
    static engine::Ref<InputManager> IM;
    /// True while the shared buttons drive the fire character. False when the application starts
    /// and never reset by a scene load: the character in control carries over to the next level.
    static bool fire;

    engine::Ref<touchButton> btnSwap;
    engine::Ref<engine::SoundSource> audioWin;
    engine::Ref<engine::SoundSource> audioBG;
    engine::Ref<engine::SoundSource> audioClick;
    bool win = false; ///< both doors have been open at once; never cleared in a level
    engine::Ref<engine::GameObject> Pfire;
    engine::Ref<engine::GameObject> Pwater;
    engine::Ref<engine::GameObject> doorF;
    engine::Ref<engine::GameObject> doorI;
    engine::Ref<engine::GameObject> popPause;
    engine::Ref<engine::GameObject> popVic;
    engine::Ref<engine::GameObject> popGO;
    engine::Ref<engine::GameObject> popHS;
    engine::Ref<engine::Animator> animF;
    engine::Ref<engine::Animator> animI;
    engine::Ref<engine::GameObject> BodyF;
    engine::Ref<engine::GameObject> HeadF;
    engine::Ref<engine::GameObject> sangF;
    engine::Ref<engine::GameObject> HeadI;
    engine::Ref<engine::GameObject> sangI;
    engine::Ref<engine::GameObject> ImaRed;  ///< shown while the fire character has the controls
    engine::Ref<engine::GameObject> ImaBlue; ///< shown while the ice character has the controls
    bool isCalWin = false;                   ///< the win has been processed
    bool swap = false;                       ///< the swap latch: a toggle needs it armed
    bool isLoadGo = false; ///< a "game_over" interstitial has loaded and has not been shown yet
    std::unique_ptr<InterstitialAdControl> fullads;
    std::unique_ptr<BannerAdControl> banner;
    int levelindex = 0;
    engine::Ref<engine::SoundSource> audioSwap; ///< played when the controls change hands

    static void describe(engine::Fields<InputManager>& f);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // --- bound to the level interface's controls ---
    void btnPause();
    void btnResume();
    void btnReplay();
    void btnHome();
    void btnNext();
    /// Accepts the revive: shows the rewarded video; watched to the end, it revives both characters.
    void yesHoiSinh();
    /// Declines the revive: game over, after the "game_over" interstitial when one has loaded.
    void noHoiSinh();

    /// A character's death animation has ended: the revive prompt when a rewarded video is ready,
    /// the game-over popup otherwise.
    void die();

    // --- the ads' events ---
    void HandleAdLoaded(InterstitialAdControl* sender, const AdListenerEventAgr& e);
    void HandleAdDismissed(InterstitialAdControl* sender, const AdListenerEventAgr& e);
    void HandleAdError(InterstitialAdControl* sender, const AdListenerEventAgr& e);
    void RewardedVideo_OnAdRewarded(const platform::Reward& reward);
    void RewardedVideo_OnAdClosed();
    /// Deaths that have played out in this level.
    int deaths() const { return deaths_; }
    /// Seconds of play in this level (game time: pauses do not count), up to the win once won.
    float playTime() const;
    /// The game-over popup is showing.
    bool gameOverShowing() const { return showing(popGO); }

    /// The swap latch over one frame: toggles `fire` while armed on a frame in which the button
    /// reads Held or a swap key is held; re-arms on a frame with the button at None and no swap
    /// key held. True when it toggled.
    static bool swapStep(ButtonState state, bool keyHeld, bool& latch, bool& fireFlag);

private:
    void linkLevel();
    void click();
    bool showing(const engine::Ref<engine::GameObject>& popup) const;
    void processWin();
    engine::Routine victory();
    void startAds();
    void dropRewardedHandlers();
    void revive();

    int deaths_ = 0;
    float startedAt_ = 0.0f;
    float wonAt_ = -1.0f;
    engine::Subscription rewardedHandler_ = 0;
    engine::Subscription closedHandler_ = 0;
    bool rewardEarned_ = false; ///< the shown video's reward came (it may follow the close)
};

} // namespace game
