#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class Scene;
struct Collision;
class Collider;

/// The hooks called on every component every frame (or fixed step). The engine keeps one list per
/// hook of the components whose class overrides it, so an idle hook costs nothing.
enum class FrameHook : std::uint8_t { FixedUpdate, Update, LateUpdate, OnGui, EndOfFrame };
inline constexpr std::size_t kFrameHookCount = 5;

/// A behaviour on an object. The engine calls the hooks below; every hook is optional.
///
/// Order within one frame (each hook is called on every enabled component of every active object):
///   input poll and pointer events -> start (once, before a component's first update or fixed update)
///   -> zero or more fixed steps { fixedUpdate, physics step, contact and trigger notices }
///   -> update -> resumed routines -> lateUpdate -> render -> onGui -> endOfFrame -> deferred destroys.
/// awake and onEnable run when the object appears in a live scene (for a loaded scene: after the whole
/// scene is built, object by object in file order). Hooks may create and destroy objects; destruction
/// takes effect at the end of the frame, and a destroyed object gets no further hooks or routine
/// resumes in that frame, only onDisable and onDestroy. Physics notices are delivered after the
/// step, never inside it, so they may create or destroy bodies.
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
    std::uint8_t frameHooks_ = 0xff; // bit per FrameHook the class overrides; all until known
};

namespace detail {
using Hook = void (Component::*)();
// True only when `T` plainly inherits Component's empty hook. A hook that T overrides, or one it
// hides from outside view (a private or protected override), reads false, so it is always called.
template <class T>
inline constexpr bool inheritsFixedUpdate = requires { requires std::is_same_v<decltype(&T::fixedUpdate), Hook>; };
template <class T>
inline constexpr bool inheritsUpdate = requires { requires std::is_same_v<decltype(&T::update), Hook>; };
template <class T>
inline constexpr bool inheritsLateUpdate = requires { requires std::is_same_v<decltype(&T::lateUpdate), Hook>; };
template <class T>
inline constexpr bool inheritsOnGui = requires { requires std::is_same_v<decltype(&T::onGui), Hook>; };
template <class T>
inline constexpr bool inheritsEndOfFrame = requires { requires std::is_same_v<decltype(&T::endOfFrame), Hook>; };

constexpr std::uint8_t hookBit(FrameHook hook) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook));
}

/// The frame hooks that components of class `T` need to be called for.
template <class T>
constexpr std::uint8_t frameHooksOf() {
    std::uint8_t mask = 0;
    if (!inheritsFixedUpdate<T>) mask |= hookBit(FrameHook::FixedUpdate);
    if (!inheritsUpdate<T>) mask |= hookBit(FrameHook::Update);
    if (!inheritsLateUpdate<T>) mask |= hookBit(FrameHook::LateUpdate);
    if (!inheritsOnGui<T>) mask |= hookBit(FrameHook::OnGui);
    if (!inheritsEndOfFrame<T>) mask |= hookBit(FrameHook::EndOfFrame);
    return mask;
}
} // namespace detail

} // namespace engine
