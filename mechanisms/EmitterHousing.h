#pragma once

#include "engine/core/Component.h"

namespace game {

/// The look of a beam emitter (on its "housing" part): at start it turns the housing so that its
/// lens sits on the beam's origin facing the first leg, and shows the cold or the hot housing.
class EmitterHousing : public engine::Component {
public:
    void start() override;
};

} // namespace game
