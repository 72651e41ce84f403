#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// The padlock on the normal set's card: shown, each time the card appears, while the saved
/// progress has not opened that set yet.
class NormalSetLock : public engine::Component {
public:
    engine::Ref<engine::GameObject> lockMark;

    static void describe(engine::Fields<NormalSetLock>& f);

    void onEnable() override;
};

} // namespace game
