// Freezing and melting: the growth frame by frame in a small hand-built world, and a frozen pool
// on the playground carrying the fire character.

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scenes/Prefabs.h"
#include "characters/FireController.h"
#include "characters/PlayerCharacter.h"
#include "level/InputManager.h"
#include "mechanisms/dongBang.h"
#include "mechanisms/tanBang.h"
#include "mechanisms/tialv3.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

/// Water (or snow) over a floor, the object that grows over it, and a one-leg beam from above.
class ChangeWorld : public ::testing::Test {
protected:
    ChangeWorld() { engine.log().setEchoToStderr(false); }

    engine::GameObject& at(const std::string& name, glm::vec2 p) {
        engine::GameObject& o = scene.createObject(name);
        o.transform().setPosition({p.x, p.y, 0.0f});
        return o;
    }
    /// The piece that changes (tagged `tag`) and the object that grows in its place.
    void piece(const char* tag, float startScale) {
        changing = &at("piece", {0, 0});
        changing->setTag(tag);
        auto& area = changing->addComponent<engine::BoxCollider2D>();
        area.setSize({4, 1});
        area.setTrigger(true);
        grown = &at("grown", {0, 0.25f});
        grown->transform().setLocalScale({startScale, 0.5f, 2.0f});
        grown->setActive(false);
        at("floor", {0, -1}).addComponent<engine::BoxCollider2D>().setSize({10, 1});
    }
    tialv3& beam(bool hot) {
        engine::GameObject& e = at("emitter", {0, 5});
        auto& b = e.addComponent<tialv3>();
        e.addComponent<engine::LineRenderer>().setPositionCount(2);
        b.pos2 = at("from", {0, 4.5f}).ref();
        b.pos1 = at("toward", {0, 3.5f}).ref();
        b.tiado = hot;
        return b;
    }

    engine::Engine engine{testing::headlessConfig()};
    engine::Scene& scene = engine.scenes().activeScene();
    engine::GameObject* changing = nullptr;
    engine::GameObject* grown = nullptr;
};

/// The twins side by side: the class under test, its flag and its halting entry.
struct Twin {
    const char* name;
    const char* tag;
    bool hotBeam;
    std::function<bool*(engine::GameObject&, engine::GameObject&, float)> attach; // returns the flag
    std::function<void(engine::GameObject&, bool)> entry;
};

const Twin kTwins[] = {
    {"dongBang freezes water", "watter", false,
     [](engine::GameObject& piece, engine::GameObject& grown, float max) {
         auto& c = piece.addComponent<dongBang>();
         c.snow = grown.ref();
         c.snowScaleMax = max;
         return &c.dongbang;
     },
     [](engine::GameObject& piece, bool b) { piece.getComponent<dongBang>()->Freeze(b); }},
    {"tanBang melts snow", "snow", true,
     [](engine::GameObject& piece, engine::GameObject& grown, float max) {
         auto& c = piece.addComponent<tanBang>();
         c.water = grown.ref();
         c.snowScaleMax = max;
         return &c.tanbang;
     },
     [](engine::GameObject& piece, bool b) { piece.getComponent<tanBang>()->tan(b); }},
};

TEST_F(ChangeWorld, AOneFrameBeamStartsAChangeThatGrowsEveryFrameToItsEnd) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        for (const auto& o : scene.objects()) scene.destroy(*o);
        engine.frame();
        piece(twin.tag, 0.1f);
        bool* flag = twin.attach(*changing, *grown, 1.0f);
        tialv3& b = beam(twin.hotBeam);
        engine.frame(); // the beam rests on the piece for this one frame
        ASSERT_TRUE(*flag);
        b.pos1->transform().setPosition({0, 6, 0}); // then it points away

        // 0.02 a frame whatever the frame's length: from 0.1 to 1.0 takes 45 frames (one more
        // where the float sum falls just short).
        int frames = 0;
        while (changing->activeSelf() && frames < 100) {
            engine.frame(frames % 2 ? 0.2f : 0.01f);
            ++frames;
            EXPECT_TRUE(grown->activeSelf());
        }
        EXPECT_GE(frames, 45);
        EXPECT_LE(frames, 46);
        EXPECT_EQ(grown->transform().localScale(), glm::vec3(1.0f, 0.5f, 2.0f)) << "exactly the maximum, x only";
        EXPECT_FALSE(*flag);
        EXPECT_TRUE(grown->activeSelf());
    }
}

TEST_F(ChangeWorld, FalseHaltsAChangeWhereItStandsAndTrueResumesIt) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        for (const auto& o : scene.objects()) scene.destroy(*o);
        engine.frame();
        piece(twin.tag, 0.0f);
        bool* flag = twin.attach(*changing, *grown, 1.0f);
        engine.frame(); // start
        twin.entry(*changing, true);
        for (int i = 0; i < 10; ++i) engine.frame();
        const float halfway = grown->transform().localScale().x;
        EXPECT_NEAR(halfway, 0.2f, 1e-4f);
        twin.entry(*changing, false);
        for (int i = 0; i < 10; ++i) engine.frame();
        EXPECT_EQ(grown->transform().localScale().x, halfway);
        EXPECT_TRUE(grown->activeSelf()) << "the grown object stays shown at its size";
        twin.entry(*changing, true);
        engine.frame();
        EXPECT_NEAR(grown->transform().localScale().x, 0.22f, 1e-4f);
        EXPECT_TRUE(*flag);
    }
}

TEST_F(ChangeWorld, AChangeThatReachesItsMaximumEndsInThatFrame) {
    struct Case {
        float start, max;
    } cases[] = {{1.5f, 1.0f}, {0.5f, 0.52f}}; // already past it; exactly at it after one step
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        for (const auto& o : scene.objects()) scene.destroy(*o);
        engine.frame();
        piece("watter", c.start);
        bool* flag = kTwins[0].attach(*changing, *grown, c.max);
        engine.frame();
        *flag = true;
        engine.frame();
        EXPECT_EQ(grown->transform().localScale().x, c.max);
        EXPECT_FALSE(changing->activeSelf());
    }
}

TEST_F(ChangeWorld, FrozenWaterLeavesTheBeamToWhatLiesBehindAndTheWrongBeamChangesNothing) {
    piece("watter", 0.9f);
    bool* flag = kTwins[0].attach(*changing, *grown, 1.0f);
    grown->addComponent<engine::BoxCollider2D>().setSize({4, 0.2f});
    tialv3& b = beam(true); // hot: water is left alone
    for (int i = 0; i < 5; ++i) engine.frame();
    EXPECT_FALSE(*flag);
    EXPECT_NEAR(b.legs.lr[1].y, 0.5f, 1e-4f) << "it ends on the water's top";

    b.tiado = false; // cold
    for (int i = 0; i < 8; ++i) engine.frame();
    EXPECT_FALSE(changing->activeSelf());
    // The ice (0.2 thick at 0.25, halved by its scale, now shown) is what the beam meets now.
    EXPECT_NEAR(b.legs.lr[1].y, 0.3f, 1e-4f);
}

using FreezingWaterParts = testing::Playground;

TEST_F(FreezingWaterParts, ThePoolsIceIsNeverFoundInPlaceOfTheIceCharacter) {
    // A level may place its pool before its characters: finding "ice" by name must still give
    // the character.
    engine::GameObject* built[2] = {};
    const char* pieces[][2] = {{"FreezingWater", "pool"}, {"IceCharacter", "ice"}};
    for (int i = 0; i < 2; ++i) {
        engine::PrefabContext context(engine.scenes().activeScene());
        context.name = pieces[i][1];
        context.size = {4.0f, 1.0f};
        const engine::Prefabs::Builder* build = engine::Prefabs::find(pieces[i][0]);
        ASSERT_NE(build, nullptr);
        built[i] = (*build)(context);
        ASSERT_NE(built[i], nullptr) << context.error;
    }
    EXPECT_EQ(engine.find("ice"), built[1]);
    const dongBang* freeze = built[0]->getComponentInChildren<dongBang>();
    ASSERT_NE(freeze, nullptr);
    ASSERT_NE(freeze->snow.get(), nullptr);
    EXPECT_EQ(freeze->snow->tag(), "freeze") << "the ice is still what the characters walk on as frozen water";
    EXPECT_EQ(freeze->snow->transform().parent(), &built[0]->transform());
}

class FrozenPool : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        InputManager::fire = true; // the fire character has the controls
        load("play/freeze");
    }
};

TEST_F(FrozenPool, TheColdBeamFreezesThePoolAndTheFireCharacterWalksAcross) {
    frames(60);
    auto part = [this](const char* piece, const char* name) {
        return object(piece).transform().find(name)->gameObject().activeInHierarchy();
    };
    EXPECT_FALSE(part("pool", "water")) << "frozen within the second";
    EXPECT_TRUE(part("pool", "iceSheet"));
    EXPECT_FALSE(part("snowBasin", "snow")) << "and the hot beam melted the snow";
    EXPECT_TRUE(part("snowBasin", "water"));

    hold("btnD");
    const bool crossed = framesUntil(400, [this] { return position("fire").x > 12.0f; });
    lift("btnD");
    EXPECT_TRUE(crossed) << position("fire").x << "," << position("fire").y;
    frames(30);
    EXPECT_TRUE(FireController::canMove) << "alive on the far side";
    EXPECT_GT(position("fire").y, 1.9f) << "on the ground, not sunk into the basin";

    // The beams look their sort: the freezing one cold blue, the melting one warm.
    for (const bool glow : {true, false}) {
        SCOPED_TRACE(glow ? "glow" : "core");
        auto look = [&](const char* beam) {
            const auto& line = component<engine::LineRenderer>(beam);
            return glow ? line.glowColor : line.startColor;
        };
        EXPECT_GT(look("coldBeam").b, look("coldBeam").r);
        EXPECT_GT(look("hotBeam").r, look("hotBeam").b);
    }
}

TEST_F(FrozenPool, ACharacterRidingAChangingPieceStaysInTheLevelWhenThePieceGoes) {
    // Off the beams' lines: on the snow, whose water is the fire character's end and the ice
    // character's wading pool; and wading in the water as it freezes, beside ice that stops short.
    struct Case {
        const char* who;
        glm::vec2 at;
        const char* basin;
        const char* piece;
        const char* ridden; // what it stands on: the piece itself (null) or one of its parts
        bool survives;
        float iceWidth = 1.0f; // of the basin: ice that leaves the wader's corner open keeps it on the bed
    } cases[] = {
        {"ice", {15.8f, 2.61f}, "snowBasin", "snow", nullptr, true},
        {"ice", {7.45f, 2.41f}, "pool", "water", "bed", true, 0.5f},
        {"fire", {18.2f, 2.61f}, "snowBasin", "snow", nullptr, false}, // last: its death stops the clock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " on " + c.piece);
        load("play/freeze");
        object("pool").transform().find("water")->gameObject().getComponent<dongBang>()->snowScaleMax = c.iceWidth;
        place(c.who, c.at);
        frames(10);
        engine::Transform* piece = object(c.basin).transform().find(c.piece);
        ASSERT_EQ(object(c.who).transform().parent(), c.ridden ? piece->find(c.ridden) : piece)
            << "riding it";
        frames(60);
        ASSERT_FALSE(piece->gameObject().activeSelf()) << "changed";
        EXPECT_TRUE(object(c.who).activeInHierarchy()) << "still in the level";
        frames(30);
        EXPECT_EQ(component<PlayerCharacter>(c.who).alive(), c.survives);
        if (std::string(c.piece) == "snow" && c.survives) {
            EXPECT_NEAR(position(c.who).y, 2.0f - 0.2f + 0.6f, 0.05f) << "wading on the bed of the new water";
        }
    }
}

} // namespace
} // namespace game
