/*
 * Gives components their way to the object, scene and engine around them, and turns changes of the
 * enabled flag into paired onEnable and onDisable calls. Routines are passed on to the engine with
 * this component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// owner_ is still null during construction, so a component's constructor must not call these
// three.
Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
Engine& Component::engine() const { return owner_->scene().engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new value is kept even when no hook may run yet.
    if (!owner_->scene().live() || !owner_->activeInHierarchy() || !awoken_) return;
    if (enabled && !enableNotified_) {
        // Set before the hook, so that a component disabling itself inside onEnable still gets its
        // onDisable.
        enableNotified_ = true;
        onEnable();
        owner_->scene().queueStart(*this);
    } else if (!enabled && enableNotified_) {
        enableNotified_ = false;
        onDisable();
    }
}

void Component::startRoutine(std::string name, Routine routine) {
    if (!owner_->activeInHierarchy()) {
        // A hidden object runs no routines; starting one there is a set-up fault.
        engine().log().error("routine '" + name + "' not started: " + owner_->name() + " is inactive");
        return;
    }
    engine().routines().start(*this, std::move(name), std::move(routine));
}

void Component::stopRoutine(const std::string& name) { engine().routines().stop(*this, name); }

void Component::stopAllRoutines() { engine().routines().stopAll(*this); }

} // namespace engine
