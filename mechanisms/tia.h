#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "mechanisms/BeamLegs.h"

namespace engine {
class LineRenderer;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// The four-leg beam emitter: its first leg runs from the emitter along `huongChieu`; past a box it
/// aims at `pos12`, past a first mirror at `pos13`, past a second at `pos14`. Where it ends decides
/// its driven object's flag (only at the end of leg 1 without a box, or of leg 4) and whether it
/// freezes water or melts snow there (at the end of leg 1, 3 or 4). It recomputes every frame, at
/// most four ray queries; whatever a frame does not reach keeps its value.
class tia : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lr; ///< taken from its own object at start, 5 points
    glm::vec2 huongChieu{1.0f, 0.0f};
    engine::Ref<engine::GameObject> Rope; ///< the driven object, optional
    engine::Ref<engine::GameObject> pos1; ///< its off point
    engine::Ref<engine::GameObject> pos2; ///< its on point
    engine::Ref<engine::GameObject> pos12;
    engine::Ref<engine::GameObject> pos13;
    engine::Ref<engine::GameObject> pos14;
    bool tiaxanh = false; ///< cold: freezes water; otherwise melts snow
    /// The line's points, the later legs' directions (`huongChieu2`..`4`) and `move`, as last computed.
    TiaLegs legs;

    static void describe(engine::Fields<tia>& f);

    void start() override;
    void update() override;
};

} // namespace game
