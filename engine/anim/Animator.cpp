/*
 * Drives a loaded controller and writes the result to the scene. Every entry point first goes
 * through ensureLoaded, so the controller is read on first use. An evaluation advances the
 * playback, which collects due events, then samples the clip's tracks onto the bound objects, and
 * sends the events last, so handlers see the new pose. Bindings cache the lookup of each track's
 * target, and an epoch counter lets event sending notice that a handler has restarted or replaced
 * the animation.
 */
#include "engine/anim/Animator.h"

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationSink.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Tolerance for each component: a sampled value this close to the current one is not written, so a
// still pose leaves the transform untouched. A change from 1.0 to 1.00001 is still written.
constexpr float kSameValue = 1e-6f;

bool same(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, kSameValue)); }
bool same(const glm::quat& a, const glm::quat& b) { return glm::all(glm::epsilonEqual(a, b, kSameValue)); }

} // namespace

// Clearing loadTried_ allows a new load after a failed one. The bindings go as well, since the new
// playback's entry count could equal boundEntries_ and keep the old ones in use.
void Animator::setController(std::string assetPath) {
    path_ = std::move(assetPath);
    loadTried_ = false;
    playback_.reset();
    bindings_.clear();
    ++epoch_;
}

bool Animator::ensureLoaded() {
    if (playback_) return true;
    if (loadTried_) return false;
    // Set before the attempt, so an empty path or a failed load is not tried again every frame;
    // only setController allows another try.
    loadTried_ = true;
    if (path_.empty()) return false;
    std::string error;
    auto controller = loadAnimatorController(engine().assetPath(path_), error);
    if (!controller) {
        engine().log().error("animator on '" + gameObject().name() + "': cannot load controller " + path_ + ": " +
                             error);
        return false;
    }
    playback_.emplace(std::move(controller));
    return true;
}

// The key, not the message, decides what counts as a repeat. The set outlives a change of
// controller, so a name already reported stays silent under the next one.
void Animator::logOnce(const std::string& key, const std::string& message) {
    if (logged_.insert(key).second) engine().log().error("animator on '" + gameObject().name() + "': " + message);
}

void Animator::setBool(std::string_view name, bool value) {
    // May load the controller, so a parameter can be set before the first evaluation.
    if (!ensureLoaded()) return;
    const int index = playback_->controller().findParameter(name);
    if (index < 0) {
        logOnce("parameter " + std::string(name), "no parameter '" + std::string(name) + "' in " + path_);
        return;
    }
    playback_->setValue(index, value);
}

bool Animator::getBool(std::string_view name) {
    if (!ensureLoaded()) return false;
    const int index = playback_->controller().findParameter(name);
    if (index < 0) {
        logOnce("parameter " + std::string(name), "no parameter '" + std::string(name) + "' in " + path_);
        return false;
    }
    return playback_->value(index);
}

void Animator::play(std::string_view state) {
    if (!ensureLoaded()) return;
    const int index = playback_->controller().findState(state);
    if (index < 0) {
        logOnce("state " + std::string(state), "no state '" + std::string(state) + "' in " + path_);
        return;
    }
    playback_->play(index);
    ++epoch_;
}

std::string Animator::currentState() {
    if (!ensureLoaded()) return {};
    return playback_->controller().states[static_cast<std::size_t>(playback_->state())].name;
}

void Animator::lateUpdate() {
    const Time& time = engine().time();
    evaluate(unscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
}

void Animator::evaluate(float seconds) {
    if (!ensureLoaded()) return;
    // The pointers refer to events inside the current clip, so the list is emptied before each
    // advance and never carried over.
    due_.clear();
    playback_->advance(seconds, due_);
    applyPose();
    if (due_.empty()) return;
    // Copied: a handler may set another controller, which frees the clip the events live in.
    std::vector<std::string> names;
    names.reserve(due_.size());
    for (const ClipEvent* e : due_) names.push_back(e->name);
    sendEvents(names);
}

// Finds the object a track is keyed to; an empty target means the animator's own object. The
// binding handed back points into the map and holds until bindings_ is cleared. A missing child is
// not cached, so it is searched for again on each evaluation and found once it exists.
GameObject* Animator::resolve(const std::string& target, Binding*& binding) {
    auto it = bindings_.find(target);
    // A binding whose object has since been destroyed is looked up again.
    if (it == bindings_.end() || !it->second.object) {
        Transform* t = target.empty() ? &transform() : transform().find(target);
        if (!t) {
            logOnce("target " + target, "no child '" + target + "' for the clips of " + path_);
            binding = nullptr;
            return nullptr;
        }
        Binding fresh;
        fresh.object = t->gameObject().ref();
        for (const auto& c : t->gameObject().components()) {
            if (auto* sink = dynamic_cast<AnimationSink*>(c.get())) fresh.sinks.push_back(sink);
        }
        it = bindings_.insert_or_assign(target, std::move(fresh)).first;
    }
    binding = &it->second;
    return binding->object.get();
}

void Animator::applyPose() {
    const AnimationClip* clip = playback_->clip();
    if (!clip) return;
    // The entry count, not the state, is compared, so entering the same state again can also
    // rebind.
    if (boundEntries_ != playback_->entries()) {
        // Bind afresh on entering a state, so that parts and sinks added since are found.
        bindings_.clear();
        boundEntries_ = playback_->entries();
    }
    const double t = playback_->clipTime();
    for (const AnimationTrack& track : clip->tracks) {
        Binding* binding = nullptr;
        GameObject* object = resolve(track.target, binding);
        if (!object) continue;
        Transform& tr = object->transform();
        switch (track.property) {
        case AnimatedProperty::Position: {
            const glm::vec3 p(sampleValue(track.keys, t));
            if (!same(p, tr.localPosition())) tr.setLocalPosition(p);
            break;
        }
        case AnimatedProperty::Rotation: {
            // The key holds degrees in x, turned about the z axis: 90 gives a quarter turn.
            const float degrees = sampleValue(track.keys, t).x;
            const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
            if (!same(q, tr.localRotation())) tr.setLocalRotation(q);
            break;
        }
        case AnimatedProperty::Scale: {
            const glm::vec3 s(sampleValue(track.keys, t));
            if (!same(s, tr.localScale())) tr.setLocalScale(s);
            break;
        }
        case AnimatedProperty::Color:
        case AnimatedProperty::Sprite:
            // Only these two kinds of track need a sink; the transform tracks work on any object.
            if (binding->sinks.empty()) {
                logOnce("sink " + track.target, "'" + object->name() + "' shows no image for the sprite and colour keys of " + path_);
                break;
            }
            for (AnimationSink* sink : binding->sinks) {
                if (track.property == AnimatedProperty::Color) {
                    sink->animateColor(sampleValue(track.keys, t));
                } else {
                    sink->animateSprite(sampleSprite(track.sprites, t));
                }
            }
            break;
        }
    }
}

void Animator::sendEvents(const std::vector<std::string>& names) {
    // With events a and b due, a handler of a that calls play raises epoch_. The remaining
    // components still receive a, then the loop returns and b is dropped.
    const std::uint64_t epoch = epoch_;
    for (const std::string& name : names) {
        bool handled = false;
        // Index loop: a handler may add components to this object.
        const auto& components = gameObject().components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            // A component that takes the event does not stop it: the others receive it too.
            if (components[i].get() != this && components[i]->onAnimationEvent(name)) handled = true;
        }
        if (!handled) logOnce("event " + name, "no component of '" + gameObject().name() + "' takes the clip event '" + name + "'");
        // A handler restarted this animator or gave it another controller: the rest belong to a past clip.
        if (epoch_ != epoch) return;
    }
}

} // namespace engine
