#pragma once

#include "engine/core/Component.h"

namespace game {

/// The "solution" badge over a level while its recorded win plays: shown in a level that starts
/// for a watched solution, hidden otherwise.
class SolutionBadge : public engine::Component {
public:
    void awake() override;
};

} // namespace game
