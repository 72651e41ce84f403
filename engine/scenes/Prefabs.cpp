/*
 * Keeps one process-wide map from class name to builder.
 */
#include "engine/scenes/Prefabs.h"

#include <map>

namespace engine {

namespace {
// Built on first use, so static initialisers elsewhere can already register. std::less<> allows
// lookup by string_view.
std::map<std::string, Prefabs::Builder, std::less<>>& builders() {
    static std::map<std::string, Prefabs::Builder, std::less<>> all;
    return all;
}
} // namespace

void Prefabs::add(std::string className, Builder builder) { builders()[std::move(className)] = std::move(builder); }

// The pointer survives later additions, as std::map does not move its nodes.
const Prefabs::Builder* Prefabs::find(std::string_view className) {
    auto& all = builders();
    auto it = all.find(className);
    return it == all.end() ? nullptr : &it->second;
}

std::vector<std::string> Prefabs::names() {
    std::vector<std::string> out;
    for (const auto& [name, builder] : builders()) out.push_back(name);
    return out;
}

} // namespace engine
