#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// The sound switch of the pause popup, a pair of buttons like the main menu's: sound off pauses
/// all audio (the engine's global audio pause), sound on resumes it. It shows `btnOn` while
/// audio plays and `btnOff` while it is paused, whoever paused it, so it always tells the truth.
class PauseSound : public engine::Component {
public:
    engine::Ref<engine::GameObject> btnOn;  ///< shown while audio plays; its click silences
    engine::Ref<engine::GameObject> btnOff; ///< shown while audio is paused; its click lets it play

    static void describe(engine::Fields<PauseSound>& f);
    void update() override;

    void soundOff();
    void soundOn();

private:
    void show();
};

} // namespace game
