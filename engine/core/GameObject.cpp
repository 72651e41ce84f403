/*
 * Keeps each object's effective active state in step with its own flag and its parent's, and turns
 * changes into component hooks. A change of flag or parent recomputes the state and passes down
 * the tree; in a live scene each flip runs the hooks. Per-component flags make awake run once and
 * pair onEnable with onDisable.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    // Needs owner_ set and the component stored: the scene compares the owner with its newest
    // object.
    scene_->addToHookLists(c);
    if (scene_->live() && activeInHierarchy_) {
        c.awoken_ = true;
        c.awake();
        // Checked again because awake may have hidden the object, or hidden and reshown it, which
        // already ran onEnable.
        if (c.enabled_ && activeInHierarchy_ && !c.enableNotified_) {
            c.enableNotified_ = true;
            c.onEnable();
            scene_->queueStart(c);
        }
    }
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void GameObject::onParentChanged() { refreshActiveInHierarchy(); }

void GameObject::refreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    // With a hidden parent, setActive(true) here changes only activeSelf_; now stays false and no
    // hook runs.
    const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (scene_->live()) notifyEnabled(now);
    }
    // A copy: the hooks above and below may add or re-parent children of this object.
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) {
        // Skips a child that a hook has since moved elsewhere.
        if (child->parent() == &transform_) child->gameObject().refreshActiveInHierarchy();
    }
}

void GameObject::notifyEnabled(bool enabled) {
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (enabled) {
            if (!activeInHierarchy_) return; // a hook hid the object again
            if (!c.awoken_) {
                c.awoken_ = true;
                c.awake();
            }
            if (c.enabled_ && !c.enableNotified_ && activeInHierarchy_) {
                c.enableNotified_ = true;
                c.onEnable();
                scene_->queueStart(c);
            }
        } else {
            c.stopAllRoutines();
            if (c.enableNotified_) {
                // Cleared before the hook, so hiding again from inside onDisable cannot call it
                // twice.
                c.enableNotified_ = false;
                c.onDisable();
            }
        }
    }
}

} // namespace engine
