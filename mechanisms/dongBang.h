#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// Freezes water (on an object tagged "watter"): once `dongbang` is set (by a cold beam ending on
/// the water, or by Freeze), the snow sheet shows and widens every frame until its horizontal scale
/// reaches `snowScaleMax`; then the water is made inactive for good, so it takes no further part in
/// contacts or ray queries.
class dongBang : public engine::Component {
public:
    engine::Ref<engine::GameObject> snow; ///< the sheet that grows over the water; hidden until then
    float snowScaleMax = 1.0f;
    bool dongbang = false; ///< a freeze is under way

    static void describe(engine::Fields<dongBang>& f);

    /// For the level's own wiring: false halts a freeze where it stands, true starts or resumes it.
    void Freeze(bool b) { dongbang = b; }

    void start() override;
    void update() override;
};

} // namespace game
