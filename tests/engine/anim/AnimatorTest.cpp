/*
 * Runs a headless engine on a controller file written to disk and checks what the animator does to
 * a small tree of objects. The fixture builds the tree, hangs on it a sink for sprites and colours
 * and a recorder for events, then loads the controller. Tests set parameters or call play, step
 * whole frames and read back poses, states, events and log lines. Expected values count a frame as
 * 1/60 second, and at least one frame passes between setting a parameter and checking the state it
 * leads to.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <fstream>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/anim/AnimationSink.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/TempFolder.h"

namespace engine {
namespace {

// Idle turns the arm; Run slides the object and steps once per loop; Die shrinks the head and ends
// in pDie; the head's sprite and colour are keyed in Idle.
constexpr const char* kCharacter = R"({
    "parameters": {"isRun": false, "isDie": false},
    "defaultState": "Idle",
    "clips": {
        "idle": {"loop": true, "length": 1, "tracks": [
            {"target": "body/arm", "property": "rotation", "keys": [[0, 0], [1, 90]]},
            {"target": "head", "property": "sprite", "keys": [[0, "h0.svg"], [0.5, "h1.svg"]]},
            {"target": "head", "property": "color", "keys": [[0, [1, 1, 1, 1]], [1, [0, 0, 1, 0]]]}
        ]},
        "run": {"loop": true, "length": 0.5,
                "tracks": [{"property": "position", "keys": [[0, [0, 0]], [0.5, [1, 2]]]}],
                "events": [{"time": 0.5, "name": "step"}]},
        "die": {"tracks": [{"target": "head", "property": "scale", "keys": [[0, [1, 1]], [1, [0, 0]]]}],
                "events": [{"time": 1, "name": "pDie"}]}
    },
    "states": {"Idle": {"clip": "idle"}, "Run": {"clip": "run"}, "Die": {"clip": "die"}},
    "transitions": [
        {"from": "Idle", "to": "Run", "when": {"isRun": true}},
        {"from": "Run", "to": "Idle", "when": {"isRun": false}},
        {"from": "*", "to": "Die", "when": {"isDie": true}}
    ]
})";

/// Records the clip events it is sent; takes only the names it is told to.
class EventRecorder : public Component {
public:
    // Names answered with true. A test empties the list so that "step" finds no taker.
    std::vector<std::string> takes{"pDie", "step"};
    std::vector<std::string> received;
    bool onAnimationEvent(const std::string& name) override {
        if (std::find(takes.begin(), takes.end(), name) == takes.end()) return false;
        received.push_back(name);
        return true;
    }
};

class RecordingSink : public Component, public AnimationSink {
public:
    std::vector<std::string> sprites;
    // Starts outside the keyed range of 0 to 1, so a colour that was never sent cannot pass for
    // one that was.
    glm::vec4 color{-1.0f};
    void animateSprite(const std::string& path) override {
        // Folds repeats of the last path, so the list shows changes rather than calls: h0, h0, h1
        // is kept as h0, h1.
        if (sprites.empty() || sprites.back() != path) sprites.push_back(path);
    }
    void animateColor(const glm::vec4& rgba) override { color = rgba; }
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // A folder of its own: test runs of other checkouts share this machine's temporary folder.
        dir_ = folder_.path();
        std::filesystem::create_directories(dir_ / "anim");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // setController asks for it.
        std::ofstream(dir_ / "anim" / "character.json") << kCharacter;
        EngineConfig config;
        config.headless = true;
        config.assetDir = dir_;
        engine_ = std::make_unique<Engine>(config);
        engine_->log().setEchoToStderr(false);

        Scene& scene = engine_->scenes().activeScene();
        root_ = &scene.createObject("character");
        // Names and parents must match the controller's targets: "body/arm" is looked up from the
        // object that holds the animator.
        GameObject& body = scene.createObject("body", &root_->transform());
        arm_ = &scene.createObject("arm", &body.transform());
        head_ = &scene.createObject("head", &root_->transform());
        sink_ = &head_->addComponent<RecordingSink>();
        recorder_ = &root_->addComponent<EventRecorder>();
        animator_ = &root_->addComponent<Animator>();
        animator_->setController("anim/character.json");
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->frame();
    }
    // The angle carries only the size of the turn, its direction is in the axis: -30 degrees reads
    // as 30 about (0, 0, -1), so a negative z flips the sign back.
    float armDegrees() const {
        return glm::degrees(glm::angle(arm_->transform().localRotation())) *
               (glm::axis(arm_->transform().localRotation()).z < 0 ? -1.0f : 1.0f);
    }
    // Counts lines that contain the text, not how often it occurs in them.
    long logCount(const std::string& needle) const {
        const auto lines = engine_->log().lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(needle) != std::string::npos; });
    }

    // Declared before the engine and so destroyed after it: the folder object outlives its user.
    testing_support::TempFolder folder_;
    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
    // These pointers own nothing. Their targets are made through the engine's scene, so use them
    // only while engine_ lives.
    GameObject* root_ = nullptr;
    GameObject* arm_ = nullptr;
    GameObject* head_ = nullptr;
    RecordingSink* sink_ = nullptr;
    EventRecorder* recorder_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, PosesNamedChildrenAndSinksAlongTheClip) {
    frames(30); // half a second of Idle
    // Halfway from 0 to 90 degrees. One frame turns the arm by 1.5, so a tolerance of 1 still
    // catches being a frame off.
    EXPECT_NEAR(armDegrees(), 45.0f, 1.0f);
    // Blue is 1 in both keys and must not move, while red is halfway from 1 to 0.
    EXPECT_NEAR(sink_->color.b, 1.0f, 1e-5f);
    EXPECT_NEAR(sink_->color.r, 0.5f, 0.02f);
    EXPECT_EQ(sink_->sprites, (std::vector<std::string>{"h0.svg", "h1.svg"}));
    EXPECT_EQ(root_->transform().localPosition(), glm::vec3(0.0f)); // Idle does not key the object itself
}

TEST_F(AnimatorTest, FreezesAtTimeScaleZeroAndKeepsThePoseWhileDisabled) {
    frames(15);
    const float posed = armDegrees();
    engine_->time().setTimeScale(0.0f);
    frames(30);
    EXPECT_FLOAT_EQ(armDegrees(), posed);
    animator_->unscaledTime = true; // an interface animation plays over the paused game
    frames(1);
    // One frame's turn, 90 / 60 degrees, although scaled time stands still.
    EXPECT_NEAR(armDegrees(), posed + 1.5f, 0.1f);
    animator_->unscaledTime = false;
    const float paused = armDegrees();
    engine_->time().setTimeScale(1.0f);

    animator_->setEnabled(false);
    frames(30);
    EXPECT_FLOAT_EQ(armDegrees(), paused);
    animator_->setEnabled(true);
    frames(1);
    // Neither a restart, which would read 1.5 in all, nor a jump over the 30 frames spent
    // disabled.
    EXPECT_NEAR(armDegrees(), paused + 1.5f, 0.1f); // goes on from where it stopped
}

TEST_F(AnimatorTest, BoolParametersDriveTransitions) {
    EXPECT_FALSE(animator_->getBool("isRun"));
    animator_->setBool("isRun", true);
    EXPECT_TRUE(animator_->getBool("isRun"));
    frames(1);
    EXPECT_EQ(animator_->currentState(), "Run");
    frames(14); // a quarter second of Run
    // Run moves x from 0 to 1 in half a second. The tolerance allows for the frame that entered
    // Run: 15 frames give 0.5, 14 give 0.467.
    EXPECT_NEAR(root_->transform().localPosition().x, 0.5f, 0.05f);
    animator_->setBool("isRun", false);
    frames(1);
    EXPECT_EQ(animator_->currentState(), "Idle");
    animator_->setBool("isDie", true);
    frames(1);
    EXPECT_EQ(animator_->currentState(), "Die");
}

TEST_F(AnimatorTest, EndEventOfADeathClipIsSentOnce) {
    animator_->setBool("isDie", true);
    frames(200); // over three seconds: the one-second clip has long ended
    // The event sits at the very end of a clip that does not loop, and holding the last pose must
    // not send it again.
    EXPECT_EQ(recorder_->received, std::vector<std::string>{"pDie"});
    EXPECT_NEAR(head_->transform().localScale().x, 0.0f, 1e-5f);
}

TEST_F(AnimatorTest, LoopingClipSendsItsEventEachLoop) {
    animator_->setBool("isRun", true);
    // A loop is 30 frames with the event at its end, so 61 frames pass it twice; the third would
    // be due at 90.
    frames(1 + 61); // enter Run, then a little over two loops
    EXPECT_EQ(recorder_->received, (std::vector<std::string>{"step", "step"}));
}

TEST_F(AnimatorTest, PlayRestartsTheStateFromItsStart) {
    animator_->setBool("isDie", true);
    frames(100);
    ASSERT_EQ(recorder_->received.size(), 1u);
    // Cleared before play, because the transition from any state would otherwise lead back to Die.
    animator_->setBool("isDie", false);
    animator_->play("Idle");
    frames(1);
    EXPECT_EQ(animator_->currentState(), "Idle");
    EXPECT_NEAR(armDegrees(), 1.5f, 0.1f);

    // play needs no parameter: isDie is false here, and Die stays since no transition leaves it.
    animator_->play("Die");
    frames(1);
    EXPECT_NEAR(head_->transform().localScale().x, 1.0f - 1.0f / 60.0f, 1e-4f);
    frames(70);
    // A restarted clip sends its event anew: 71 frames pass the end at 60.
    EXPECT_EQ(recorder_->received, (std::vector<std::string>{"pDie", "pDie"}));
}

TEST_F(AnimatorTest, EventHandlerMayRestartTheAnimator) {
    // pDie brings the character back at once, as a revive would.
    struct Reviver : Component {
        Animator* animator = nullptr;
        int calls = 0;
        bool onAnimationEvent(const std::string& name) override {
            if (name != "pDie") return false;
            ++calls;
            // Changes the animator from inside its own event call, so sending an event must
            // tolerate a new state being set meanwhile.
            animator->setBool("isDie", false);
            animator->play("Idle");
            return true;
        }
    };
    auto& reviver = root_->addComponent<Reviver>();
    reviver.animator = animator_;
    animator_->setBool("isDie", true);
    // Die takes 60 frames; the rest show that Idle lasts and pDie does not come again.
    frames(120);
    EXPECT_EQ(reviver.calls, 1);
    EXPECT_EQ(animator_->currentState(), "Idle");
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOncePerName) {
    for (int i = 0; i < 3; ++i) {
        animator_->setBool("isFly", true);
        EXPECT_FALSE(animator_->getBool("isFly"));
        animator_->play("Fly");
        // A second unknown state between the repeats of "Fly" shows that each name is remembered,
        // not just the last one.
        animator_->play("Swim");
    }
    EXPECT_EQ(logCount("'isFly'"), 1);
    // The quotes matter: without them the text would also match the line about 'isFly'.
    EXPECT_EQ(logCount("'Fly'"), 1);
    EXPECT_EQ(logCount("'Swim'"), 1);
    EXPECT_EQ(animator_->currentState(), "Idle");

    // An event no component takes, and a keyed child that is missing: also once each.
    recorder_->takes.clear();
    // The arm still exists, but its path no longer leads to it from the character.
    arm_->transform().setParent(nullptr);
    animator_->setBool("isRun", true);
    // Long enough to pass the step event three times, at 30, 60 and 90 frames.
    frames(100);
    EXPECT_EQ(logCount("'step'"), 1);
    animator_->setBool("isRun", false);
    frames(10);
    EXPECT_EQ(logCount("no child 'body/arm'"), 1);
}

TEST_F(AnimatorTest, BrokenControllerIsReportedAndDoesNothing) {
    std::ofstream(dir_ / "anim" / "broken.json")
        << R"({"states": {"A": {}}, "defaultState": "A", "transitions": [{"from": "A", "to": "B"}]})";
    auto& other = engine_->scenes().activeScene().createObject("door").addComponent<Animator>();
    other.setController("anim/broken.json");
    other.setBool("isOpen", true);
    // State A does exist in the file, yet one bad transition keeps the whole controller from being
    // used, so the state stays empty.
    other.play("A");
    engine_->frame();
    EXPECT_EQ(other.currentState(), "");
    EXPECT_EQ(logCount("anim/broken.json: transitions[0].to: no state named 'B'"), 1);

    auto& missing = engine_->scenes().activeScene().createObject("door2").addComponent<Animator>();
    missing.setController("anim/none.json");
    engine_->frame();
    EXPECT_EQ(logCount("anim/none.json: cannot read"), 1);
}

} // namespace
} // namespace engine
