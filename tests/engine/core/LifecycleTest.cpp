/*
 * Drives a headless engine frame by frame and compares the exact order of component hooks with
 * what a journal recorded. Probes write an entry for each hook and can run an action inside it,
 * which lets a test create, destroy or hide objects in the middle of a frame. Reading the journal
 * empties it, so each comparison covers only what happened since the last read. Frame lengths are
 * chosen against a fixed step of 0.02 s, and time left over from one frame counts towards the
 * next.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing_support::EngineTest;
using testing_support::Journal;
using testing_support::Probe;

using LifecycleTest = EngineTest;

// Leaves one entry after each kind of wait, so that the journal shows where in the frame a routine
// resumes relative to the hooks.
Routine noteWaits(Probe& probe) {
    co_await nextFrame();
    probe.note("routine after nextFrame");
    co_await endOfFrame();
    probe.note("routine after endOfFrame");
}

TEST_F(LifecycleTest, OneFrameRunsEveryHookInOrder) {
    Probe& a = probed("a");
    a.startRoutine("waits", noteWaits(a));
    probed("b");
    // The routine has already been started but is held at its first wait, so it adds nothing here.
    EXPECT_EQ(take(), (Journal{"a.awake", "a.onEnable", "b.awake", "b.onEnable"}));

    engine.frame(0.05f); // 2.5 fixed steps' worth: two steps run
    EXPECT_EQ(take(), (Journal{"a.start", "b.start", "a.fixedUpdate", "b.fixedUpdate", "a.fixedUpdate",
                               "b.fixedUpdate", "a.update", "b.update", "a.routine after nextFrame", "a.lateUpdate",
                               "b.lateUpdate", "a.onGui", "b.onGui", "a.endOfFrame", "b.endOfFrame",
                               "a.routine after endOfFrame"}));

    // The probe notes the hook before it runs the action, so a.update still appears in the journal
    // although the object destroys itself there.
    a.on("update", [](Probe& p) { p.scene().destroy(p.gameObject()); });
    const Ref<GameObject> link = a.gameObject().ref();
    engine.frame(0.005f); // 0.015 s in the accumulator: no fixed step
    EXPECT_EQ(take(), (Journal{"a.update", "b.update", "b.lateUpdate", "b.onGui", "b.endOfFrame", "a.onDisable",
                               "a.onDestroy"}))
        << "a destroyed object gets no more hooks, and is torn down at the end of the frame";
    // The reference turns false once the object is torn down; from here on the probe variable a
    // dangles and must not be used.
    EXPECT_FALSE(link);
    engine.frame(0.001f);
    EXPECT_EQ(take(), (Journal{"b.update", "b.lateUpdate", "b.onGui", "b.endOfFrame"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameStartInTheNext) {
    Probe& spawner = probed("spawner");
    spawner.on("update", [this](Probe& p) {
        // The frame count is already 1 during the first frame, so this condition spawns exactly
        // one object, however many frames follow.
        if (p.engine().time().frameCount() == 1) probed("late");
    });
    spawner.on("fixedUpdate", [this](Probe& p) {
        if (p.engine().time().frameCount() == 1) probed("fixedLate");
    });
    take();
    engine.frame(0.03f); // one fixed step
    // An object made in a fixed step wakes at once but gets no update in that frame, even though
    // the update phase is still to come.
    EXPECT_EQ(only(take(), {"awake", "onEnable", "start", "update", "fixedUpdate"}),
              (Journal{"spawner.start", "spawner.fixedUpdate", "fixedLate.awake", "fixedLate.onEnable",
                       "spawner.update", "late.awake", "late.onEnable"}));
    // The first frame left 0.01 s, so the total is 0.015 s, short of a step. Both new objects must
    // therefore be started without a fixed update to trigger it.
    engine.frame(0.005f); // no fixed step: start still comes before the first update
    EXPECT_EQ(only(take(), {"start", "update", "fixedUpdate"}),
              (Journal{"fixedLate.start", "late.start", "spawner.update", "fixedLate.update", "late.update"}));
    engine.frame(0.03f);
    EXPECT_EQ(only(take(), {"start"}), Journal{}) << "start runs once";
}

TEST_F(LifecycleTest, StartComesBeforeTheFirstFixedUpdateToo) {
    probed("p");
    take();
    engine.frame(0.02f);
    EXPECT_EQ(only(take(), {"start", "fixedUpdate", "update"}), (Journal{"p.start", "p.fixedUpdate", "p.update"}));
}

TEST_F(LifecycleTest, DeactivatingAnObjectDisablesItsWholeSubtree) {
    Probe& root = probed("root");
    Probe& child = probed("child", &root.transform());
    probed("grandchild", &child.transform());
    engine.frame(0.01f);
    take();

    root.gameObject().setActive(false);
    EXPECT_EQ(take(), (Journal{"root.onDisable", "child.onDisable", "grandchild.onDisable"}));
    engine.frame(0.05f);
    EXPECT_EQ(take(), Journal{}) << "an inactive subtree gets no hooks";

    // Changes only the child's own flag. Its parent is already hidden, so nothing changes in
    // effect and no hook runs, but the flag is remembered.
    child.gameObject().setActive(false);
    EXPECT_EQ(take(), Journal{}) << "already inactive in the hierarchy";
    root.gameObject().setActive(true);
    // Showing the root stops at the child, which is still switched off itself, and so the
    // grandchild stays hidden too.
    EXPECT_EQ(take(), (Journal{"root.onEnable"}));
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    child.gameObject().setActive(true);
    EXPECT_EQ(take(), (Journal{"child.onEnable", "grandchild.onEnable"}));
    engine.frame(0.01f);
    // No start entries appear, because all three started in the first frame and hiding doesn't
    // reset that.
    EXPECT_EQ(only(take(), {"start", "update"}), (Journal{"root.update", "child.update", "grandchild.update"}));
}

TEST_F(LifecycleTest, ComponentsOfAnInactiveObjectWakeWhenItIsShown) {
    GameObject& hidden = scene().createObject("hidden");
    hidden.setActive(false);
    // Adding a component to a hidden object delays even awake, which otherwise runs during the
    // add.
    hidden.addComponent<Probe>(journal, "hidden");
    engine.frame(0.05f);
    EXPECT_EQ(take(), Journal{});
    hidden.setActive(true);
    EXPECT_EQ(take(), (Journal{"hidden.awake", "hidden.onEnable"}));
    engine.frame(0.01f);
    EXPECT_EQ(only(take(), {"start", "update"}), (Journal{"hidden.start", "hidden.update"}));
}

TEST_F(LifecycleTest, ADisabledComponentSkipsItsHooksButStillWakes) {
    Probe& p = probed("p");
    p.setEnabled(false);
    // The probe was woken and enabled as it was added, before the line above could disable it,
    // hence all three entries.
    EXPECT_EQ(take(), (Journal{"p.awake", "p.onEnable", "p.onDisable"}));
    engine.frame(0.05f);
    EXPECT_EQ(take(), Journal{});
    // Start is held back rather than lost: it runs in the first frame after the component is
    // enabled again.
    EXPECT_FALSE(p.hasStarted());
    p.setEnabled(true);
    EXPECT_EQ(take(), (Journal{"p.onEnable"}));
    engine.frame(0.01f);
    EXPECT_EQ(only(take(), {"start", "update"}), (Journal{"p.start", "p.update"}));
}

TEST_F(LifecycleTest, HooksMayReshapeTheHierarchyWhileItIsBeingShown) {
    // Two children, so that a third one forces the parent's child list to grow mid-walk.
    Probe& parent = probed("parent");
    Probe& first = probed("first", &parent.transform());
    probed("second", &parent.transform());
    // Adds a sibling while the parent's children are being enabled. The second child must still
    // get its hook, exactly once, even if the child list moves in memory.
    first.on("onEnable", [this, &parent](Probe& p) {
        if (p.engine().time().frameCount() > 0) scene().createObject("extra", &parent.transform());
    });
    engine.frame(0.01f);
    parent.gameObject().setActive(false);
    take();
    parent.gameObject().setActive(true);
    EXPECT_EQ(take(), (Journal{"parent.onEnable", "first.onEnable", "second.onEnable"}));
    EXPECT_EQ(parent.transform().children().size(), 3u);
}

TEST_F(LifecycleTest, DestroyTakesChildrenAlongIncludingLateOnes) {
    Probe& parent = probed("parent");
    probed("child", &parent.transform());
    Probe& other = probed("other");
    // Destroys an unrelated object while teardown is already running; it must go in the same
    // frame, not the next.
    parent.on("onDestroy", [this, &other](Probe&) { scene().destroy(other.gameObject()); });
    engine.frame(0.01f);
    take();

    scene().destroy(parent.gameObject());
    EXPECT_TRUE(parent.gameObject().destroyed());
    EXPECT_EQ(scene().find("parent"), nullptr) << "a destroyed object is no longer found";
    // The parent is only marked until the frame ends, so it can still take children, and these
    // share its fate.
    Probe& lateChild = probed("late child", &parent.transform()); // parented after the destroy call
    const Ref<GameObject> late = lateChild.gameObject().ref();
    Probe& below = probed("below", &lateChild.transform());
    scene().destroy(below.gameObject()); // doomed twice over: on its own and with the parent
    take();
    engine.frame(0.01f);
    // Each object is disabled and then destroyed before its children's turn. The object below
    // appears once although it was doomed twice, and the one destroyed from a hook comes last.
    EXPECT_EQ(only(take(), {"onDisable", "onDestroy"}),
              (Journal{"parent.onDisable", "parent.onDestroy", "child.onDisable", "child.onDestroy",
                       "late child.onDisable", "late child.onDestroy", "below.onDisable", "below.onDestroy",
                       "other.onDisable", "other.onDestroy"}));
    EXPECT_FALSE(late);
    EXPECT_TRUE(scene().objects().empty());
}

TEST_F(LifecycleTest, ApplicationPauseReachesEnabledComponentsAndLiftsHeldKeys) {
    probed("started");
    engine.frame(0.01f);
    probed("fresh"); // enabled, not started yet
    Probe& off = probed("off");
    off.setEnabled(false);
    // Holds a key down so that the pause has something to release; no key-up event is ever sent.
    engine.input().keyEvent("Left", true);
    take();

    engine.applicationPause(true);
    // A component that hasn't started yet is still told, while the disabled one hears neither the
    // pause nor the resume.
    EXPECT_EQ(take(), (Journal{"started.pause", "fresh.pause"}));
    EXPECT_FALSE(engine.input().getKey("Left"));
    engine.applicationPause(false);
    EXPECT_EQ(take(), (Journal{"started.resume", "fresh.resume"}));
}

/// Components that declare their hooks in every way C++ allows; each counts its update calls.
struct Counted : Component {
    int calls = 0;
};
struct PublicHook : Counted {
    void update() override { ++calls; }
};
// Access is checked against the type a call is made through, so a virtual call through the base
// class reaches this private override.
class PrivateHook : public Counted {
    void update() override { ++calls; }
};
class ProtectedHook : public Counted {
protected:
    void update() override { ++calls; }
};
struct InheritedHook : PublicHook {};
struct OverloadedHook : PublicHook {
    using PublicHook::update;
    // An overload, not an override. Without the using declaration above it would hide the
    // inherited hook by name.
    void update(int) {}
};

TEST_F(LifecycleTest, HooksRunHoweverAClassDeclaresThem) {
    GameObject& o = scene().createObject("o");
    // All five sit on one object, so the test also covers several components of different types
    // side by side.
    const Counted* counted[] = {&o.addComponent<PublicHook>(), &o.addComponent<PrivateHook>(),
                                &o.addComponent<ProtectedHook>(), &o.addComponent<InheritedHook>(),
                                &o.addComponent<OverloadedHook>()};
    for (int i = 0; i < 3; ++i) engine.frame();
    // One update per frame gives 3. The dereferenced pointer has a polymorphic type, so the
    // message names the actual class.
    for (const Counted* c : counted) EXPECT_EQ(c->calls, 3) << typeid(*c).name();
}

} // namespace
} // namespace engine
