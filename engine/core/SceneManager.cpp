/*
 * Queues scene changes and carries them out at frame boundaries. The load calls go through
 * request(), which fails an unknown scene at once or appends to pending_; the frame-start and
 * frame-end functions take one entry out and pass it to complete(), which runs loadNow() and then
 * sets the flags of the shared SceneLoad. loadNow() builds the new scene on the side and replaces
 * the active one only after the build has succeeded. Survivors are held in a second scene, which
 * loadNow() does not tear down.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(&engine),
      active_(std::make_unique<Scene>(engine, -1, "")),
      persistent_(std::make_unique<Scene>(engine, -1, "survivors")) {
    // Both scenes are live from the start, so dontDestroyOnLoad() on an object created before the
    // first load moves it at once instead of waiting for a build.
    active_->goLive();
    persistent_->goLive();
}

SceneManager::~SceneManager() {
    // The active scene's objects go first, then the survivors, each hearing onDestroy.
    active_.reset();
    persistent_.reset();
}

void SceneManager::setSceneList(std::vector<SceneEntry> list) { list_ = std::move(list); }

void SceneManager::registerScene(const std::string& name, Builder builder) {
    codeScenes_[name] = std::move(builder);
}

std::optional<SceneEntry> SceneManager::findEntry(int buildIndex) const {
    for (const SceneEntry& e : list_) {
        if (e.buildIndex == buildIndex) return e;
    }
    return std::nullopt;
}

std::optional<SceneEntry> SceneManager::findEntry(const std::string& name) const {
    for (const SceneEntry& e : list_) {
        if (e.name == name) return e;
    }
    // The list is searched first, so a code-built scene that is also listed keeps its listed build
    // index.
    if (codeScenes_.contains(name)) return SceneEntry{-1, name, ""};
    return std::nullopt;
}

int SceneManager::activeBuildIndex() const { return active_->buildIndex(); }
const std::string& SceneManager::activeName() const { return active_->name(); }

bool SceneManager::request(const std::optional<SceneEntry>& entry, const std::string& what, bool async,
                           std::shared_ptr<SceneLoad> load) {
    if (!entry) {
        engine_->log().error("cannot load scene " + what + ": no such scene");
        // The flags are set here because nothing is queued: complete() will not run for this load,
        // and code polling it would wait forever.
        load->done = true;
        load->failed = true;
        return false;
    }
    // The frame number holds an async load back: one requested in frame 10 is first eligible when
    // frameCount() reads 11.
    pending_.push_back({*entry, std::move(load), engine_->time().frameCount(), async});
    return true;
}

bool SceneManager::loadScene(int buildIndex) {
    return request(findEntry(buildIndex), std::to_string(buildIndex), false, std::make_shared<SceneLoad>());
}

bool SceneManager::loadScene(const std::string& name) {
    return request(findEntry(name), "'" + name + "'", false, std::make_shared<SceneLoad>());
}

std::shared_ptr<const SceneLoad> SceneManager::loadSceneAsync(int buildIndex) {
    auto load = std::make_shared<SceneLoad>();
    request(findEntry(buildIndex), std::to_string(buildIndex), true, load);
    return load;
}

std::shared_ptr<const SceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    request(findEntry(name), "'" + name + "'", true, load);
    return load;
}

void SceneManager::dontDestroyOnLoad(GameObject& object) {
    if (&object.scene() == persistent_.get()) return;
    if (!object.scene().live()) {
        // Kept as a weak pointer, so the note does not keep the object alive if the build fails.
        survivorsOfBuild_.push_back(object.shared());
        return;
    }
    object.scene().moveTo(object, *persistent_);
}

bool SceneManager::loadNow(const SceneEntry& entry) {
    auto scene = std::make_unique<Scene>(*engine_, entry.buildIndex, entry.name);
    std::string error;
    bool built = false;
    // A builder registered under this name takes precedence over the entry's file.
    if (auto code = codeScenes_.find(entry.name); code != codeScenes_.end()) {
        built = code->second(*scene, entry, error);
    } else if (!entry.file.empty() && fileBuilder_) {
        built = fileBuilder_(*scene, entry, error);
    } else {
        error = "no way to build it";
    }
    // Emptied before the result is checked, so that notes from a failed build do not leak into the
    // next load.
    std::vector<std::weak_ptr<GameObject>> survivors = std::exchange(survivorsOfBuild_, {});
    if (!built) {
        engine_->log().error("cannot load scene '" + entry.name + "': " + error);
        return false;
    }
    // The old scene goes first, so that class-wide state set by the new scene's objects
    // at creation is not undone by the old ones' teardown.
    active_->destroyAll();
    // The new scene becomes active before it goes live, so hooks that ask for activeScene() while
    // waking get the scene they belong to.
    active_ = std::move(scene);
    active_->goLive();
    for (const auto& weak : survivors) {
        // An object that was destroyed while the scene woke no longer locks, and one that has left
        // the active scene is skipped.
        if (auto survivor = weak.lock(); survivor && &survivor->scene() == active_.get()) dontDestroyOnLoad(*survivor);
    }
    engine_->log().info("scene loaded: " + entry.name + " (" + std::to_string(entry.buildIndex) + ")");
    for (Scene* s : {persistent_.get(), active_.get()}) {
        s->forEachEnabled([&](Component& c) { c.onSceneLoaded(entry.buildIndex, entry.name); });
    }
    return true;
}

// Takes the request by value: hooks run by the load may queue further loads and reallocate
// pending_, while loadNow() still reads the entry by reference.
void SceneManager::complete(Pending pending) {
    const bool ok = loadNow(pending.entry);
    pending.load->done = true;
    pending.load->failed = !ok;
}

void SceneManager::completePendingAtFrameStart() {
    const long frame = engine_->time().frameCount();
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // Takes the oldest eligible request. Two async loads requested in frame 10 therefore
        // complete at the start of frames 11 and 12.
        if (pending_[i].async && pending_[i].requestedFrame < frame) {
            Pending p = std::move(pending_[i]);
            pending_.erase(pending_.begin() + static_cast<long>(i));
            complete(std::move(p));
            return; // one scene change per frame
        }
    }
}

void SceneManager::completePendingAtFrameEnd() {
    // The last synchronous request of the frame wins, as a later load replaces an earlier one.
    auto last = std::find_if(pending_.rbegin(), pending_.rend(), [](const Pending& p) { return !p.async; });
    if (last == pending_.rend()) return;
    Pending p = std::move(*last);
    // With A (sync), B (async) and C (sync) queued, C is loaded, A is dropped and B stays.
    // Dropping A strands no one, since loadScene() does not hand out its SceneLoad.
    std::erase_if(pending_, [](const Pending& q) { return !q.async; });
    complete(std::move(p));
}

} // namespace engine
