/*
 * Tracks, per image, the last change of variant and, per image and variant, the current run of
 * requests, to tell a settled variant from an animated one. endFrame() moves the clock both are
 * measured on.
 */
#include "engine/render/VariantSettling.h"

namespace engine {

bool VariantSettling::makeNow(const std::string& image, std::uint64_t variant, bool made) {
    auto [it, fresh] = images_.try_emplace(image);
    Seen& seen = it->second;
    if (fresh) {
        seen.changed = frame_ - kQuietFrames - 1;
    } else if (seen.variant != variant) {
        seen.changed = frame_;
    }
    seen.variant = variant;
    seen.frame = frame_;
    if (made) return true;
    auto [r, newRun] = runs_.try_emplace({image, variant});
    Run& run = r->second;
    if (newRun || run.last < frame_ - 1) run.since = frame_;
    run.last = frame_;
    // A variant that replaces another at frame 100 and is asked for every frame is approved at
    // frame 110.
    const bool othersLately = frame_ - seen.changed <= kQuietFrames;
    return !othersLately || frame_ - run.since >= kSteadyFrames;
}

void VariantSettling::endFrame() {
    ++frame_;
    std::erase_if(runs_, [this](const auto& r) { return r.second.last < frame_ - 1; });
    std::erase_if(images_, [this](const auto& s) { return s.second.frame < frame_ - kQuietFrames; });
}

} // namespace engine
