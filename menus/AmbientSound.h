#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// Keeps a named sound group playing while its scene runs (the menu's music): it starts the group
/// again through the audio controller whenever it has ended, so the sound switch silences it and,
/// switched on again, brings it back. Stops the group when it goes.
class AmbientSound : public engine::Component {
public:
    std::string group;

    static void describe(engine::Fields<AmbientSound>& f);

    void update() override;
    void onDisable() override;

private:
    bool pastFirstFrame_ = false;
};

} // namespace game
