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

/// The two-line beam emitter: its first leg runs from `pos2` towards `pos1`; when it ends on a
/// mirror, a second line runs from there towards `pos3`. It drives up to three objects: `Rope` by
/// the first leg ending on a beam target, `Rope2` by the second leg ending on one, `Rope3` by the
/// second leg ending on a chain ("xich"). It never freezes or melts. At most two ray queries a
/// frame; the second line shows from the frame after the first leg meets a mirror.
class tia2 : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lr;  ///< taken from its own object at start
    engine::Ref<engine::LineRenderer> lr2; ///< the second line, anywhere; needed when a mirror can be met
    engine::Ref<engine::GameObject> pos1;
    engine::Ref<engine::GameObject> pos2;
    engine::Ref<engine::GameObject> pos3;
    engine::Ref<engine::GameObject> Rope;
    engine::Ref<engine::GameObject> posR1; ///< `Rope` off
    engine::Ref<engine::GameObject> posR2; ///< `Rope` on
    engine::Ref<engine::GameObject> Rope2;
    engine::Ref<engine::GameObject> posR3; ///< `Rope2` on (the reverse of the other pairs)
    engine::Ref<engine::GameObject> posR4; ///< `Rope2` off
    engine::Ref<engine::GameObject> Rope3;
    engine::Ref<engine::GameObject> posR5; ///< `Rope3` off
    engine::Ref<engine::GameObject> posR6; ///< `Rope3` on
    /// Both lines' points, the legs' directions (`pos`, `pos02`) and the flags `move`, `move2`,
    /// `move3`, `ler2`, as last computed.
    Tia2Legs legs;

    static void describe(engine::Fields<tia2>& f);

    void start() override;
    void update() override;
};

} // namespace game
