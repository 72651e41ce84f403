/*
 * Replays a recorded win in the live game by taking over the engine's input feeder. watch() puts a
 * player on the persistent scene and reloads the level; the load callback then enters begin(),
 * which takes over input, frame timing and the fire flag. From there feed() supplies one recorded
 * frame at a time and update() decides when to stop. finish() hands back what begin() took and
 * reloads the level. phase_ moves from Restarting through Playing to Done, and the engine
 * callbacks check it before acting.
 */
#include "level/SolutionPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/InputManager.h"

namespace game {

namespace {
// A negative build index means the scene can only be found by its name.
void restart(engine::Engine& engine, int index, const std::string& name) {
    if (index >= 0) {
        engine.scenes().loadScene(index);
    } else {
        engine.scenes().loadScene(name);
    }
    engine.time().setTimeScale(1.0f);
}
} // namespace

engine::Ref<SolutionPlayer> SolutionPlayer::current_;

void SolutionPlayer::watch(engine::Engine& engine, engine::Script script) {
    // A second request during a run is dropped; otherwise two players would each wrap the other's
    // feeder.
    if (watching()) return;
    engine::GameObject& holder = engine.scenes().persistentScene().createObject("solutionPlayer");
    auto& player = holder.addComponent<SolutionPlayer>();
    player.script_ = std::move(script);
    player.level_ = engine.scenes().activeName();
    player.levelIndex_ = engine.scenes().activeBuildIndex();
    current_ = engine::refTo(&player);
    engine.log().info("watching the solution of " + player.level_);
    restart(engine, player.levelIndex_, player.level_);
}

bool SolutionPlayer::watching() {
    const SolutionPlayer* p = current_.get();
    return p && p->phase_ != Phase::Done;
}

void SolutionPlayer::onSceneLoaded(int /*buildIndex*/, const std::string& name) {
    // Only a load during Restarting starts the run; the reload made by finish() arrives in phase
    // Done and is ignored.
    if (phase_ == Phase::Restarting && name == level_) begin();
}

// The recorded run started from a fresh game: the ice character in control, input and steps
// from nothing, 1/60 s a frame. Its frame 0 is the level's first frame.
void SolutionPlayer::begin() {
    engine::Engine& e = engine();
    phase_ = Phase::Playing;
    playerHadFire_ = InputManager::fire;
    InputManager::fire = false;
    e.input().setPlayerInputBlocked(true);
    e.setFixedFrameDelta(true);
    e.time().restartSteps();
    feeder_ = std::make_unique<engine::EventFeeder>(e, script_);
    // The earlier feeder is read before it is replaced: feed() still calls it first, and finish()
    // puts it back.
    previousFeeder_ = e.inputFeeder();
    e.setInputFeeder([this](engine::Input& input) { feed(input); });
}

void SolutionPlayer::feed(engine::Input& input) {
    if (previousFeeder_) previousFeeder_(input);
    if (input.playerPressed()) stopAsked_ = true;
    feeder_->feed(input, frame_++);
}

void SolutionPlayer::update() {
    if (phase_ != Phase::Playing) return;
    const InputManager* level = InputManager::IM.get();
    if (level && level->win) ++wonFrames_;
    // The frame count is compared after feeding: with 300 frames, the run ends once frame 299 is
    // fed and frame_ is 300.
    const bool over = wonFrames_ > kShowWinFrames || frame_ >= script_.frames.value_or(0);
    if (!feeder_->error().empty()) engine().log().error("the solution of " + level_ + " stopped: " + feeder_->error());
    if (stopAsked_ || over || !feeder_->error().empty()) finish();
}

void SolutionPlayer::onApplicationPause(bool paused) {
    // Nothing should play on unseen; the player gets the level back on return.
    if (paused && phase_ == Phase::Playing) finish();
}

// Everything back as the player had it, and the level from its start.
void SolutionPlayer::finish() {
    engine::Engine& e = engine();
    // Done comes before the reload and the destroy, so neither onSceneLoaded() nor onDestroy()
    // acts on this run again.
    phase_ = Phase::Done;
    e.setInputFeeder(previousFeeder_);
    e.input().setPlayerInputBlocked(false);
    e.setFixedFrameDelta(false);
    InputManager::fire = playerHadFire_;
    e.log().info(wonFrames_ > 0 ? "the solution of " + level_ + " is won; the level is the player's again"
                                : "the solution of " + level_ + " stopped; the level is the player's again");
    restart(e, levelIndex_, level_);
    scene().destroy(gameObject());
}

void SolutionPlayer::onDestroy() {
    // The installed feeder captures this object, so a player destroyed in mid-run must take it out
    // of the engine.
    if (phase_ == Phase::Playing) {
        engine().setInputFeeder(previousFeeder_);
        engine().input().setPlayerInputBlocked(false);
        engine().setFixedFrameDelta(false);
    }
}

} // namespace game
