#pragma once

#include "characters/touchButton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class GameObject;
class SoundSource;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// The level controller: which character the shared buttons drive (the swap flag, its button and
/// indicator), pause and the back key, the win from both doors with saved progress and the victory
/// routine, what follows a death, and the replay / home / next controls.
class InputManager : public engine::Component {
public:
    /// The controller of the current level: the newest one created.
    static engine::Ref<InputManager> IM;
    /// True while the shared buttons drive the fire character. False when the application starts
    /// and never reset by a scene load: the character in control carries over to the next level.
    static bool fire;

    engine::Ref<touchButton> btnSwap;
    engine::Ref<engine::SoundSource> audioWin;
    engine::Ref<engine::SoundSource> audioBG;
    engine::Ref<engine::SoundSource> audioClick;
    bool win = false; ///< both doors have been open at once; never cleared in a level
    engine::Ref<engine::GameObject> Pfire;
    engine::Ref<engine::GameObject> Pwater;
    engine::Ref<engine::GameObject> doorF;
    engine::Ref<engine::GameObject> doorI;
    engine::Ref<engine::GameObject> popPause;
    engine::Ref<engine::GameObject> popVic;
    engine::Ref<engine::GameObject> popGO;
    engine::Ref<engine::GameObject> popHS;
    engine::Ref<engine::Animator> animF;
    engine::Ref<engine::Animator> animI;
    engine::Ref<engine::GameObject> BodyF;
    engine::Ref<engine::GameObject> HeadF;
    engine::Ref<engine::GameObject> sangF;
    engine::Ref<engine::GameObject> HeadI;
    engine::Ref<engine::GameObject> sangI;
    engine::Ref<engine::GameObject> ImaRed;  ///< shown while the fire character has the controls
    engine::Ref<engine::GameObject> ImaBlue; ///< shown while the ice character has the controls
    bool isCalWin = false;                   ///< the win has been processed
    bool swap = false;                       ///< the swap latch: a toggle needs it armed
    int levelindex = 0;
    engine::Ref<engine::SoundSource> audioSwap; ///< played when the controls change hands
    engine::Ref<engine::SoundSource> audioLose; ///< played as the game-over popup shows

    static void describe(engine::Fields<InputManager>& f);

    void awake() override;
    void start() override;
    void update() override;

    // --- bound to the level interface's controls ---
    void btnPause();
    void btnResume();
    void btnReplay();
    void btnHome();
    void btnNext();

    /// A character's death animation has ended: the revive prompt when a rewarded video is ready,
    /// the game-over popup otherwise.
    void die();
    /// Deaths that have played out in this level.
    int deaths() const { return deaths_; }
    /// Seconds of play in this level (game time: pauses do not count), up to the win once won.
    float playTime() const;

    /// The swap latch over one frame: toggles `fire` while armed on a frame in which the button
    /// reads Held or a swap key is held; re-arms on a frame with the button at None and no swap
    /// key held. True when it toggled.
    static bool swapStep(ButtonState state, bool keyHeld, bool& latch, bool& fireFlag);

private:
    void linkLevel();
    void click();
    bool showing(const engine::Ref<engine::GameObject>& popup) const;
    void processWin();
    engine::Routine victory();

    int deaths_ = 0;
    float startedAt_ = 0.0f;
    float wonAt_ = -1.0f;
};

} // namespace game
