#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scenes/SceneProperties.h"

namespace engine {

class Engine;
class GameObject;
class Component;
class Transform;

/// The objects of one loaded scene. A scene is first built (objects and components created, no
/// hook called), then goes live: every object is woken in creation order. Objects created in a
/// live scene are woken at once.
class Scene {
public:
    Scene(Engine& engine, int buildIndex, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Engine& engine() const { return *engine_; }
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool live() const { return live_; }
    /// Scene-wide values set by the scene file (empty for scenes built in code).
    SceneProperties& properties() { return properties_; }
    const SceneProperties& properties() const { return properties_; }

    GameObject& createObject(std::string name, Transform* parent = nullptr);
    /// Marks the object and its children for destruction at the end of the frame.
    void destroy(GameObject& object);

    /// First active object with this exact tag, in creation order.
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    /// First object (active or not) with this name.
    GameObject* find(std::string_view name) const;

    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }

    // --- driven by the engine ---
    /// Wakes every object (awake, then onEnable) in creation order.
    void goLive();
    /// Calls one frame hook on every started, enabled component of every active object, in creation
    /// order, skipping components whose class does not override it. Components added while it
    /// runs are called from the next pass on; an object destroyed meanwhile is skipped.
    void callHook(FrameHook hook);
    /// Calls `hook` on every enabled component of every active object, started or not (notices
    /// such as the application pause). Objects and components added while it runs are not visited.
    void forEachEnabled(const std::function<void(Component&)>& hook);
    /// Calls start on components that are due.
    void runStarts();
    /// Tears down objects marked for destruction.
    void flushDestroyed();
    /// Tears down every object (scene unload).
    void destroyAll();
    /// Moves a top-level object and its children into `target` (survivors of scene loads).
    void moveTo(GameObject& root, Scene& target);

private:
    friend class GameObject;
    friend class Component;
    void queueStart(Component& component);
    void tearDown(GameObject& object);
    void rebuildHookLists();
    void addToHookLists(Component& component);
    void appendToHookLists(Component& component);

    Engine* engine_;
    int buildIndex_;
    std::string name_;
    bool live_ = false;
    SceneProperties properties_;
    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> destroyQueue_; // destroy() calls not yet flushed
    // Per frame hook, the components that override it, in creation order. A component of the
    // newest object is appended and destroyed objects are dropped; anything else (a component
    // added to an older object, a move between scenes) marks them for a rebuild, which never
    // happens while a pass walks them.
    struct HookEntry {
        Component* component;
        GameObject* owner;
    };
    std::array<std::vector<HookEntry>, kFrameHookCount> hookLists_;
    bool hookListsStale_ = true;
    int hookPasses_ = 0;
};

} // namespace engine
