/*
 * Exercises scene switching inside a running engine: when a requested load takes effect, which
 * hooks fire around it and in what order, and what outlives it. Scenes come from builder functions
 * registered by name, and each builder attaches a Probe that writes entries such as "Menu.awake"
 * to one shared journal. A test requests a load, often from within a probe's update hook, runs
 * whole frames, then takes the journal and compares it after filtering it to the hooks of
 * interest. Taking the journal also empties it, so each comparison covers just the frames since
 * the last take.
 */
#include "engine/core/SceneManager.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing_support::EngineTest;
using testing_support::Journal;
using testing_support::Probe;

/// A scene list of three scenes built in code, each holding one probed object named after it.
class SceneManagerTest : public EngineTest {
protected:
    // Leaves Splash active, already started, with an empty journal and builds at 1. Tests count on
    // this: their first frame logs an update of Splash but no awake or start.
    SceneManagerTest() {
        engine.scenes().setSceneList({{0, "Splash", ""}, {1, "Menu", ""}, {2, "Level", ""}});
        for (const char* name : {"Splash", "Menu", "Level"}) {
            // The object is called "Menu object" but its probe gets the bare scene name, which is
            // why the expected journals read "Menu.awake".
            engine.scenes().registerScene(name, [this](Scene& scene, const SceneEntry& entry, std::string&) {
                ++builds;
                scene.createObject(entry.name + " object").addComponent<Probe>(journal, entry.name);
                return true;
            });
        }
        // Has no entry in the scene list, so it can be reached by name but not by index. It
        // creates a probed object before it fails, which lets a test prove that the hooks of a
        // discarded scene do not run.
        engine.scenes().registerScene("Broken", [this](Scene& scene, const SceneEntry&, std::string& error) {
            scene.createObject("half built").addComponent<Probe>(journal, "half");
            error = "object 'door' has no field 'colour'";
            return false;
        });
        EXPECT_TRUE(engine.scenes().loadNow(*engine.scenes().findEntry(0)));
        // Plays one frame so that Splash's start is over, then drops all entries written during
        // setup.
        engine.frame();
        take();
    }
    // Counts runs of the three listed builders, including the Splash build in the constructor.
    // Broken and the scenes that tests register themselves do not add to it.
    int builds = 0;
};

// The cases build on each other: the first goes from Splash to Menu, the second from Menu to
// Level, so the old scene's name is read anew in each round.
TEST_F(SceneManagerTest, LoadByIndexOrNameCompletesAtTheEndOfTheFrame) {
    struct Case {
        const char* what;
        std::function<bool(SceneManager&)> load;
        int index;
        std::string name;
    };
    const Case cases[] = {
        {"by index", [](SceneManager& s) { return s.loadScene(1); }, 1, "Menu"},
        {"by name", [](SceneManager& s) { return s.loadScene(std::string("Level")); }, 2, "Level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = engine.scenes().activeName();
        // Captures loop variables by reference, which works because the frame that calls the hook
        // runs within the same round and the probe is destroyed at the end of that frame.
        scene().objects().front()->getComponent<Probe>()->on("update", [&](Probe& p) {
            EXPECT_TRUE(c.load(p.engine().scenes()));
            EXPECT_EQ(p.engine().scenes().activeName(), before) << "nothing happens inside the call";
        });
        engine.frame();
        EXPECT_EQ(engine.scenes().activeBuildIndex(), c.index);
        EXPECT_EQ(engine.scenes().activeName(), c.name);
        // "start" is in the filter although no such entry is expected, so a new scene that started
        // too early, in the frame of the switch, would fail here.
        EXPECT_EQ(only(take(), {"lateUpdate", "endOfFrame", "onDestroy", "awake", "onEnable", "start"}),
                  (Journal{before + ".lateUpdate", before + ".endOfFrame", before + ".onDestroy", c.name + ".awake",
                           c.name + ".onEnable"}))
            << "the old scene finishes its frame";
        engine.frame();
        EXPECT_EQ(take().front(), c.name + ".start") << "the new scene starts in the next frame";
    }
}

// A request made between frames completes at the start of the next frame. One made from a hook has
// missed that point in its own frame and waits for the following one.
TEST_F(SceneManagerTest, AsyncLoadCompletesOnALaterFrame) {
    const auto load = engine.scenes().loadSceneAsync(std::string("Menu"));
    ASSERT_FALSE(load->done);
    EXPECT_EQ(engine.scenes().activeName(), "Splash") << "nothing happens inside the call";
    engine.frame();
    EXPECT_TRUE(load->done);
    EXPECT_FALSE(load->failed);
    EXPECT_EQ(engine.scenes().activeName(), "Menu");
    EXPECT_EQ(only(take(), {"update", "start"}), (Journal{"Menu.start", "Menu.update"}))
        << "completed at the start of the frame, so the new scene plays in it";

    Probe& menu = *scene().objects().front()->getComponent<Probe>();
    std::shared_ptr<const SceneLoad> fromHook;
    // Keeps the first handle, so another update could not replace the one under test with a newer
    // request.
    menu.on("update", [&](Probe& p) {
        if (!fromHook) fromHook = p.engine().scenes().loadSceneAsync(2);
    });
    engine.frame();
    EXPECT_FALSE(fromHook->done) << "requested inside a frame: never the same frame";
    engine.frame();
    EXPECT_TRUE(fromHook->done);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 2);
}

// Only the parent is marked as a survivor; the child has to come along with it. The links and the
// address compared below show that both are still the same objects and not copies.
TEST_F(SceneManagerTest, SurvivorsLiveOnAndHearEveryLoad) {
    GameObject& keeper = scene().createObject("ad handler");
    keeper.addComponent<Probe>(journal, "keeper");
    GameObject& child = scene().createObject("banner", &keeper.transform());
    engine.scenes().dontDestroyOnLoad(keeper);
    const Ref<GameObject> keeperLink = keeper.ref();
    const Ref<GameObject> childLink = child.ref();
    // Lets the keeper wake and start in the old scene, and discards those entries before the load.
    engine.frame();
    take();

    ASSERT_TRUE(engine.scenes().loadScene(1));
    engine.frame();
    EXPECT_TRUE(keeperLink);
    EXPECT_TRUE(childLink);
    EXPECT_EQ(engine.find("banner"), &child);
    const Journal heard = take();
    // The order is part of the contract: the old scene is destroyed first, then survivors hear
    // about the load, then the objects of the new scene do.
    EXPECT_EQ(only(heard, {"sceneLoaded(1,Menu)", "onDestroy"}),
              (Journal{"Splash.onDestroy", "keeper.sceneLoaded(1,Menu)", "Menu.sceneLoaded(1,Menu)"}));
    engine.frame();
    EXPECT_EQ(only(take(), {"update"}), (Journal{"keeper.update", "Menu.update"})) << "survivors go first";
}

// Unknown scenes are refused at the call: loadScene returns false and the async handle comes back
// already done and failed. A builder that fails is found out only when the load is carried out, so
// that handle is checked after a frame.
TEST_F(SceneManagerTest, UnknownOrBrokenScenesLeaveTheCurrentSceneRunning) {
    EXPECT_FALSE(engine.scenes().loadScene(7));
    EXPECT_TRUE(loggedError("cannot load scene 7: no such scene"));
    EXPECT_FALSE(engine.scenes().loadScene(std::string("Nowhere")));
    EXPECT_TRUE(loggedError("cannot load scene 'Nowhere': no such scene"));
    const auto async = engine.scenes().loadSceneAsync(std::string("Nowhere"));
    EXPECT_TRUE(async->done);
    EXPECT_TRUE(async->failed);

    const auto broken = engine.scenes().loadSceneAsync(std::string("Broken"));
    engine.frame();
    EXPECT_TRUE(broken->done);
    EXPECT_TRUE(broken->failed);
    EXPECT_TRUE(loggedError("cannot load scene 'Broken': object 'door' has no field 'colour'"));
    EXPECT_EQ(engine.scenes().activeName(), "Splash");
    EXPECT_EQ(only(take(), {"update", "awake", "onDestroy"}), (Journal{"Splash.update"}))
        << "the half-built scene never woke, and the old one played on";
}

// The second request replaces the first before either is built. With Splash from the fixture that
// makes two builds; building Menu as well would make three.
TEST_F(SceneManagerTest, TheLastLoadOfAFrameWins) {
    engine.scenes().loadScene(1);
    engine.scenes().loadScene(2);
    engine.frame();
    EXPECT_EQ(engine.scenes().activeName(), "Level");
    EXPECT_EQ(builds, 2) << "Splash, then Level only";
}

// Marking a survivor takes the object out of the active scene's list while that scene is being
// updated. If the loop lost its place, b would be skipped in the first frame. From the second
// frame on, a runs with the persistent scene, ahead of Splash.
TEST_F(SceneManagerTest, ASurvivorMadeDuringUpdateDoesNotMakeOthersMissTheirs) {
    for (const char* name : {"a", "b", "c"}) probed(name);
    scene().find("a")->getComponent<Probe>()->on("update", [](Probe& p) {
        p.engine().scenes().dontDestroyOnLoad(p.gameObject());
    });
    engine.frame();
    EXPECT_EQ(only(take(), {"update"}), (Journal{"Splash.update", "a.update", "b.update", "c.update"}));
    engine.frame();
    EXPECT_EQ(only(take(), {"update"}), (Journal{"a.update", "Splash.update", "b.update", "c.update"}))
        << "then with the survivors, first";
}

// The object is already marked for destruction when it is asked to survive. Destruction wins,
// onDestroy runs once, and no entry is left behind in the persistent scene.
TEST_F(SceneManagerTest, AnObjectDestroyedAndMadeASurvivorInOneFrameDiesOnce) {
    Probe& p = probed("doomed");
    p.on("update", [](Probe& self) {
        self.scene().destroy(self.gameObject());
        self.engine().scenes().dontDestroyOnLoad(self.gameObject());
    });
    engine.frame();
    EXPECT_EQ(only(take(), {"onDestroy"}), (Journal{"doomed.onDestroy"}));
    EXPECT_TRUE(engine.scenes().persistentScene().objects().empty());
    // Carries no expectation of its own; it runs the engine once more after the object is gone.
    engine.frame();
}

// Here the object leaves the new scene before its awake has run. The first frame updates Splash
// and wakes the keeper at its end; the second starts and updates the keeper.
TEST_F(SceneManagerTest, ASurvivorMadeWhileBuildingStillWakes) {
    engine.scenes().registerScene("WithKeeper", [this](Scene& scene, const SceneEntry&, std::string&) {
        GameObject& keeper = scene.createObject("keeper");
        keeper.addComponent<Probe>(journal, "keeper");
        scene.engine().scenes().dontDestroyOnLoad(keeper);
        return true;
    });
    engine.scenes().loadScene(std::string("WithKeeper"));
    engine.frame();
    engine.frame();
    EXPECT_EQ(only(take(), {"awake", "start", "update"}),
              (Journal{"Splash.update", "keeper.awake", "keeper.start", "keeper.update"}));
    EXPECT_NE(engine.scenes().persistentScene().find("keeper"), nullptr);
}

// Three neighbours leave the scene one after another while its objects are being woken, so the
// list shrinks under the loop. All four must still wake in creation order, ending with three
// objects in the persistent scene and one in the active scene.
TEST_F(SceneManagerTest, ASurvivorMadeInAwakeLetsTheRestOfItsSceneWake) {
    engine.scenes().registerScene("Singletons", [this](Scene& scene, const SceneEntry&, std::string&) {
        for (const char* name : {"first", "second", "third"}) {
            Probe& p = scene.createObject(name).addComponent<Probe>(journal, name);
            p.on("awake", [](Probe& self) { self.engine().scenes().dontDestroyOnLoad(self.gameObject()); });
        }
        scene.createObject("plain").addComponent<Probe>(journal, "plain");
        return true;
    });
    engine.scenes().loadScene(std::string("Singletons"));
    engine.frame();
    EXPECT_EQ(only(take(), {"awake"}), (Journal{"first.awake", "second.awake", "third.awake", "plain.awake"}));
    EXPECT_EQ(engine.scenes().persistentScene().objects().size(), 3u);
    EXPECT_EQ(scene().objects().size(), 1u);
}

} // namespace
} // namespace engine
