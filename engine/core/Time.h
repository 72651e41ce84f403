#pragma once

namespace engine {

/// Frame and game time. All values in seconds. Written only by the engine's loop.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;        ///< physics step length, in game time
    static constexpr float kMaxDelta = 1.0f / 3.0f;   ///< cap on one frame's delta
    static constexpr float kHeadlessDelta = 1.0f / 60.0f;

    /// Scaled by the time scale and capped; inside a fixed step it reads the fixed step length.
    float deltaTime() const { return inFixedStep_ ? kFixedStep : delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    /// Exponentially smoothed scaled delta of recent rendered frames.
    float smoothDeltaTime() const { return smoothDelta_; }
    /// Game time: the sum of scaled deltas since the engine started.
    float time() const { return static_cast<float>(time_); }
    /// Real time since the engine started.
    float realtimeSinceStartup() const { return static_cast<float>(realTime_); }
    float fixedDeltaTime() const { return kFixedStep; }
    float timeScale() const { return timeScale_; }
    /// Negative or non-finite values are treated as 0.
    void setTimeScale(float scale);
    long frameCount() const { return frame_; }
    bool inFixedStep() const { return inFixedStep_; }

    // --- driven by the engine's loop ---
    void beginFrame(float realDelta);
    /// Number of fixed steps due this frame (0 while the time scale is 0).
    int takeFixedSteps();
    void setInFixedStep(bool in) { inFixedStep_ = in; }
    /// Fixed steps and the smoothed delta start afresh, as when the engine started, so that a
    /// recorded run played from here steps exactly as it did when it was recorded.
    void restartSteps() {
        accumulator_ = 0.0f;
        haveSmooth_ = false;
    }

private:
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    float smoothDelta_ = 0.0f;
    // Summed in double: a float sum of 1/60 s frames is off by seconds after an hour.
    double time_ = 0.0;
    double realTime_ = 0.0;
    float timeScale_ = 1.0f;
    float accumulator_ = 0.0f;
    long frame_ = 0;
    bool inFixedStep_ = false;
    bool haveSmooth_ = false;
};

} // namespace engine
