/*
 * Runs an action one frame late, skipping an empty one.
 */
#include "services/ads/HelperAd.h"

namespace game {

engine::Routine HelperAd::AsyncTask(engine::Component*, std::function<void()> action) {
    co_await engine::nextFrame();
    if (action) action();
}

} // namespace game
