/*
 * Traces a beam of up to two legs each frame and drives up to three objects from flags kept in
 * `legs`. The glides and the second line's visibility come before the trace, so they use the flags
 * as the previous frame left them, while the points are drawn in the frame that computes them.
 */
#include "mechanisms/tia2.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/scenes/Fields.h"
#include "mechanisms/BeamRay.h"
#include "mechanisms/BeamStyle.h"
#include "mechanisms/BeamTarget.h"
#include "mechanisms/Motion.h"

namespace game {

void tia2::describe(engine::Fields<tia2>& f) {
    f.field("lr2", &tia2::lr2)
        .field("pos1", &tia2::pos1)
        .required()
        .field("pos2", &tia2::pos2)
        .required()
        .field("pos3", &tia2::pos3)
        .field("Rope", &tia2::Rope)
        .field("posR1", &tia2::posR1)
        .field("posR2", &tia2::posR2)
        .field("Rope2", &tia2::Rope2)
        .field("posR3", &tia2::posR3)
        .field("posR4", &tia2::posR4)
        .field("Rope3", &tia2::Rope3)
        .field("posR5", &tia2::posR5)
        .field("posR6", &tia2::posR6);
}

void tia2::start() {
    if (posR1) detachPoints({&posR1, &posR2, &posR3, &posR4});
    if (Rope3) detachPoints({&posR5, &posR6});
    // With the flags cleared, the first update sends `Rope` to `posR1`, `Rope2` to `posR4` and
    // `Rope3` to `posR5`, and hides the second line.
    legs.move = legs.move2 = legs.move3 = false;
    legs.ler2 = false;
    lr = engine::refTo(takeBeamLine(gameObject(), false, 2));
    // The second line may sit on another object, so it is taken through that line's own object.
    if (engine::LineRenderer* second = lr2.get()) takeBeamLine(second->gameObject(), false, 2);
}

void tia2::update() {
    const float dt = engine().time().deltaTime();
    glideToward(Rope, legs.move ? posR2 : posR1, dt);
    glideToward(Rope2, legs.move2 ? posR3 : posR4, dt);
    glideToward(Rope3, legs.move3 ? posR6 : posR5, dt);
    // Shown or hidden by the previous frame's first leg.
    if (engine::LineRenderer* second = lr2.get()) second->setEnabled(legs.ler2);

    // `pos2` goes before `pos1` because the first leg runs from the former towards the latter;
    // swapping them would turn the beam round.
    const Tia2Aims aims{aimAt(pos2), aimAt(pos1), aimAt(pos3), static_cast<bool>(Rope3)};
    const BeamEnds ends = traceTia2(legs, transform().position(), aims, BeamRay{engine().physics()});
    if (engine::LineRenderer* line = lr.get()) showBeamPoints(*line, legs.lr);
    if (engine::LineRenderer* second = lr2.get()) showBeamPoints(*second, legs.lr2);
    if (ends.lit) lightTarget(*ends.lit);
}

} // namespace game
