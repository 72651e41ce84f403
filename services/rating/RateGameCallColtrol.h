#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// Makes a rating window on request, from one of two window layouts, at the top of the current
/// scene. It survives scene loads; `Instance` is the last one made.
class RateGameCallColtrol : public engine::Component {
public:
    /// The window layout made for index 1, and the one for any other index.
    std::string hc;
    std::string vc;
    static engine::Ref<RateGameCallColtrol> Instance;

    static void describe(engine::Fields<RateGameCallColtrol>& f);

    void awake() override;

    /// A new window from `hc` when `index` is 1, else from `vc`.
    void CallRate(int index);
};

} // namespace game
