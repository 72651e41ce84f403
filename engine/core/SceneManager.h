#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Scene;

/// One row of the game's scene list. Scenes outside the list have build index -1.
struct SceneEntry {
    int buildIndex = -1;
    std::string name;
    std::string file; ///< scene file relative to the asset folder; empty for scenes built in code
};

/// A background load: done once the new scene has replaced the old one (or the load failed).
struct SceneLoad {
    bool done = false;
    bool failed = false;
};

/// The scene list, the active scene and the scene that holds the survivors of scene loads.
/// A load never happens inside a frame's hooks: loadScene completes at the end of the current
/// frame, loadSceneAsync on a later frame. A scene that is unknown or fails to build is reported
/// in the log and the current scene goes on.
class SceneManager {
public:
    /// Fills `scene` with objects. Returns false, with a message in `error`, when it cannot.
    using Builder = std::function<bool(Scene& scene, const SceneEntry& entry, std::string& error)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void setSceneList(std::vector<SceneEntry> list);
    const std::vector<SceneEntry>& sceneList() const { return list_; }
    /// The builder used for every entry with a file (the scene-file loader).
    void setFileBuilder(Builder builder) { fileBuilder_ = std::move(builder); }
    /// A scene built in code, by name: added to the known scenes (build index -1 unless it is in
    /// the list, whose entry then uses this builder).
    void registerScene(const std::string& name, Builder builder);

    std::optional<SceneEntry> findEntry(int buildIndex) const;
    std::optional<SceneEntry> findEntry(const std::string& name) const;

    bool loadScene(int buildIndex);
    bool loadScene(const std::string& name);
    std::shared_ptr<const SceneLoad> loadSceneAsync(int buildIndex);
    std::shared_ptr<const SceneLoad> loadSceneAsync(const std::string& name);

    Scene& activeScene() { return *active_; }
    const Scene& activeScene() const { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    int activeBuildIndex() const;
    const std::string& activeName() const;

    /// Keeps an object (made top-level) and its children alive across scene loads. Called while
    /// a scene is being built, it takes effect once that scene has gone live, so the object wakes
    /// with the rest of its scene (and dies with it if the build fails).
    void dontDestroyOnLoad(GameObject& object);

    /// Builds and switches to a scene at once, outside any frame (start-up, tests).
    bool loadNow(const SceneEntry& entry);

    // --- driven by the engine ---
    void completePendingAtFrameStart();
    void completePendingAtFrameEnd();

private:
    struct Pending {
        SceneEntry entry;
        std::shared_ptr<SceneLoad> load;
        long requestedFrame;
        bool async;
    };
    bool request(const std::optional<SceneEntry>& entry, const std::string& what, bool async,
                 std::shared_ptr<SceneLoad> load);
    void complete(Pending pending);

    Engine* engine_;
    std::vector<SceneEntry> list_;
    std::map<std::string, Builder> codeScenes_;
    Builder fileBuilder_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Pending> pending_;
    std::vector<std::weak_ptr<GameObject>> survivorsOfBuild_;
};

} // namespace engine
