#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SoundSource;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// A diamond: blue (0) is taken by the ice character, red (1) by the fire character, white (2) by
/// either. Any other index makes an inert diamond that is never counted.
class KimCuong : public engine::Component {
public:
    int index = 0;
    engine::Ref<engine::SoundSource> audioDiamond;

    static void describe(engine::Fields<KimCuong>& f);

    void awake() override;
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    /// Whether a body with this tag takes a diamond of this index.
    static bool takenBy(int index, const std::string& tag);

private:
    bool taken_ = false;
};

} // namespace game
