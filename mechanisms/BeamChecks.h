#pragma once

namespace game {

/// Adds the beams' data rules to the scene checker ("beams"):
/// - the origin of every first leg (a `tia`'s own position, the `pos2` of a `tia2` or a `tialv3`)
///   lies outside every collider that ray queries meet;
/// - a `tia2` whose first leg can end on a mirror has `lr2`;
/// - water ("watter") that a cold beam can reach carries `dongBang`, snow that a hot beam can
///   reach carries `tanBang`.
/// "Can reach" follows each fixed line of a beam (a `tia`'s first leg, its third and fourth legs
/// from every mirror towards `pos13` and `pos14`, the leg of a `tialv3` and the first leg of a
/// `tia2`) through everything that can move out of the way (mirrors, bodies, driven objects) up to
/// the first thing that cannot, which it reaches; a mirror can be met anywhere within its reach as
/// it turns.
void registerBeamChecks();

} // namespace game
