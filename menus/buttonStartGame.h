#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "menus/MenuRules.h"

namespace engine {
class GameObject;
class SoundSource;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// The main menu: reveals the level buttons that the saved progress has opened, opens the normal
/// set after the 19th easy level, runs the popups (mode choice, the two sets' pages, the locked
/// message, coming soon) and the back key, switches all audio, and starts the first levels. Its
/// public operations are bound to the menu's buttons.
class buttonStartGame : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;
    /// Level buttons are named after their set and number: "normal2" .. "normal20", "easy2" ..
    /// "easy30", each with its badge "normal2Lock" ...
    static constexpr const char* kNormalButtons = "normal";
    static constexpr const char* kEasyButtons = "easy";

    bool Bg = true; ///< the main screen shows with no popup over it
    Object btnOnS;  ///< shown while audio plays
    Object btnOffS; ///< shown while all audio is paused
    std::vector<Object> clock;     ///< lock badges of the normal level buttons, paired with buttonLV
    std::vector<Object> buttonLV;  ///< the normal level buttons after the first
    std::vector<Object> clockE;    ///< lock badges of the easy level buttons, paired with buttonLVE
    std::vector<Object> buttonLVE; ///< the easy level buttons after the first
    engine::Ref<engine::SoundSource> audioClick;
    engine::Ref<engine::SoundSource> audioClickLv;
    Object selectlv1to10;
    Object selectlv11to20;
    Object selectEasylv1to10;
    Object selectEasylv11to20;
    Object selectEasylv21to30;
    int index = 1;     ///< page of the normal set
    int indexEasy = 1; ///< page of the easy set
    Object buttonN;
    Object buttonP;
    Object buttonNEasy;
    Object buttonPEasy;
    Object popSLM;
    Object popNormal;
    Object popEasy;
    Object popOpenNor;
    Object popComingSoon;

    static void describe(engine::Fields<buttonStartGame>& f);

    void start() override;
    void update() override;

    // --- bound to the menu's buttons ---
    void btnPlay();
    void EasyMode();
    void NormalMode();
    void comingSoon();
    void buttonOK();
    void btnNext();
    void btnPreview();
    void btnNextEasy();
    void btnPreviewEasy();
    void Onsound();
    void OffSound();
    /// The game's own page in the app store, through the platform's address opener.
    void Rate();
    void lv1();
    void EasyLv1();

private:
    void linkLevelLists();
    void click();
    void apply(MenuAction action);
    void showPages();
};

} // namespace game
