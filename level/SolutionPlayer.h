#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/headless/EventFeeder.h"
#include "engine/headless/Script.h"

namespace engine {
class Engine;
class Input;
} // namespace engine

namespace game {

/// Plays a level's recorded win inside the running game, for the player to watch: the level
/// restarts, the solution's input is fed frame by frame at exactly 1/60 s a frame, as a headless
/// run plays it, with the player's own input off. When the win has shown for a moment, when the
/// recording runs out, or when the player presses anything (or the game goes to the background),
/// the level restarts for the player. Lives among the survivors of scene loads while it plays.
class SolutionPlayer : public engine::Component {
public:
    /// Frames the won level stays on screen before it restarts for the player.
    static constexpr long kShowWinFrames = 60;

    /// Starts watching `script` (a win of the active level, loadSolution): restarts the level.
    static void watch(engine::Engine& engine, engine::Script script);
    /// From the restart that starts a solution to the one that ends it. Nothing a watched run
    /// does is stored or counted as the player's.
    static bool watching();

    void update() override;
    void onSceneLoaded(int buildIndex, const std::string& name) override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

private:
    enum class Phase { Restarting, Playing, Done };

    void begin();
    void finish();
    void feed(engine::Input& input);

    engine::Script script_;
    std::unique_ptr<engine::EventFeeder> feeder_;
    std::string level_;
    int levelIndex_ = -1;
    std::function<void(engine::Input&)> previousFeeder_;
    Phase phase_ = Phase::Restarting;
    long frame_ = 0;
    long wonFrames_ = 0;
    bool stopAsked_ = false;
    bool playerHadFire_ = false;

    static engine::Ref<SolutionPlayer> current_;
};

} // namespace game
