#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::setTimeScale(float scale) {
    timeScale_ = (std::isfinite(scale) && scale > 0.0f) ? scale : 0.0f;
}

void Time::beginFrame(float realDelta) {
    if (!std::isfinite(realDelta) || realDelta < 0.0f) {
        realDelta = 0.0f;
    }
    ++frame_;
    unscaledDelta_ = std::min(realDelta, kMaxDelta);
    delta_ = unscaledDelta_ * timeScale_;
    realTime_ += realDelta;
    time_ += delta_;
    accumulator_ += delta_;
    if (!haveSmooth_) {
        smoothDelta_ = delta_;
        haveSmooth_ = true;
    } else {
        smoothDelta_ += (delta_ - smoothDelta_) * 0.2f;
    }
}

int Time::takeFixedSteps() {
    if (timeScale_ <= 0.0f) {
        return 0;
    }
    // A small tolerance keeps float drift from dropping a step that is due on the dot
    // (three 1/60 s frames hold exactly 2.5 steps of 0.02 s).
    constexpr float kEps = 1e-5f;
    int steps = 0;
    while (accumulator_ + kEps >= kFixedStep) {
        accumulator_ -= kFixedStep;
        ++steps;
    }
    return steps;
}

} // namespace engine
