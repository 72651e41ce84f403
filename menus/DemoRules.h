#pragma once

namespace game {

/// What a loss does in the demo level: the first loss in a level offers the revive panel (when
/// there is one), every later loss shows the lose panel and takes the revive panel away.
struct LossOutcome {
    bool showLose = false;
    bool showRevive = false;
    bool hideRevive = false;
    int countHS = 0; ///< 1 once the revive panel has been offered in this level
};
LossOutcome demoLoss(bool hasRevivePanel, int countHS);

/// What the back key does in the demo level.
enum class DemoBack { Home, Pause, Nothing };
/// Home from the pause panel; a pause when no other panel and no loading overlay shows (absent
/// ones count as not showing); nothing otherwise.
DemoBack demoBack(bool pauseShown, bool otherPanelShown, bool loadingShown);

} // namespace game
