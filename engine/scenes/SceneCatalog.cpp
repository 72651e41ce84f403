/*
 * Reads the scene list and connects it to the engine. readSceneCatalog parses and validates the
 * list as a whole: the first bad entry rejects it. installSceneFiles gives the scene manager a
 * builder that runs the map loader, then hands over the indexed scenes as the build list and
 * registers the others by name. objectNamesInSceneFiles uses the same list to load each scene into
 * a temporary one and gather names.
 */
#include "engine/scenes/SceneCatalog.h"

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scenes/FileProvider.h"
#include "engine/scenes/JsonFile.h"
#include "engine/scenes/MapLoader.h"

namespace engine {

std::optional<SceneCatalog> readSceneCatalog(const FileProvider& files, const std::string& path, std::string& error) {
    auto json = readJsonFile(files, path, error);
    if (!json) return std::nullopt;
    if (!json->is_array()) {
        error = path + ": must be an array of scenes";
        return std::nullopt;
    }
    SceneCatalog catalog;
    std::set<int> indices;
    std::set<std::string> names;
    for (const auto& item : *json) {
        SceneEntry entry;
        std::string why;
        // The index is optional, but once present it must be valid. Without it, buildIndex keeps
        // the default of SceneEntry.
        const bool indexed = item.is_object() && item.contains("index");
        if (!readString(item, "name", entry.name, true, why) || !readString(item, "file", entry.file, true, why) ||
            (indexed && !readInt(item, "index", entry.buildIndex, 0, 9999, true, why))) {
            // The name is still empty if reading it was what failed, so "?" stands in for it.
            error = path + ": scene " + (entry.name.empty() ? std::string("?") : "'" + entry.name + "'") + ": " + why;
            return std::nullopt;
        }
        if (entry.name.empty() || entry.file.empty()) {
            error = path + ": every scene needs a name and a file";
            return std::nullopt;
        }
        // Names must be unique across both lists, as scenes in either are loaded by name.
        if (!names.insert(entry.name).second) {
            error = path + ": scene name '" + entry.name + "' is listed twice";
            return std::nullopt;
        }
        if (indexed && !indices.insert(entry.buildIndex).second) {
            error = path + ": build index " + std::to_string(entry.buildIndex) + " is listed twice";
            return std::nullopt;
        }
        (indexed ? catalog.list : catalog.extra).push_back(std::move(entry));
    }
    return catalog;
}

void installSceneFiles(Engine& engine) {
    // Holds the engine by reference and is copied into the callbacks below, so the engine must
    // outlive them. The asset folder is looked up again at each load.
    auto build = [&engine](Scene& scene, const std::string& file, std::string& error) {
        const DiskFiles files(engine.config().assetDir);
        const MapLoadResult result = loadMap(scene, files, file);
        if (!result.ok()) error = result.message();
        // Loaded all the same, but not as meant: said, not silent.
        for (const std::string& warning : result.warnings) engine.log().error(warning);
        return result.ok();
    };
    // Set before the catalogue is read, so the builder is in place even when the list turns out to
    // be broken.
    engine.scenes().setFileBuilder(
        [build](Scene& scene, const SceneEntry& entry, std::string& error) { return build(scene, entry.file, error); });

    std::string error;
    auto catalog = readSceneCatalog(DiskFiles(engine.config().assetDir), kSceneCatalogPath, error);
    if (!catalog) {
        engine.log().error("scene list: " + error);
        return;
    }
    engine.scenes().setSceneList(catalog->list);
    for (const SceneEntry& entry : catalog->extra) {
        // The file name is copied into the callback because `catalog` is gone once this function
        // returns.
        engine.scenes().registerScene(entry.name, [build, file = entry.file](Scene& scene, const SceneEntry&, std::string& e) {
            return build(scene, file, e);
        });
    }
}

std::set<std::string> objectNamesInSceneFiles(Engine& engine) {
    std::set<std::string> names;
    const DiskFiles files(engine.config().assetDir);
    std::string error;
    const auto catalog = readSceneCatalog(files, kSceneCatalogPath, error);
    if (!catalog) return names;
    for (const auto* list : {&catalog->list, &catalog->extra}) {
        for (const SceneEntry& entry : *list) {
            // Lives for one pass of the loop, so only one scene is held at a time. Index -1 marks
            // it as outside the build list.
            Scene scene(engine, -1, entry.name);
            if (!loadMap(scene, files, entry.file).ok()) continue;
            for (const auto& object : scene.objects()) names.insert(object->name());
        }
    }
    return names;
}

} // namespace engine
