#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class Fields;
} // namespace engine

namespace game {

class BannerAdControl;
class InterstitialAdControl;
class LoadingScenesControll;

/// The demo level: how a level uses the service SDK. A banner while it plays, pause on the back
/// key, win (key W) and lose (key L) panels, a revival offered once per level, replay and home
/// through the loading overlay when there is one.
class GameManagerDemo : public engine::Component {
public:
    /// The newest demo level manager.
    static engine::Ref<GameManagerDemo> Instance;

    engine::Ref<LoadingScenesControll> _loading;           ///< may be absent
    engine::Ref<engine::GameObject> WinPanel;              ///< may be absent
    engine::Ref<engine::GameObject> PausePanel;            ///< must be present
    engine::Ref<engine::GameObject> LosePanel;
    engine::Ref<engine::GameObject> HsPanel;               ///< the revive panel; may be absent
    std::shared_ptr<InterstitialAdControl> interAdControl; ///< made when the level starts
    std::shared_ptr<BannerAdControl> bannerAd;             ///< made when the level starts
    std::string nameMenu;                                  ///< the menu that home goes to
    int countHS = 0;                                       ///< 1 once the revival was offered

    static void describe(engine::Fields<GameManagerDemo>& f);

    void awake() override;
    void start() override;
    void update() override;

    // --- bound to the panels' buttons ---
    void WinCall();
    void LoseCall();
    /// The revival itself is not the demo's business.
    void hs() {}
    void Resume();
    void Next();
    void Replay();
    void Home();

private:
    void hideBanner();
};

} // namespace game
