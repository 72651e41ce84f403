// Runs on the characters' playground: what the physics decides.

#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "characters/FireController.h"
#include "characters/IceController.h"
#include "characters/touchButton.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/FileProvider.h"
#include "engine/scenes/MapLoader.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/InputManager.h"
#include "tests/assets/AssetFiles.h"
#include "tests/support/Playground.h"

namespace game {
namespace {


/// Walking moves by the smoothed frame time once per physics step: at 60 frames and 50 steps a
/// second, a character covers 5/6 of its speed in a second.
constexpr float kWalkPerSecond = 50.0f / 60.0f;

// Each test starts on a freshly loaded playground with both characters standing and the ice
// character in control. Input is given through hold, lift, tap and key, and takes effect when
// frames() runs, so a test has to step at least one frame before it checks a result.
class CharacterPlay : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        // The flag is static and outlives a scene, so a test that ended with the fire character in
        // control would otherwise hand that on to the next one.
        InputManager::fire = false; // as when the application starts
        load("play/characters");
        frames(60); // both characters settle on the ground
    }
    FireController& fire() { return component<FireController>("fire"); }
    IceController& ice() { return component<IceController>("ice"); }
    engine::Rigidbody2D& body(const std::string& who) { return component<engine::Rigidbody2D>(who); }

    /// Jumps started in `n` frames (the body's upward speed crossing the jump speed).
    int countJumps(long n, const std::string& who) {
        int jumps = 0;
        // Starting from the present speed keeps a jump already under way from being counted.
        float last = body(who).velocity().y;
        for (long i = 0; i < n; ++i) {
            frames(1);
            const float vy = body(who).velocity().y;
            // Counting the crossing, not the speed itself, gives one count per jump: speeds of 0,
            // 7, 6.5 and 5.8 in successive frames add one, since last is already above 6 at the
            // second fast frame.
            if (vy > 6.0f && last <= 6.0f) ++jumps;
            last = vy;
        }
        return jumps;
    }
};

// Sixty frames of holding the button carry the walker 5/6 of its speed. The idle character is
// compared exactly, because even a tiny drift would mean it received the input.
TEST_F(CharacterPlay, TheIceCharacterHasTheControlsFirst) {
    const glm::vec3 fireStart = position("fire");
    const glm::vec3 iceStart = position("ice");
    hold("btnD");
    frames(60);
    lift("btnD");
    frames(1);
    EXPECT_EQ(position("fire").x, fireStart.x);
    EXPECT_NEAR(position("ice").x - iceStart.x, PlayerCharacter::kWalkSpeed * kWalkPerSecond, 0.1f);
    EXPECT_TRUE(object("ImaBlue").activeSelf());
    EXPECT_FALSE(object("ImaRed").activeSelf());
}

// A press has to last beyond its first frame to swap, and holding on must not swap back and forth.
// The indicator images follow the flag.
TEST_F(CharacterPlay, HoldingSwapTogglesOnceAndATapDoesNothing) {
    tap("btnSwap"); // down and up between two frames: never pressed
    frames(3);
    EXPECT_FALSE(InputManager::fire);
    hold("btnSwap");
    frames(1);
    EXPECT_FALSE(InputManager::fire) << "the first frame of a press must not swap";
    frames(40);
    EXPECT_TRUE(InputManager::fire) << "held: swapped exactly once";
    lift("btnSwap");
    frames(2);
    EXPECT_TRUE(object("ImaRed").activeSelf());
    EXPECT_FALSE(object("ImaBlue").activeSelf());
    hold("btnSwap");
    frames(5);
    lift("btnSwap");
    frames(2);
    EXPECT_FALSE(InputManager::fire);

    // The fire character walks now, facing the way it goes, and the ice character stays.
    InputManager::fire = true;
    // Both positions are read after the flag is set by hand and before the key goes down, so the
    // comparison covers this walk alone.
    const glm::vec3 iceStart = position("ice");
    const glm::vec3 fireStart = position("fire");
    key("Left", true);
    frames(20);
    key("Left", false);
    frames(1);
    EXPECT_LT(position("fire").x, fireStart.x - 0.5f);
    EXPECT_EQ(position("ice").x, iceStart.x);
    EXPECT_FALSE(fire().faceRight);
    // Facing left is shown by mirroring: the x scale turns negative together with faceRight
    // becoming false.
    EXPECT_LT(object("fire").transform().localScale().x, 0.0f);
}

// Snow works in opposite directions for the two characters, and its effect must end when they
// leave it. Right and Up are held together so that one run checks both the speed and the refused
// jump.
TEST_F(CharacterPlay, SnowSpeedsFireSlowsIceAndForbidsJumping) {
    const glm::vec3 snow = position("snow");
    struct Case {
        const char* who;
        bool fireFlag;
        float speed;
    } cases[] = {{"fire", true, 8.0f}, {"ice", false, 1.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        InputManager::fire = c.fireFlag;
        // Starting 1.5 left of the snow's position leaves room for the run: at speed 8, half a
        // second covers 8 * 0.5 * 5/6, about 3.33 units, and ends about 1.83 to the right of it.
        place(c.who, {snow.x - 1.5f, snow.y + 0.9f});
        frames(30);
        const PlayerCharacter& who = component<PlayerCharacter>(c.who);
        EXPECT_EQ(who.playerSpeed, c.speed);
        const float x0 = position(c.who).x;
        key("Right", true);
        key("Up", true);
        frames(30); // half a second: the fire character stays on the snow too
        key("Right", false);
        key("Up", false);
        frames(1);
        // The tolerance grows with the speed: 0.4 units for the fire character, 0.08 for the ice
        // character.
        EXPECT_NEAR(position(c.who).x - x0, c.speed * 0.5f * kWalkPerSecond, c.speed * 0.05f);
        EXPECT_LT(std::abs(body(c.who).velocity().y), 0.5f) << "jumped on snow";
        place(c.who, {snow.x - 6.0f, snow.y + 0.9f}); // off the snow again
        frames(30);
        EXPECT_EQ(who.playerSpeed, PlayerCharacter::kWalkSpeed);
    }
}

// The button needs a release between jumps, while a held key jumps again after landing. A jump
// lasts about 49 frames, so 200 frames leave time for several and a count of 1 shows the latch at
// work.
TEST_F(CharacterPlay, TheJumpButtonJumpsOnceUntilLetGoButTheUpKeyRepeats) {
    InputManager::fire = true;
    hold("btnW");
    EXPECT_EQ(countJumps(200, "fire"), 1);
    lift("btnW");
    frames(2);
    key("Up", true);
    EXPECT_GE(countJumps(200, "fire"), 2) << "the untouched button re-arms the latch every frame";
    key("Up", false);
    frames(60);
}

// Reading just the key's state at the start of a frame would miss these taps, as the key is up
// again by then. Each round runs 80 frames, longer than the flight, so the next tap finds the
// character on the ground.
TEST_F(CharacterPlay, EveryJumpKeyTapWithinOneFrameJumps) {
    InputManager::fire = true;
    int jumps = 0;
    for (int tap = 0; tap < 5; ++tap) {
        key("Up", true); // down and up before the next frame
        key("Up", false);
        jumps += countJumps(80, "fire"); // up, down and settled again
    }
    EXPECT_EQ(jumps, 5);
}

TEST_F(CharacterPlay, TheMarkerShowsOverTheCharacterInControlOnly) {
    // The child is looked up anew on each call. The renderer's enabled flag is what is read, not
    // whether the marker object is active.
    auto shown = [&](const char* who) {
        return object(who).transform().find("marker")->gameObject().getComponent<engine::SpriteRenderer>()->enabled();
    };
    EXPECT_FALSE(shown("fire"));
    EXPECT_TRUE(shown("ice"));
    const glm::vec3 marker = object("ice").transform().find("marker")->position();
    EXPECT_GT(marker.y, position("ice").y + 0.8f) << "over the head";
    key("Tab", true);
    frames(2);
    key("Tab", false);
    frames(1);
    EXPECT_TRUE(shown("fire")) << "the swap key passed the controls";
    EXPECT_FALSE(shown("ice"));
    // Water is deadly to the fire character, which has the controls at this point, so the marker
    // must go although the controls have not been swapped.
    place("fire", {position("water").x, position("water").y + 1.5f});
    frames(30);
    EXPECT_FALSE(FireController::canMove);
    EXPECT_FALSE(shown("fire")) << "no marker over a dead character";
}

// docs/characters-and-levels.md gives level designers these figures; the levels are laid out on them.
TEST_F(CharacterPlay, AWalkingJumpRisesAndCarriesAsTheLevelFiguresSay) {
    InputManager::fire = true;
    place("fire", {4.0f, 4.1f}); // level floor, a clear run to the water
    place("ice", {13.0f, 4.1f}); // out of the way, between the water and the fire
    frames(30);
    const glm::vec3 start = position("fire");
    key("Right", true);
    key("Up", true);
    // The key is let go before the next frame so that the character does not jump again on landing
    // and spoil the measured distance.
    key("Up", false);
    float rise = 0.0f;
    long air = 0;
    for (bool up = false; air < 120; ++air) {
        frames(1);
        const float y = position("fire").y - start.y;
        rise = std::max(rise, y);
        up = up || y > 0.05f;
        // Ground is still true in the frames before take-off, so without the up flag the loop
        // would end at once with no flight measured. The landing frame leaves through break and is
        // not counted: 49 counted frames give about 0.82 seconds. The limit of 120 ends the loop
        // if no landing comes.
        if (up && fire().ground) break;
    }
    key("Right", false);
    frames(1);
    EXPECT_NEAR(rise, 1.36f, 0.05f) << "clears a two-tile step, not a three-tile one";
    EXPECT_NEAR(static_cast<float>(air) / 60.0f, 0.82f, 0.04f) << "seconds in the air";
    EXPECT_NEAR(position("fire").x - start.x, 3.2f, 0.15f) << "units carried while walking";
}

// Values set on the object in the map must replace the defaults, and must also be what the
// character returns to after snow. The map is edited in memory, so the asset on disk stays as it
// is.
TEST_F(CharacterPlay, TheFeelIsLevelData) {
    // The playground again, with the fire character's feel set in the scene file.
    nlohmann::json map =
        nlohmann::json::parse(assets_test::readText(assets_test::assetDir() / "scenes/play/characters.tmj"));
    for (auto& layer : map["layers"]) {
        // Layers without an objects array, such as tile layers, have nothing to edit.
        if (!layer.contains("objects")) continue;
        for (auto& o : layer["objects"]) {
            if (o["name"] != "fire") continue;
            // This replaces the object's whole property list, so properties it had in the file are
            // gone unless repeated here.
            o["properties"] = {{{"name", "playerSpeed"}, {"type", "float"}, {"value", 6.0}},
                               {{"name", "snowSpeed"}, {"type", "float"}, {"value", 2.0}},
                               {{"name", "jumpSpeed"}, {"type", "float"}, {"value", 9.0}},
                               {{"name", "gravityScale"}, {"type", "float"}, {"value", 1.0}}};
        }
    }
    // Shared ownership matters: the scene loader below captures the pointer by value and may run
    // long after this point, so the files must live as long as the loader does. The tileset and
    // its image are added because loadMap is given this provider, not the asset folder.
    auto files = std::make_shared<engine::MemoryFiles>();
    files->add("scenes/play/feel.tmj", map.dump());
    files->add("tilesets/stone.tsj", assets_test::readText(assets_test::assetDir() / "tilesets/stone.tsj"));
    files->add("tilesets/stone.png", assets_test::readText(assets_test::assetDir() / "tilesets/stone.png"));
    engine.scenes().registerScene("play/feel",
                                  [files](engine::Scene& scene, const engine::SceneEntry&, std::string& error) {
                                      const engine::MapLoadResult result =
                                          engine::loadMap(scene, *files, "scenes/play/feel.tmj");
                                      error = result.message();
                                      return result.ok();
                                  });
    InputManager::fire = true;
    load("play/feel");
    frames(60);
    EXPECT_EQ(body("fire").gravityScale(), 1.0f);
    const float x0 = position("fire").x;
    key("Left", true);
    frames(30);
    key("Left", false);
    frames(1);
    // Half a second at speed 6 covers 6 * 5/6 * 0.5 = 2.5 units.
    EXPECT_NEAR(x0 - position("fire").x, 6.0f * kWalkPerSecond * 0.5f, 0.1f);
    key("Up", true);
    key("Up", false);
    // Gravity slows the body from the first moment, so the highest speed seen over ten frames
    // stands for the starting speed.
    float fastest = 0.0f;
    for (int i = 0; i < 10; ++i) {
        frames(1);
        fastest = std::max(fastest, body("fire").velocity().y);
    }
    EXPECT_NEAR(fastest, 9.0f, 0.3f) << "the jump starts at the level's jump speed";
    frames(120); // down again

    const glm::vec3 snow = position("snow");
    place("fire", {snow.x, snow.y + 0.9f});
    frames(30);
    EXPECT_EQ(fire().playerSpeed, 2.0f);
    place("fire", {snow.x - 6.0f, snow.y + 0.9f});
    frames(30);
    EXPECT_EQ(fire().playerSpeed, 6.0f) << "back to the level's walking speed, not the default";
}

// The scene is loaded again because SetUp has already run 60 frames, and the press has to fall in
// the level's very first one.
TEST_F(CharacterPlay, TheIceCharacterIgnoresAJumpButtonHeldFromTheStart) {
    auto entry = engine.scenes().findEntry("play/characters");
    ASSERT_TRUE(entry && engine.scenes().loadNow(*entry));
    hold("btnW"); // down in the level's first frame, and held on
    frames(1);
    // Confirms the setup: if the button were already Held or still None here, the count below
    // would not test a press from the start.
    ASSERT_EQ(component<touchButton>("btnW").CurrentState, ButtonState::PressedDown);
    EXPECT_EQ(countJumps(120, "ice"), 0) << "jumped on a press that began before the level";
    // A character in the air could not jump either, so standing on the ground is what makes the
    // zero count mean something.
    ASSERT_TRUE(ice().ground);
    lift("btnW");
    frames(2);
    hold("btnW");
    EXPECT_EQ(countJumps(60, "ice"), 1) << "let go and pressed again, it jumps";
}

// While standing on something, a character is a child of that object's transform. There are two
// ways to let go, the jump and the end of the contact, and each is tested apart from the other.
TEST_F(CharacterPlay, AJumpOrTheEndOfTheContactLeavesWhatTheCharacterRides) {
    InputManager::fire = true;
    ASSERT_NE(object("fire").transform().parent(), nullptr);
    // The jump itself lets go, in its own frame, before any contact has ended.
    key("Up", true);
    // Stops in the first frame whose upward speed shows the jump, so the parent is checked before
    // the flight has gone on.
    ASSERT_TRUE(framesUntil(10, [&] { return body("fire").velocity().y > 6.0f; }));
    EXPECT_EQ(object("fire").transform().parent(), nullptr);
    key("Up", false);
    frames(90);
    ASSERT_NE(object("fire").transform().parent(), nullptr) << "landed on the ground again";

    // Lifted off the ground without a jump: the end of the contact lets go.
    place("fire", {position("fire").x, position("fire").y + 4.0f});
    frames(5);
    EXPECT_GT(body("fire").velocity().y, -6.0f) << "still high in the air";
    EXPECT_EQ(object("fire").transform().parent(), nullptr);
}

TEST_F(CharacterPlay, HazardsKillTheRightCharacter) {
    struct Case {
        const char* who;
        const char* hazard;
        bool dies;
    } cases[] = {
        {"fire", "water", true}, {"fire", "firePool", false}, {"fire", "blackPool", true},
        {"ice", "water", false}, {"ice", "firePool", true},   {"ice", "blackPool", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " in " + c.hazard);
        // A death changes the collider, the body, the head and the static movement flags, so each
        // case needs a fresh scene to start with two living characters.
        load("play/characters");
        frames(30);
        const glm::vec3 pool = position(c.hazard);
        place(c.who, {pool.x, pool.y + 1.5f});
        frames(60);
        // The names are char pointers; comparing them directly would compare addresses, not text.
        const bool fireCase = std::string(c.who) == "fire";
        EXPECT_EQ(fireCase ? FireController::canMove : IceController::canMove, !c.dies);
        EXPECT_EQ(component<engine::Collider>(c.who).enabled(), !c.dies);
        EXPECT_EQ(body(c.who).isKinematic(), c.dies);
        EXPECT_EQ(component<PlayerCharacter>(c.who).head->activeSelf(), !c.dies);
        // The other character is untouched.
        EXPECT_TRUE(fireCase ? IceController::canMove : FireController::canMove);
    }
}

TEST_F(CharacterPlay, AFireDeathStopsTimeAndReviveBringsItBack) {
    InputManager::fire = true;
    frames(10);
    // Copied before the character is moved, since later contacts may set hs again. The point lies
    // one unit above the contact, and the feet are 0.6 below the centre, so it should be 0.4 above
    // the character's position.
    const glm::vec3 revivePoint = fire().hs; // set by standing on the ground
    EXPECT_NEAR(revivePoint.y, position("fire").y - 0.6f + 1.0f, 0.05f);

    place("fire", {position("water").x, position("water").y + 1.5f});
    // The condition may not exist until the death clip ends, so a missing value counts as not yet
    // lost.
    ASSERT_TRUE(framesUntil(240, [&] { return engine.state().condition("lose").value_or(false); }))
        << "the death clip never ended";
    EXPECT_EQ(engine.time().timeScale(), 0.0f);

    fire().hoisinh();
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    // No frame runs between the revive and this check, so the position can be compared exactly,
    // before physics moves the body.
    EXPECT_EQ(position("fire"), revivePoint);
    EXPECT_TRUE(FireController::canMove);
    EXPECT_TRUE(FireController::canJump);
    EXPECT_TRUE(component<engine::Collider>("fire").enabled());
    EXPECT_FALSE(body("fire").isKinematic());
    EXPECT_TRUE(fire().head->activeSelf());
    EXPECT_FALSE(object("popHS").activeSelf());
    frames(60);
    EXPECT_TRUE(FireController::canMove) << "revived into the hazard again";
}

// Unlike the fire character's death, this one does not stop time, so reviving has only the
// movement flags to show for it here.
TEST_F(CharacterPlay, AnIceDeathLeavesTimeRunningAndReviveGivesBackWalkingAndJumping) {
    place("ice", {position("firePool").x, position("firePool").y + 1.5f});
    ASSERT_TRUE(framesUntil(240, [&] { return engine.state().condition("lose").value_or(false); }));
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(IceController::canMove || IceController::canJump);
    ice().hoisinh();
    EXPECT_TRUE(IceController::canMove);
    EXPECT_TRUE(IceController::canJump);
}

TEST_F(CharacterPlay, AWallThatCouldGiveWayIsNotPushed) {
    // A heavy slab on the ground, not a box: walking into its side makes it the blocking object,
    // and the refused walk leaves it where it stands: at most the first step's impact nudges it.
    // Walked into, it would be shoved metres along.
    place("ice", {30.0f, 3.6f});
    frames(30);
    engine::GameObject& slab = engine.scenes().activeScene().createObject("slab");
    // The slab is 0.4 wide, so its near side starts 1.0 from the character's centre and leaves a
    // gap to walk across. It may drop a little, which is why its resting place is read after
    // another 30 frames.
    slab.transform().setPosition({position("ice").x + 1.2f, position("ice").y + 0.3f, 0.0f});
    auto& slabBody = slab.addComponent<engine::Rigidbody2D>();
    slabBody.setMass(5.0f);
    slabBody.setFixedRotation(true); // its side stays exactly upright: a wall
    slab.addComponent<engine::BoxCollider2D>().setSize({0.4f, 1.6f});
    frames(30);
    const float standing = slab.transform().position().x;
    key("Right", true);
    frames(120);
    key("Right", false);
    frames(1);
    ASSERT_TRUE(ice().ObjCan);
    EXPECT_EQ(ice().ObjCan.get(), &slab);
    EXPECT_NEAR(slab.transform().position().x, standing, 0.03f) << "the slab was pushed";
}

TEST_F(CharacterPlay, WallsStopWalkingAndLandingRidesTheGround) {
    const float wallX = 43.0f; // the tall wall's left face
    place("ice", {wallX - 2.5f, 4.1f});
    frames(20);
    EXPECT_TRUE(ice().ground);
    ASSERT_NE(object("ice").transform().parent(), nullptr);
    EXPECT_EQ(object("ice").transform().parent()->gameObject().name(), "ground");
    key("Right", true);
    frames(90);
    // The centre stops 0.42 short of the wall's face, at about x = 42.58.
    EXPECT_NEAR(position("ice").x, wallX - 0.42f, 0.02f);
    ASSERT_TRUE(ice().ObjCan);
    EXPECT_EQ(ice().ObjCan->name(), "wall");
    key("Right", false);
    frames(1);
    key("Left", true);
    frames(10);
    key("Left", false);
    frames(1);
    // Walking away must clear the blocking object; if it stayed set, later walks towards that side
    // would still be refused.
    EXPECT_FALSE(ice().ObjCan);
    EXPECT_LT(position("ice").x, wallX - 0.6f);
}

} // namespace
} // namespace game
