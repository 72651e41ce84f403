/*
 * Polls the contents of the open scene's files and reloads the scene once a change passes the
 * scene checker. Control starts in update(), which compares fresh stamps with seen_; follow()
 * rebuilds the file list and that baseline. changed() then either leaves a report in problem_ for
 * onGui() to draw, or stores the camera position and asks for the load, after which
 * onSceneLoaded() puts the camera back. The free functions find the files to watch by walking the
 * scene's JSON.
 */
#include "engine/scenes/SceneWatcher.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "engine/scenes/FileProvider.h"
#include "engine/scenes/SceneCatalog.h"
#include "engine/scenes/SceneChecker.h"

namespace engine {

namespace {
constexpr std::size_t kShownLines = 12;

// Unreadable and malformed files both come back as nothing: the parser is told not to throw and
// returns a discarded value instead.
std::optional<nlohmann::json> readJson(const FileProvider& files, const std::string& path) {
    std::string error;
    const auto text = files.read(path, error);
    if (!text) return std::nullopt;
    auto document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded()) return std::nullopt;
    return document;
}

// A reference is written relative to the file that holds it, so `from` must be that file and not
// the scene. The search of `out` keeps a tileset used by several owners from being listed twice.
void addReference(const std::string& from, const nlohmann::json& reference, std::vector<std::string>& out) {
    if (!reference.is_string()) return;
    std::string error;
    const auto path = resolveRelative(from, reference.get<std::string>(), error);
    if (path && std::find(out.begin(), out.end(), *path) == out.end()) out.push_back(*path);
}

void addTilesets(const std::string& from, const nlohmann::json& owner, std::vector<std::string>& out) {
    const auto sets = owner.find("tilesets");
    if (sets != owner.end() && sets->is_array()) {
        for (const auto& set : *sets) {
            if (set.is_object() && set.contains("source")) addReference(from, set["source"], out);
        }
    }
    const auto one = owner.find("tileset"); // a template's own tileset
    if (one != owner.end() && one->is_object() && one->contains("source")) addReference(from, (*one)["source"], out);
}

void addTemplates(const std::string& from, const nlohmann::json& layers, std::vector<std::string>& out) {
    if (!layers.is_array()) return;
    for (const auto& layer : layers) {
        if (!layer.is_object()) continue;
        if (const auto objects = layer.find("objects"); objects != layer.end() && objects->is_array()) {
            for (const auto& o : *objects) {
                if (o.is_object() && o.contains("template")) addReference(from, o["template"], out);
            }
        }
        // A group layer nests a `layers` array of its own, so objects at any depth of grouping are
        // reached by recursion.
        if (const auto group = layer.find("layers"); group != layer.end()) addTemplates(from, *group, out);
    }
}
} // namespace

std::vector<std::string> sceneFileDependencies(const FileProvider& files, const std::string& path) {
    std::vector<std::string> out{path};
    const auto map = readJson(files, path);
    // The scene file stays listed even when it cannot be parsed, so its stamp is still compared
    // and a later good save is noticed.
    if (!map || !map->is_object()) return out;
    addTilesets(path, *map, out);
    if (const auto layers = map->find("layers"); layers != map->end()) addTemplates(path, *layers, out);
    // Templates bring their own tilesets.
    for (std::size_t i = 1; i < out.size(); ++i) {
        if (!out[i].ends_with(".tj")) continue;
        if (const auto t = readJson(files, out[i]); t && t->is_object()) addTilesets(out[i], *t, out);
    }
    return out;
}

std::map<std::string, SceneWatcher::Stamp> SceneWatcher::stamps() const {
    const DiskFiles disk(engine().config().assetDir);
    std::map<std::string, Stamp> out;
    for (const std::string& f : files_) {
        std::string error;
        const auto text = disk.read(f, error);
        // A file that cannot be read gets an empty stamp, which differs from any hash, so both its
        // removal and its return count as changes.
        out[f] = text ? Stamp{std::hash<std::string>{}(*text)} : Stamp{};
    }
    return out;
}

// Scenes outside the build list are known to the scene manager by name only.
std::string SceneWatcher::sceneFile(const std::string& scene) const {
    std::string error;
    const auto catalog = readSceneCatalog(DiskFiles(engine().config().assetDir), kSceneCatalogPath, error);
    if (!catalog) return {};
    // `list` is searched before `extra`, so a name found in both resolves to the entry in `list`.
    for (const auto* list : {&catalog->list, &catalog->extra}) {
        for (const SceneEntry& e : *list) {
            if (e.name == scene) return e.file;
        }
    }
    return {};
}

void SceneWatcher::follow(const std::string& file) {
    file_ = file;
    if (file.empty()) {
        files_.clear();
        seen_.clear();
        return;
    }
    // The list must be rebuilt before the stamps are taken, since stamps() reads whatever files_
    // holds.
    files_ = sceneFileDependencies(DiskFiles(engine().config().assetDir), file);
    seen_ = stamps();
}

void SceneWatcher::update() {
    sinceLook_ += engine().time().unscaledDeltaTime();
    if (sinceLook_ < interval) return;
    // The timer restarts at zero and drops the remainder, so one long frame leads to a single look
    // and not to several in a row.
    sinceLook_ = 0.0f;
    const std::string scene = engine().scenes().activeName();
    // A new active scene only gets a baseline; comparing its files with the previous scene's
    // stamps would report a change that did not happen.
    if (scene != scene_) {
        scene_ = scene;
        problem_.clear();
        follow(sceneFile(scene));
        return;
    }
    if (file_.empty() || stamps() == seen_) return;
    // The baseline also moves before the check runs, so a save that fails is reported once and not
    // at each look until the files differ again.
    follow(file_); // a save may have added or dropped a tileset or template
    changed(scene);
}

void SceneWatcher::changed(const std::string& scene) {
    const SceneCheckReport report = checkScenes(engine(), DiskFiles(engine().config().assetDir), {file_});
    if (!report.problems.empty()) {
        problem_.clear();
        for (std::size_t i = 0; i < report.problems.size() && i < kShownLines; ++i) problem_ += report.problems[i] + "\n";
        // With 15 problems, 12 are listed and the last line reads "... and 3 more".
        if (report.problems.size() > kShownLines) {
            problem_ += "... and " + std::to_string(report.problems.size() - kShownLines) + " more\n";
        }
        engine().log().error(file_ + " changed but was not reloaded:\n" + problem_);
        return;
    }
    problem_.clear();
    if (Camera* camera = Camera::main(engine())) camera_ = camera->transform().position();
    engine().log().info(file_ + " changed: reloading " + scene);
    engine().scenes().loadScene(scene);
}

void SceneWatcher::onSceneLoaded(int /*buildIndex*/, const std::string& /*name*/) {
    // An empty camera_ means that no reload stored a position, so the scene's own camera stays.
    // The value is dropped after one use, or a later scene would inherit it.
    if (!camera_) return;
    if (Camera* camera = Camera::main(engine())) camera->transform().setPosition(*camera_);
    camera_.reset();
}

void SceneWatcher::onGui() {
    if (problem_.empty()) return;
    Gui& gui = engine().gui();
    const glm::ivec2 screen = engine().graphics().logicalSize();
    const float width = static_cast<float>(screen.x) - 40.0f;
    TextStyle style;
    style.color = {1.0f, 0.55f, 0.5f, 1.0f};
    const std::string text = file_ + " was not reloaded:\n" + problem_;
    // The 20 units of padding are split evenly between top and bottom. The cap keeps the 20-unit
    // margin at both ends: on a screen 720 high the window is at most 680.
    const float height = std::min(gui.textHeight(text, width - 20.0f, style) + 20.0f, static_cast<float>(screen.y) - 40.0f);
    gui.beginWindow(0x5ce7e, {20.0f, 20.0f, width, height});
    gui.label({10.0f, 10.0f, width - 20.0f, height - 20.0f}, text, style);
    gui.endWindow();
}

SceneWatcher& watchScenes(Engine& engine) {
    // The holder belongs to the persistent scene because the watcher must outlive the reload it
    // asks for: camera_ and seen_ are needed afterwards.
    GameObject& holder = engine.scenes().persistentScene().createObject("sceneWatcher");
    return holder.addComponent<SceneWatcher>();
}

} // namespace engine
