/*
 * Checks scene files by loading them as the game does and collecting everything that is wrong. For
 * each path, checkScenes takes the loader's errors and warnings, then tests tileset images,
 * required fields and the checks registered through SceneChecks. runSceneCheck is the command-line
 * side: it picks the files, either the whole catalogue or those named, prints the problems and
 * returns an exit code.
 */
#include "engine/scenes/SceneChecker.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <vector>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ImageSources.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/FileProvider.h"
#include "engine/scenes/MapLoader.h"
#include "engine/scenes/SceneCatalog.h"

namespace engine {

namespace {

// One registry for the whole process, created on first use and ordered by name, so the checks run
// in the same order each time.
std::map<std::string, SceneCheck>& checks() {
    static std::map<std::string, SceneCheck> all;
    return all;
}

void checkRequiredFields(const Scene& scene, const MapLoadResult& loaded, std::vector<std::string>& problems) {
    std::map<const GameObject*, int> ids;
    // The loader maps ids to objects; this is the reverse. An object without an entry, such as a
    // part made by a prefab, is reported without an id.
    for (const auto& [id, object] : loaded.objects) ids[object] = id;
    for (const auto& object : scene.objects()) {
        for (const auto& c : object->components()) {
            const ComponentType* type = ComponentTypes::of(*c);
            if (!type) continue;
            for (const FieldInfo& f : type->fields) {
                // A field is judged only if it is required and carries an isSet test.
                if (!f.required || !f.isSet || f.isSet(*c)) continue;
                auto id = ids.find(object.get());
                problems.push_back((id == ids.end() ? std::string("object") : "object " + std::to_string(id->second)) + " '" +
                                   object->name() + "': field '" + type->name + "." + f.name + "' must be set");
            }
        }
    }
}

/// Whether each image reads and decodes as the game would draw it, asked once per image.
class ImageCheck {
public:
    explicit ImageCheck(const FileProvider& files) : files_(files) {}

    /// Empty when the image is good, else why not.
    const std::string& problem(const std::string& path) {
        // A fresh entry starts as an empty string, which already means a good image; only a
        // failure writes to it. The returned reference stays valid as more images are added,
        // because std::map does not move its entries.
        auto [it, fresh] = verdicts_.try_emplace(path);
        if (!fresh) return it->second;
        std::string error;
        const auto bytes = files_.read(path, error);
        if (!bytes) {
            it->second = error;
            return it->second;
        }
        const std::vector<unsigned char> data(bytes->begin(), bytes->end());
        SDL_Surface* surface = ImageSources::decode(data, 0, 0, error);
        if (!surface) {
            it->second = path + " is not an image that can be drawn (" + error + ")";
        } else {
            // Only the success of decoding matters, so the surface is released at once.
            SDL_FreeSurface(surface);
        }
        return it->second;
    }

private:
    // Not owned: the provider must outlive this object.
    const FileProvider& files_;
    std::map<std::string, std::string> verdicts_;
};

} // namespace

// Adding a name again replaces its check.
void SceneChecks::add(std::string name, SceneCheck check) { checks()[std::move(name)] = std::move(check); }

void SceneChecks::remove(const std::string& name) { checks().erase(name); }

// `visit` must not remove the check it is being given, as that would invalidate the loop's
// iterator.
void SceneChecks::forEach(const std::function<void(const std::string&, const SceneCheck&)>& visit) {
    for (const auto& [name, check] : checks()) visit(name, check);
}

SceneCheckReport checkScenes(Engine& engine, const FileProvider& files, const std::vector<std::string>& paths) {
    SceneCheckReport report;
    // Shared by all paths, so an image used by several scenes is decoded once, yet a bad one is
    // reported for each scene that uses it.
    ImageCheck images(files);
    for (const std::string& path : paths) {
        ++report.scenes;
        Scene scene(engine, -1, path);
        const MapLoadResult loaded = loadMap(scene, files, path);
        if (!loaded.ok()) {
            report.problems.insert(report.problems.end(), loaded.errors.begin(), loaded.errors.end());
            // The remaining checks need a loaded scene; after a failed load they would only add
            // follow-on problems.
            continue;
        }
        // Warnings do not stop the game from loading a scene, but here they count as problems and
        // fail the run.
        report.problems.insert(report.problems.end(), loaded.warnings.begin(), loaded.warnings.end());
        for (const std::string& image : loaded.images) {
            if (const std::string& problem = images.problem(image); !problem.empty()) {
                report.problems.push_back(path + ": tileset image: " + problem);
            }
        }
        std::vector<std::string> found;
        checkRequiredFields(scene, loaded, found);
        for (std::string& p : found) report.problems.push_back(path + ": " + p);
        SceneChecks::forEach([&](const std::string& name, const SceneCheck& check) {
            // Each check gets an empty list of its own, so that its name can be put in front of
            // just its findings.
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
        // Both paths are made canonical because lexically_relative compares text only and would be
        // misled by links or "..".
        const std::filesystem::path assets = std::filesystem::weakly_canonical(engine.config().assetDir, ec);
        for (const std::string& file : files) {
            // A file in the asset folder is read as the game reads it; any other with its own
            // folder in the asset folder's place, so that no path in it leads anywhere else.
            const std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(file, ec), ec);
            const std::filesystem::path inAssets = full.lexically_relative(assets);
            // With assets in /g/assets, /g/assets/scenes/a.tmj becomes scenes/a.tmj and is inside.
            // /g/other/b.tmj becomes ../other/b.tmj, which starts with "..", so its root is
            // /g/other and its path b.tmj. An empty result means the two paths have no relation,
            // as on different drives.
            const bool inside = !assets.empty() && !inAssets.empty() && *inAssets.begin() != "..";
            const std::filesystem::path root = inside ? assets : full.parent_path();
            // The temporary DiskFiles lives until the end of this statement, which covers the
            // whole check.
            const SceneCheckReport one =
                checkScenes(engine, DiskFiles(root), {inside ? inAssets.generic_string() : full.filename().string()});
            report.scenes += one.scenes;
            // Paths read from the map's folder are whole once the folder is put back in front.
            for (const std::string& problem : one.problems) {
                report.problems.push_back(inside ? problem : (root / problem).generic_string());
            }
        }
    }
    // Problems go to `err` and the summary to `out`, so the two can be redirected apart.
    for (const std::string& p : report.problems) err << p << '\n';
    if (!report.problems.empty()) {
        out << "checked " << report.scenes << " scene(s): " << report.problems.size() << " problem(s)\n";
        return 1;
    }
    out << "checked " << report.scenes << " scene(s): no problems\n";
    return 0;
}

} // namespace engine
