/*
 * Checks when routines resume, how they are stopped and what ends them. Small coroutines wait in
 * different ways and write to a probe's journal, often with the frame number, while the tests
 * advance the engine frame by frame. A routine belongs to the component that started it and is
 * known there by a name, which several may share. The count of running routines shows that ended
 * ones are really removed.
 */
#include "engine/core/Routines.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing_support::EngineTest;
using testing_support::Journal;
using testing_support::Probe;

using RoutinesTest = EngineTest;

/// Notes "<label> at frame N" after each wait.
Routine waitThenNote(Probe& probe, std::string label, detail::WaitAwaiter wait) {
    // The label and the wait are parameters by value, so the coroutine keeps its own copies across
    // the suspension. The probe is held by reference and must still exist when the routine
    // resumes.
    co_await wait;
    probe.note(label + " at frame " + std::to_string(probe.engine().time().frameCount()));
}

// Never finishes by itself, so if its entries stop, something outside has ended it.
Routine forever(Probe& probe, std::string label) {
    for (;;) {
        co_await nextFrame();
        probe.note(label);
    }
}

/// The frame in which the probe noted `label`, or -1.
long frameOf(const Journal& journal, const std::string& entry) {
    for (const std::string& e : journal) {
        // Matching the text after the label keeps one label from matching a longer one. From
        // "p.real at frame 60" the part after the last space gives 60.
        if (e.starts_with(entry + " at frame ")) return std::stol(e.substr(e.rfind(' ') + 1));
    }
    return -1;
}

TEST_F(RoutinesTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    Probe& p = probed("p");
    p.startRoutine("game", waitThenNote(p, "game", waitSeconds(1.0f)));
    p.startRoutine("real", waitThenNote(p, "real", waitRealSeconds(1.0f)));
    // A frame without an argument lasts 1/60 s, so both waits are half done after these 30 frames.
    for (int i = 0; i < 30; ++i) engine.frame();
    engine.time().setTimeScale(0.0f);
    for (int i = 0; i < 300; ++i) engine.frame(); // five seconds frozen
    // At half speed each frame adds 1/120 s of game time, so the missing half second takes 60
    // frames. The loop below runs 120 to leave room.
    engine.time().setTimeScale(0.5f);
    for (int i = 0; i < 120; ++i) engine.frame();
    const Journal notes = take();
    EXPECT_EQ(frameOf(notes, "p.real"), 60) << "one real second: 60 frames, frozen or not";
    // 30 frames at full speed, none while frozen, then half a second of game time takes 60 frames.
    EXPECT_NEAR(frameOf(notes, "p.game"), 30 + 300 + 60, 1);
}

TEST_F(RoutinesTest, FrameWaitsResumeAtTheirPlaceInTheFrame) {
    Probe& p = probed("p");
    // Both waits begin in the start hook of frame 1, before that frame's updates, which shows that
    // waiting for the next frame really skips the current one.
    p.on("start", [](Probe& self) {
        self.startRoutine("next", waitThenNote(self, "nextFrame", nextFrame()));
        self.startRoutine("end", waitThenNote(self, "endOfFrame", endOfFrame()));
    });
    take();
    engine.frame();
    // The filter also lets through an entry for a resume in frame 1, so resuming too early would
    // fail the comparison instead of going unseen.
    EXPECT_EQ(only(take(), {"start", "update", "lateUpdate", "endOfFrame", "nextFrame at frame 1",
                            "endOfFrame at frame 1"}),
              (Journal{"p.start", "p.update", "p.lateUpdate", "p.endOfFrame", "p.endOfFrame at frame 1"}));
    engine.frame();
    // The frame wait resumes after the updates and before the late updates.
    EXPECT_EQ(only(take(), {"update", "lateUpdate", "nextFrame at frame 2"}),
              (Journal{"p.update", "p.nextFrame at frame 2", "p.lateUpdate"}));
}

TEST_F(RoutinesTest, WaitUntilChecksFromTheNextFrameOn) {
    Probe& p = probed("p");
    bool ready = true;
    // Even a condition that is true from the start costs one frame.
    p.startRoutine("ready", waitThenNote(p, "already", waitUntil([&] { return ready; })));
    engine.frame();
    EXPECT_EQ(frameOf(take(), "p.already"), 1) << "a condition already true resumes in the next frame";

    ready = false;
    int checks = 0;
    p.startRoutine("download", waitThenNote(p, "downloaded", waitUntil([&] {
                                                ++checks;
                                                return ready;
                                            })));
    // These are frames 2 to 6 with one check each. The condition turns true for frame 7, which
    // makes the sixth and last check.
    for (int i = 0; i < 5; ++i) engine.frame();
    EXPECT_EQ(checks, 5) << "checked once a frame";
    ready = true;
    engine.frame();
    EXPECT_EQ(frameOf(take(), "p.downloaded"), 7);
    engine.frame();
    EXPECT_EQ(checks, 6) << "not checked once resumed";
}

TEST_F(RoutinesTest, StoppingByNameStopsEveryRoutineOfThatNameOnThatComponent) {
    Probe& p = probed("p");
    Probe& q = probed("q");
    p.startRoutine("blink", forever(p, "blink1"));
    p.startRoutine("blink", forever(p, "blink2"));
    p.startRoutine("walk", forever(p, "walk"));
    q.startRoutine("blink", forever(q, "blink"));
    engine.frame();
    take();
    // The name is looked up only among this component's routines, so both of p's blinks end while
    // q's routine of the same name goes on.
    p.stopRoutine("blink");
    engine.frame();
    EXPECT_EQ(only(take(), {"blink1", "blink2", "walk", "blink"}), (Journal{"p.walk", "q.blink"}));
    // What remains is p's walk and q's blink.
    EXPECT_EQ(engine.routines().running(), 2u);
    p.stopAllRoutines();
    engine.frame();
    EXPECT_EQ(only(take(), {"walk", "blink"}), (Journal{"q.blink"}));
}

TEST_F(RoutinesTest, RoutinesDieWithTheirObject) {
    // Each row ends the object in a different way; the last hides only the parent, so the object's
    // own active flag stays set.
    struct Case {
        const char* what;
        std::function<void(GameObject&)> end;
    };
    const Case cases[] = {
        {"destroyed", [](GameObject& o) { o.scene().destroy(o); }},
        {"deactivated", [](GameObject& o) { o.setActive(false); }},
        {"parent deactivated", [](GameObject& o) { o.transform().parent()->gameObject().setActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& parent = scene().createObject("parent");
        Probe& p = probed("p", &parent.transform());
        p.startRoutine("tick", forever(p, "tick"));
        engine.frame();
        take();
        // In the destroyed case the object is gone after the next frame, so it may only be reached
        // through a reference that can tell.
        const Ref<GameObject> object = p.gameObject().ref();
        c.end(p.gameObject());
        engine.frame();
        // Undoes the parent's hiding, so that a routine merely paused by it would tick again and
        // be caught.
        parent.setActive(true);
        if (object) object->setActive(true); // shown again: the routine stays dead
        engine.frame();
        EXPECT_EQ(only(take(), {"tick"}), Journal{});
        EXPECT_EQ(engine.routines().running(), 0u);
        // Clears away this row's objects before the next row creates others with the same names.
        scene().destroy(parent);
        engine.frame();
    }
}

Routine outer(Probe& probe) {
    probe.note("outer begins");
    // The inner routine runs up to its wait inside this call and then control returns here, so it
    // begins waiting before the outer one does.
    probe.startRoutine("inner", waitThenNote(probe, "inner", nextFrame()));
    probe.note("outer goes on");
    co_await nextFrame();
    probe.note("outer resumed");
}

TEST_F(RoutinesTest, ARoutineMayStartAnother) {
    Probe& p = probed("p");
    take();
    p.startRoutine("outer", outer(p));
    EXPECT_EQ(take(), (Journal{"p.outer begins", "p.outer goes on"})) << "each runs at once to its first wait";
    engine.frame();
    // The inner routine reached its wait first but resumes second, because the order follows the
    // start calls.
    EXPECT_EQ(only(take(), {"inner at frame 1", "outer resumed"}), (Journal{"p.outer resumed", "p.inner at frame 1"}))
        << "resumed in the order they were started";
    EXPECT_EQ(engine.routines().running(), 0u);
}

Routine stopsItself(Probe& probe) {
    co_await nextFrame();
    // Stopping itself doesn't cut the current run short: the code carries on to the next wait and
    // is simply never resumed from there.
    probe.stopRoutine("self");
    probe.note("stopped itself");
    co_await nextFrame();
    probe.note("must not run");
}

Routine throws(Probe& probe, bool stopFirst) {
    co_await nextFrame();
    // With the flag set, the routine has already been stopped when it throws, and the exception
    // must be caught and logged all the same.
    if (stopFirst) probe.stopRoutine("quitter");
    probe.note("about to throw");
    throw std::runtime_error("bad level data");
}

TEST_F(RoutinesTest, FaultyRoutinesEndQuietlyAndTheFrameGoesOn) {
    Probe& p = probed("p");
    p.startRoutine("self", stopsItself(p));
    p.startRoutine("thrower", throws(p, false));
    p.startRoutine("quitter", throws(p, true));
    // Each routine acts in the first frame; the two further frames would expose one that was
    // wrongly resumed.
    for (int i = 0; i < 3; ++i) engine.frame();
    EXPECT_EQ(only(take(), {"stopped itself", "must not run", "about to throw"}),
              (Journal{"p.stopped itself", "p.about to throw", "p.about to throw"}));
    EXPECT_TRUE(loggedError("routine 'thrower' on p failed: bad level data"));
    EXPECT_TRUE(loggedError("routine 'quitter' on p failed: bad level data"));
    EXPECT_EQ(engine.routines().running(), 0u);

    GameObject& hidden = scene().createObject("hidden");
    hidden.setActive(false);
    Probe& h = hidden.addComponent<Probe>(journal, "h");
    h.startRoutine("never", forever(h, "tick"));
    // Starting on a hidden object is refused with a logged error that names the routine and the
    // object.
    EXPECT_TRUE(loggedError("routine 'never' not started: hidden is inactive"));
    // The refusal is final: showing the object later doesn't start the routine after all.
    hidden.setActive(true);
    engine.frame();
    EXPECT_EQ(only(take(), {"tick"}), Journal{});
}

} // namespace
} // namespace engine
