#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// The lever's side: on while the z component of its world rotation (a unit quaternion) is above 0,
/// that is while it is turned counter-clockwise from upright; upright exactly is off.
inline bool leverIsOn(const glm::quat& worldRotation) { return worldRotation.z > 0.0f; }

/// The angles the lever turns its two mirrors to, degrees counter-clockwise.
struct LeverMirrorAngles {
    float guong;
    float guong2;
};
inline LeverMirrorAngles leverMirrorAngles(bool on) { return on ? LeverMirrorAngles{0.0f, -90.0f} : LeverMirrorAngles{90.0f, 90.0f}; }

/// A lever: its side, read anew every frame, either moves `Rope` between `pos1` (off) and `pos2`
/// (on) at one unit a second, or, without `Rope`, eases its two mirrors towards the angles of that
/// side. What tips the lever is the level's business (in the Lever prefab, a hinge and the
/// characters walking into its handle).
class gatCan : public engine::Component {
public:
    engine::Ref<engine::GameObject> Rope;   ///< optional; when set the mirrors are left alone
    engine::Ref<engine::GameObject> pos1;   ///< off point
    engine::Ref<engine::GameObject> pos2;   ///< on point
    engine::Ref<engine::GameObject> guong;  ///< required without `Rope`
    engine::Ref<engine::GameObject> guong2; ///< required without `Rope`

    static void describe(engine::Fields<gatCan>& f);

    /// The side now.
    bool on() const;

    void start() override;
    void update() override;
};

} // namespace game
