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
class LoadingScenesControll;

/// The demo menu: how a menu uses the service SDK. A banner while it shows, the service's exit ad
/// on the back key (or, with none ready, a more-games panel or quitting), and a play button that
/// goes to the next scene through the loading overlay when there is one.
class MenuDemoControl : public engine::Component {
public:
    std::string NextScenes;                          ///< the scene the play button opens
    engine::Ref<LoadingScenesControll> _loading;     ///< may be absent
    std::shared_ptr<BannerAdControl> bannerAd;       ///< made when the menu starts
    engine::Ref<engine::GameObject> MoreGameQuit;    ///< may be absent

    static void describe(engine::Fields<MenuDemoControl>& f);

    void start() override;
    void update() override;

    /// Bound to the play button.
    void Play();
};

} // namespace game
