/*
 * Retraces a beam every frame, keeps its state in `legs`, draws it and then acts on what it met.
 * The driven object glides before the trace, so it follows the `move` flag left by the frame
 * before.
 */
#include "mechanisms/tia.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/scenes/Fields.h"
#include "mechanisms/BeamRay.h"
#include "mechanisms/BeamStyle.h"
#include "mechanisms/BeamTarget.h"
#include "mechanisms/Motion.h"

namespace game {

void tia::describe(engine::Fields<tia>& f) {
    f.field("huongChieu", &tia::huongChieu)
        .field("Rope", &tia::Rope)
        .field("pos1", &tia::pos1)
        .field("pos2", &tia::pos2)
        .field("pos12", &tia::pos12)
        .field("pos13", &tia::pos13)
        .field("pos14", &tia::pos14)
        .field("tiaxanh", &tia::tiaxanh);
}

void tia::start() {
    engine::LineRenderer* line = takeBeamLine(gameObject(), tiaxanh, 5);
    if (line) line->setPositionCount(5);
    lr = engine::refTo(line);
    // Cleared so that the first update, which glides before any trace has run, heads for `pos1`.
    legs.move = false;
    if (Rope) detachPoints({&pos1, &pos2});
}

void tia::update() {
    glideToward(Rope, legs.move ? pos2 : pos1, engine().time().deltaTime());
    const TiaAims aims{huongChieu, aimAt(pos12), aimAt(pos13), aimAt(pos14)};
    const BeamEnds ends = traceTia(legs, transform().position(), aims, BeamRay{engine().physics()});
    // Without a line only the drawing is skipped; the beam still acts on what it meets.
    if (engine::LineRenderer* line = lr.get()) showBeamPoints(*line, legs.points);
    if (ends.effect) applyHitEffect(*ends.effect, tiaxanh);
    if (ends.lit) lightTarget(*ends.lit);
}

} // namespace game
