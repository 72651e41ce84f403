#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"

namespace engine {

class Engine;
class FileProvider;

/// The game's scenes as assets/scenes/scenes.json lists them: a JSON array of
/// {"index": 2, "name": "lv01", "file": "scenes/lv01.tmj"}, files relative to the asset folder.
/// Entries with an index form the build list; entries without one (demo and test scenes) load
/// by name only and have build index -1.
struct SceneCatalog {
    std::vector<SceneEntry> list;
    std::vector<SceneEntry> extra;
};

inline constexpr const char* kSceneCatalogPath = "scenes/scenes.json";

/// Nothing (with a reason) for a broken file, a duplicate index or name, or an entry without a file.
std::optional<SceneCatalog> readSceneCatalog(const FileProvider& files, const std::string& path, std::string& error);

/// Makes scene files the engine's scenes: registers the map loader as the scene manager's file
/// builder, reads the catalogue from the asset folder and sets the build list; the other entries
/// load by name. A broken catalogue is logged and leaves the list empty.
void installSceneFiles(Engine& engine);

/// The name of every object in every scene file of the asset folder's catalogue, each built
/// without going live (nothing wakes). Scenes that do not load add nothing.
std::set<std::string> objectNamesInSceneFiles(Engine& engine);

} // namespace engine
