#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// Three buttons that advertise the maker's other apps: the first three of the service's
/// catalogue, with their downloaded icons, or, without a catalogue, the buttons' own pictures and
/// the three fallback store pages of the configuration ("promo.more_game_links").
class moreGame : public engine::Component {
public:
    /// The images of the three app buttons (each on an object with a Button), for catalogue entries 0, 1, 2.
    engine::Ref<engine::Image> btn_mg1;
    engine::Ref<engine::Image> btn_mg2;
    engine::Ref<engine::Image> btn_mg3;

    static void describe(engine::Fields<moreGame>& f);

    void start() override;

    /// Opens `url` (for a button that supplies a fixed address).
    void OnClickMoregame(const std::string& url);
};

} // namespace game
