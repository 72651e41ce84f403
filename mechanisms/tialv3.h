#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "mechanisms/BeamLegs.h"

namespace engine {
class LineRenderer;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// The one-leg beam emitter: a single leg from `pos2` towards `pos1` that only freezes water or
/// melts snow where it ends. `tiado` true is a hot beam (the opposite sense of `tia.tiaxanh`).
/// One ray query a frame.
class tialv3 : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lr; ///< taken from its own object at start
    engine::Ref<engine::GameObject> pos1;
    engine::Ref<engine::GameObject> pos2;
    bool tiado = false;
    /// The line's points and the leg's direction (`pos`), as last computed.
    Tialv3Legs legs;

    static void describe(engine::Fields<tialv3>& f);

    void start() override;
    void update() override;
};

} // namespace game
