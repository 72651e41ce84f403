#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>

#include "level/Bursts.h"

namespace engine {
class Animator;
class SoundSource;
} // namespace engine

namespace game {

class KCtext;

/// An exit door: open while its character stands in its trigger area with its diamond colours
/// done; closed as soon as that character leaves. OpenDoor and openDoorIce are the two doors.
class ExitDoor : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SoundSource> audioOpen; ///< the door's own sound source: plays as it opens

    void awake() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    /// Its character stands in the doorway (at the last physics step).
    bool characterInside() const { return inside_; }
    /// The two diamond colours this door waits for (KCtext colour indices).
    virtual std::array<int, 2> colours() const = 0;

protected:
    ExitDoor(const char* characterTag, Burst opening) : characterTag_(characterTag), opening_(opening) {}
    /// The class-wide flag that publishes this door's state.
    virtual bool& openFlag() = 0;
    /// Both colours this door waits for are done.
    virtual bool coloursDone(const KCtext& panel) const = 0;

private:
    const char* characterTag_;
    Burst opening_; ///< thrown out of the doorway as it opens
    bool inside_ = false;
};

/// The fire character's door: red and white diamonds.
class OpenDoor : public ExitDoor {
public:
    static bool openFire;
    OpenDoor() : ExitDoor("Player", Burst::FireDoor) {}
    std::array<int, 2> colours() const override;

protected:
    bool& openFlag() override { return openFire; }
    bool coloursDone(const KCtext& panel) const override;
};

/// The ice character's door: blue and white diamonds.
class openDoorIce : public ExitDoor {
public:
    static bool openIce;
    openDoorIce() : ExitDoor("PlayerIce", Burst::IceDoor) {}
    std::array<int, 2> colours() const override;

protected:
    bool& openFlag() override { return openIce; }
    bool coloursDone(const KCtext& panel) const override;
};

} // namespace game
