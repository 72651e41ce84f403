#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

/// Layers with a meaning to the engine.
namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2; ///< ray queries pass through this layer
inline constexpr int kUi = 5;            ///< the on-screen interface
} // namespace layers

/// A scene object: a name, a tag, a layer, an active flag, a transform and components.
/// Created by a Scene (Scene::createObject), destroyed through Scene::destroy at the end of a frame.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    /// Tags are compared exactly, case included.
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Shows or hides the object and its children; components hear onEnable / onDisable.
    void setActive(bool active);

    bool destroyed() const { return destroyRequested_; }

    /// Adds a component. In a live scene it is woken (awake, onEnable when active) at once and
    /// started before its first update.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->frameHooks_ = detail::frameHooksOf<T>();
        T& result = *component;
        attach(std::move(component));
        return result;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    /// This object first, then its descendants depth-first; inactive ones included.
    template <class T>
    T* getComponentInChildren() const {
        if (T* own = getComponent<T>()) return own;
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().template getComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    std::shared_ptr<GameObject> shared() { return shared_from_this(); }
    Ref<GameObject> ref() { return Ref<GameObject>(this, shared_from_this()); }

private:
    friend class Scene;
    friend class Transform;

    void attach(std::unique_ptr<Component> component);
    void onParentChanged();
    void refreshActiveInHierarchy();
    void notifyEnabled(bool enabled);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = layers::kDefault;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

/// A weak link to a component (empty for nullptr).
template <class T>
Ref<T> refTo(T* component) {
    return component ? Ref<T>(component, component->gameObject().shared()) : Ref<T>();
}

} // namespace engine
