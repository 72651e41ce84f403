#pragma once

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/scenes/FileProvider.h"

namespace engine::fuzzinput {

/// The one headless engine of a fuzzer's whole run (its target is called millions of times),
/// made quiet on first use and then handed to `setup`.
template <class Setup>
Engine& sharedEngine(Setup setup) {
    static Engine* engine = [&] {
        EngineConfig config;
        config.headless = true;
        auto* made = new Engine(config); // lives as long as the process
        made->log().setEchoToStderr(false);
        setup(*made);
        return made;
    }();
    return *engine;
}

// One input holds up to three files, split at kSeparator: the map, a tileset and a template.
// The map may name them as "t.tsj" and "o.tj".
inline constexpr const char* kMapPath = "scenes/m.tmj";
inline constexpr const char* kTilesetPath = "scenes/t.tsj";
inline constexpr const char* kTemplatePath = "scenes/o.tj";
inline constexpr std::string_view kSeparator = "\n----\n";

inline MemoryFiles split(std::string_view input) {
    MemoryFiles files;
    const char* paths[] = {kMapPath, kTilesetPath, kTemplatePath};
    for (int i = 0; i < 3; ++i) {
        const auto cut = i < 2 ? input.find(kSeparator) : std::string_view::npos;
        files.add(paths[i], std::string(input.substr(0, cut)));
        if (cut == std::string_view::npos) break;
        input.remove_prefix(cut + kSeparator.size());
    }
    return files;
}

} // namespace engine::fuzzinput
