// libFuzzer target over the headless script reader: the bytes of a script file, through the
// guarded JSON reader, into a script. It must never crash, and what it accepts must be a script
// the runner can feed: events in frame order, each with a target.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/headless/Script.h"
#include "engine/scenes/JsonFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto json = engine::parseJsonLimited(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!json) return 0;
    const auto script = engine::parseScript(*json, error);
    if (!script) return 0;
    const auto& events = script->events;
    const bool ordered = std::is_sorted(events.begin(), events.end(),
                                        [](const auto& a, const auto& b) { return a.frame < b.frame; });
    const bool aimed = std::all_of(events.begin(), events.end(), [](const auto& e) { return !e.target.empty() && e.frame >= 0; });
    if (!ordered || !aimed || (script->frames && *script->frames < 0)) __builtin_trap();
    return 0;
}
