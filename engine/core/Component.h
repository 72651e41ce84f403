#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class Scene;
struct Collision;
class Collider;

/// A behaviour on an object. The engine calls the hooks below; every hook is optional.
///
/// Order within one frame (each hook is called on every enabled component of every active object):
///   input poll and pointer events -> start (once, before a component's first update or fixed update)
///   -> zero or more fixed steps { fixedUpdate, physics step, contact and trigger notices }
///   -> update -> resumed routines -> lateUpdate -> render -> onGui -> endOfFrame -> deferred destroys.
/// awake and onEnable run when the object appears in a live scene (for a loaded scene: after the whole
/// scene is built, object by object in file order). Hooks may create and destroy objects; destruction
/// takes effect at the end of the frame. Physics notices are delivered after the step, never inside it,
/// so they may create or destroy bodies.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    /// Calls onEnable / onDisable when the object is active in the hierarchy.
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // --- lifecycle ---
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    /// Immediate-mode GUI pass; only here may a component call the engine's gui() widgets.
    virtual void onGui() {}
    /// After every component's update of the frame, and after lateUpdate.
    virtual void endOfFrame() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    /// true when the application loses focus or goes to the background, false when it returns.
    virtual void onApplicationPause(bool /*paused*/) {}
    /// After a scene has been loaded and its objects have been woken (survivors hear it too).
    virtual void onSceneLoaded(int /*buildIndex*/, const std::string& /*name*/) {}
    /// An event of a clip played by an animator on this object came due (after the animator has
    /// posed the frame, in its lateUpdate). Return true when `name` is one of this component's
    /// events. May set animator parameters, play states, change the time scale or destroy objects.
    virtual bool onAnimationEvent(const std::string& /*name*/) { return false; }

    // --- physics notices (after each step; `other` is the collider of the other object) ---
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

    // --- routines: they run on this component's object and die with it ---
    /// Runs `routine` at once until its first wait; it then resumes on the engine's loop.
    void startRoutine(std::string name, Routine routine);
    void stopRoutine(const std::string& name);
    void stopAllRoutines();

    bool hasStarted() const { return started_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false; // onEnable delivered and not yet balanced by onDisable
};

} // namespace engine
