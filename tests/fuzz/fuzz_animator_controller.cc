// libFuzzer target over animator controllers: a controller file, then (after a line "----") a
// drive of bytes that set parameters, restart states and advance time. Parsing must never crash,
// and a controller it accepts must play anything the drive does: finite poses, events of the
// clip being played, no time that runs backwards.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorPlayback.h"
#include "engine/scenes/JsonFile.h"

namespace {

constexpr std::string_view kSeparator = "\n----\n";

bool finite(const glm::vec4& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w); }

void drive(const std::shared_ptr<const engine::AnimatorController>& controller, std::string_view steps) {
    engine::AnimatorPlayback playback(controller);
    const auto& c = *controller;
    std::vector<const engine::ClipEvent*> due;
    for (const unsigned char byte : steps) {
        const int kind = byte & 3;
        const int value = byte >> 2;
        if (kind == 0 && !c.parameters.empty()) {
            const int p = value % static_cast<int>(c.parameters.size());
            playback.setValue(p, !playback.value(p));
        } else if (kind == 1 && !c.states.empty()) {
            playback.play(value % static_cast<int>(c.states.size()));
        } else {
            const double before = playback.stateTime();
            const auto entries = playback.entries();
            due.clear();
            playback.advance(value / 30.0, due); // up to about two seconds a step
            if (playback.entries() == entries && playback.stateTime() < before) __builtin_trap();
            const engine::AnimationClip* clip = playback.clip();
            for (const engine::ClipEvent* e : due) {
                if (!e || !clip || e < clip->events.data() || e >= clip->events.data() + clip->events.size()) {
                    // An event from another clip is allowed only when a transition was taken.
                    if (playback.entries() == entries) __builtin_trap();
                }
            }
            if (clip) {
                for (const auto& track : clip->tracks) {
                    if (!track.keys.empty() && !finite(engine::sampleValue(track.keys, playback.clipTime()))) __builtin_trap();
                    if (!track.sprites.empty()) (void)engine::sampleSprite(track.sprites, playback.clipTime());
                }
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto cut = input.find(kSeparator);
    const std::string_view file = input.substr(0, cut);
    const std::string_view steps = cut == std::string_view::npos ? std::string_view() : input.substr(cut + kSeparator.size());
    std::string error;
    const auto json = engine::parseJsonLimited(file, error);
    if (!json) return 0;
    const auto controller = engine::parseAnimatorController(*json, error);
    if (controller) drive(controller, steps.substr(0, 4096));
    return 0;
}
