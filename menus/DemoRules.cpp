/*
 * Decides from plain values, without touching the scene, what a loss and the back key do in the
 * demo level.
 */
#include "menus/DemoRules.h"

namespace game {

LossOutcome demoLoss(bool hasRevivePanel, int countHS) {
    LossOutcome out;
    out.countHS = countHS;
    if (!hasRevivePanel) {
        out.showLose = true;
    } else if (countHS != 0) {
        out.showLose = true;
        out.hideRevive = true;
    } else {
        // The caller keeps this 1 and passes it back, which makes the next loss final.
        out.countHS = 1;
        out.showRevive = true;
    }
    return out;
}

DemoBack demoBack(bool pauseShown, bool otherPanelShown, bool loadingShown) {
    if (pauseShown) return DemoBack::Home;
    if (!otherPanelShown && !loadingShown) return DemoBack::Pause;
    return DemoBack::Nothing;
}

} // namespace game
