#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// Melts snow (on an object tagged "snow"), the twin of dongBang: once `tanbang` is set (by a hot
/// beam ending on the snow, or by tan), the water body shows and widens every frame until its
/// horizontal scale reaches `snowScaleMax`; then the snow is made inactive for good, so it takes no
/// further part in contacts or ray queries.
class tanBang : public engine::Component {
public:
    engine::Ref<engine::GameObject> water; ///< the water body that grows in its place; hidden until then
    float snowScaleMax = 1.0f;
    bool tanbang = false; ///< a melt is under way

    static void describe(engine::Fields<tanBang>& f);

    /// For the level's own wiring: false halts a melt where it stands, true starts or resumes it.
    void tan(bool b) { tanbang = b; }

    void start() override;
    void update() override;
};

} // namespace game
