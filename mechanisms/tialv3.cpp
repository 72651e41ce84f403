/*
 * Traces a single beam leg each frame, draws it and applies its effect where it ends. `tiado` is
 * negated wherever it is handed on, because the shared helpers take a flag that is true for a cold
 * beam, as `tia` passes `tiaxanh`.
 */
#include "mechanisms/tialv3.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/scenes/Fields.h"
#include "mechanisms/BeamRay.h"
#include "mechanisms/BeamStyle.h"

namespace game {

void tialv3::describe(engine::Fields<tialv3>& f) {
    f.field("pos1", &tialv3::pos1).required().field("pos2", &tialv3::pos2).required().field("tiado", &tialv3::tiado);
}

void tialv3::start() { lr = engine::refTo(takeBeamLine(gameObject(), !tiado, 2)); }

void tialv3::update() {
    const BeamEnds ends =
        traceTialv3(legs, transform().position(), aimAt(pos2), aimAt(pos1), BeamRay{engine().physics()});
    if (engine::LineRenderer* line = lr.get()) showBeamPoints(*line, legs.lr);
    if (ends.effect) applyHitEffect(*ends.effect, !tiado);
}

} // namespace game
