#include "engine/scenes/SceneChecker.h"

#include <filesystem>
#include <map>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/FileProvider.h"
#include "engine/scenes/MapLoader.h"
#include "engine/scenes/SceneCatalog.h"

namespace engine {

namespace {

std::map<std::string, SceneCheck>& checks() {
    static std::map<std::string, SceneCheck> all;
    return all;
}

void checkRequiredFields(const Scene& scene, const MapLoadResult& loaded, std::vector<std::string>& problems) {
    std::map<const GameObject*, int> ids;
    for (const auto& [id, object] : loaded.objects) ids[object] = id;
    for (const auto& object : scene.objects()) {
        for (const auto& c : object->components()) {
            const ComponentType* type = ComponentTypes::of(*c);
            if (!type) continue;
            for (const FieldInfo& f : type->fields) {
                if (!f.required || !f.isSet || f.isSet(*c)) continue;
                auto id = ids.find(object.get());
                problems.push_back((id == ids.end() ? std::string("object") : "object " + std::to_string(id->second)) + " '" +
                                   object->name() + "': field '" + type->name + "." + f.name + "' must be set");
            }
        }
    }
}

} // namespace

void SceneChecks::add(std::string name, SceneCheck check) { checks()[std::move(name)] = std::move(check); }

void SceneChecks::remove(const std::string& name) { checks().erase(name); }

void SceneChecks::forEach(const std::function<void(const std::string&, const SceneCheck&)>& visit) {
    for (const auto& [name, check] : checks()) visit(name, check);
}

SceneCheckReport checkScenes(Engine& engine, const FileProvider& files, const std::vector<std::string>& paths) {
    SceneCheckReport report;
    for (const std::string& path : paths) {
        ++report.scenes;
        Scene scene(engine, -1, path);
        const MapLoadResult loaded = loadMap(scene, files, path);
        if (!loaded.ok()) {
            report.problems.insert(report.problems.end(), loaded.errors.begin(), loaded.errors.end());
            continue;
        }
        std::vector<std::string> found;
        checkRequiredFields(scene, loaded, found);
        for (std::string& p : found) report.problems.push_back(path + ": " + p);
        SceneChecks::forEach([&](const std::string& name, const SceneCheck& check) {
            std::vector<std::string> own;
            check(scene, own);
            for (std::string& p : own) report.problems.push_back(path + ": " + name + ": " + p);
        });
    }
    return report;
}

int runSceneCheck(Engine& engine, const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    SceneCheckReport report;
    if (files.empty()) {
        const DiskFiles assets(engine.config().assetDir);
        std::string error;
        auto catalog = readSceneCatalog(assets, kSceneCatalogPath, error);
        if (!catalog) {
            err << error << '\n';
            return 1;
        }
        std::vector<std::string> paths;
        for (const auto* list : {&catalog->list, &catalog->extra}) {
            for (const SceneEntry& e : *list) paths.push_back(e.file);
        }
        report = checkScenes(engine, assets, paths);
    } else {
        std::error_code ec;
        const std::filesystem::path assets = std::filesystem::weakly_canonical(engine.config().assetDir, ec);
        for (const std::string& file : files) {
            // A file in the asset folder is read as the game reads it; any other from the file
            // system's root, so that its relative paths still work.
            const std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(file, ec), ec);
            const std::filesystem::path inAssets = full.lexically_relative(assets);
            const bool inside = !assets.empty() && !inAssets.empty() && *inAssets.begin() != "..";
            const SceneCheckReport one =
                inside ? checkScenes(engine, DiskFiles(assets), {inAssets.generic_string()})
                       : checkScenes(engine, DiskFiles(full.root_path()), {full.relative_path().generic_string()});
            report.scenes += one.scenes;
            // Paths read from the root are absolute once the root is put back in front.
            for (const std::string& problem : one.problems) {
                report.problems.push_back(inside ? problem : full.root_path().generic_string() + problem);
            }
        }
    }
    for (const std::string& p : report.problems) err << p << '\n';
    if (!report.problems.empty()) {
        out << "checked " << report.scenes << " scene(s): " << report.problems.size() << " problem(s)\n";
        return 1;
    }
    out << "checked " << report.scenes << " scene(s): no problems\n";
    return 0;
}

} // namespace engine
