#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

class Engine;
class FileProvider;

/// The files a scene file is made from, relative to the root of `files`: the file itself first,
/// then the tilesets and object templates it uses (and the tilesets those templates use), each
/// once. A file that cannot be read contributes only itself.
std::vector<std::string> sceneFileDependencies(const FileProvider& files, const std::string& path);

/// Live reload for level makers (`--watch`): reads the files of the open scene twice a second of
/// real time, and when one has changed on disk runs the scene checker on the scene.
/// A scene that passes is loaded again with the main camera where it was; one that does not
/// keeps the last good scene running and shows the checker's message on screen (and in the log)
/// until a later save passes. Lives among the survivors of scene loads.
class SceneWatcher : public Component {
public:
    float interval = 0.5f; ///< seconds of real time between looks

    /// What the last save that did not pass was refused for; empty when none is.
    const std::string& problem() const { return problem_; }

    void update() override;
    void onGui() override;
    void onSceneLoaded(int buildIndex, const std::string& name) override;

private:
    /// A file's contents in brief (nothing when it cannot be read): a save is seen even where
    /// the file system keeps coarse modification times.
    using Stamp = std::optional<std::size_t>;
    std::map<std::string, Stamp> stamps() const;
    std::string sceneFile(const std::string& scene) const;
    void follow(const std::string& file);
    void changed(const std::string& scene);

    std::string scene_;                ///< the scene being watched
    std::string file_;                 ///< its file; empty for a scene built in code
    std::vector<std::string> files_;   ///< it and what it uses
    std::map<std::string, Stamp> seen_;
    std::string problem_;
    std::optional<glm::vec3> camera_; ///< where to put the main camera once the reload is in
    float sinceLook_ = 0.0f;
};

/// Puts a watcher among the survivors of scene loads.
SceneWatcher& watchScenes(Engine& engine);

} // namespace engine
