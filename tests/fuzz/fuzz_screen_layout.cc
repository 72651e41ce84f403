// libFuzzer target over interface layout files: read (templates expanded) and built into a scene
// that never goes live, as the game builds the level's interface. It must never crash, nor blow
// up in size through templates that use templates.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/scenes/JsonFile.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/ScreenLayout.h"
#include "game/GameSetup.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The game's components and actions, so that layouts can name them.
    engine::Engine& engine = engine::fuzzinput::sharedEngine([](engine::Engine& e) { game::install(e); });
    std::string error;
    const auto json = engine::parseJsonLimited(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!json) return 0;
    const auto layout = engine::readScreenLayout(*json, "ui/fuzz.json", error);
    if (!layout) return 0;
    engine::Scene scene(engine, -1, "fuzz");
    (void)engine::buildScreenLayout(scene, *layout, error);
    return 0;
}
