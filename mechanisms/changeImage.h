#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// An interface image that shows who the player steers: `ima1`'s picture for the fire character,
/// `ima2`'s for the ice character, swapped by the next frame at the latest.
class changeImage : public engine::Component {
public:
    engine::Ref<engine::Image> myImage; ///< the image on its own object
    engine::Ref<engine::Image> ima1;
    engine::Ref<engine::Image> ima2;

    static void describe(engine::Fields<changeImage>& f);

    void start() override;
    void update() override;
};

} // namespace game
