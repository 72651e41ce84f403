/*
 * Sets up the beam puzzles in one call: component classes by name, then the prefabs and checks,
 * and last the state readers, which hold on to the engine passed in.
 */
#include "mechanisms/BeamPrefabs.h"

#include "engine/scenes/Fields.h"
#include "engine/scenes/JointPrefabs.h"
#include "mechanisms/BeamChecks.h"
#include "mechanisms/BeamPieces.h"
#include "mechanisms/BeamState.h"
#include "mechanisms/BeamStyle.h"
#include "mechanisms/ChangePrefabs.h"
#include "mechanisms/LeverPrefabs.h"
#include "mechanisms/TiaController.h"
#include "mechanisms/dongBang.h"
#include "mechanisms/gatCan.h"
#include "mechanisms/tanBang.h"
#include "mechanisms/tia.h"
#include "mechanisms/tia2.h"
#include "mechanisms/tialv3.h"

namespace game {

void installBeamMechanisms(engine::Engine& engine) {
    engine::ComponentTypes::add<tia>("tia");
    engine::ComponentTypes::add<tia2>("tia2");
    engine::ComponentTypes::add<tialv3>("tialv3");
    engine::ComponentTypes::add<TiaController>("TiaController");
    engine::ComponentTypes::add<gatCan>("gatCan");
    engine::ComponentTypes::add<dongBang>("dongBang");
    engine::ComponentTypes::add<tanBang>("tanBang");
    engine::ComponentTypes::add<BeamStyle>("BeamStyle");
    engine::registerJointPrefabs();
    registerBeamPieces();
    registerLeverPrefabs();
    // These builders look up "Water" and "Snow" when a piece is built, not here, so those classes
    // may be registered later, as long as it is before a level places such a piece.
    registerChangePrefabs();
    registerBeamChecks();
    exposeBeamState(engine);
}

} // namespace game
