#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(&engine), buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() { destroyAll(); }

GameObject& Scene::createObject(std::string name, Transform* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    GameObject& result = *object;
    objects_.push_back(std::move(object));
    if (parent) result.transform().setParent(parent, false);
    return result;
}

void Scene::destroy(GameObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyPending_ = true;
    for (Transform* child : object.transform().children()) destroy(child->gameObject());
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o->activeInHierarchy() && !o->destroyed() && o->compareTag(tag)) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (o->activeInHierarchy() && !o->destroyed() && o->compareTag(tag)) out.push_back(o.get());
    }
    return out;
}

GameObject* Scene::find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (!o->destroyed() && o->name() == name) return o.get();
    }
    return nullptr;
}

void Scene::goLive() {
    if (live_) return;
    live_ = true;
    // A snapshot: awake may create objects (woken as they are created) or move its own object to
    // the survivors (woken here all the same).
    const std::vector<std::shared_ptr<GameObject>> snapshot = objects_;
    for (const auto& o : snapshot) {
        if (o->activeInHierarchy()) o->notifyEnabled(true);
    }
}

void Scene::queueStart(Component& component) {
    if (!component.started_) pendingStart_.push_back(&component);
}

void Scene::runStarts() {
    // start may enable further components; keep going until none is due.
    while (!pendingStart_.empty()) {
        std::vector<Component*> due;
        due.swap(pendingStart_);
        for (Component* c : due) {
            if (c->started_ || !c->enableNotified_ || c->owner_->destroyed()) continue;
            c->started_ = true;
            c->start();
        }
    }
}

namespace {
template <class Pred>
void visit(const std::vector<std::shared_ptr<GameObject>>& objects, const std::function<void(Component&)>& hook,
           Pred pred) {
    // A snapshot: hooks may add objects or move theirs to another scene. Objects are only released
    // at the end of a frame, so every pointer stays good while the hooks run.
    std::vector<GameObject*> snapshot;
    snapshot.reserve(objects.size());
    for (const auto& o : objects) snapshot.push_back(o.get());
    for (GameObject* o : snapshot) {
        if (!o->activeInHierarchy() || o->destroyed()) continue;
        const auto& components = o->components();
        for (std::size_t j = 0; j < components.size(); ++j) {
            Component& c = *components[j];
            if (pred(c)) hook(c);
            if (!o->activeInHierarchy()) break;
        }
    }
}
} // namespace

void Scene::rebuildHookLists() {
    for (auto& list : hookLists_) list.clear();
    for (const auto& o : objects_) {
        for (const auto& c : o->components()) {
            for (std::size_t h = 0; h < kFrameHookCount; ++h) {
                if (c->frameHooks_ & (1u << h)) hookLists_[h].push_back(c.get());
            }
        }
    }
    hookListsStale_ = false;
}

void Scene::callHook(FrameHook hook) {
    if (hookListsStale_ && hookPasses_ == 0) rebuildHookLists();
    ++hookPasses_;
    const std::vector<Component*>& list = hookLists_[static_cast<std::size_t>(hook)];
    void (Component::*const method)() = hook == FrameHook::FixedUpdate ? &Component::fixedUpdate
                                        : hook == FrameHook::Update     ? &Component::update
                                        : hook == FrameHook::LateUpdate ? &Component::lateUpdate
                                        : hook == FrameHook::OnGui      ? &Component::onGui
                                                                        : &Component::endOfFrame;
    // enableNotified_ holds only while the object is active in the hierarchy.
    for (Component* c : list) {
        if (c->started_ && c->enableNotified_ && !c->owner_->destroyRequested_) (c->*method)();
    }
    --hookPasses_;
}

void Scene::forEachStarted(const std::function<void(Component&)>& hook) {
    visit(objects_, hook, [](const Component& c) { return c.started_ && c.enableNotified_; });
}

void Scene::forEachEnabled(const std::function<void(Component&)>& hook) {
    visit(objects_, hook, [](const Component& c) { return c.enableNotified_; });
}

void Scene::tearDown(GameObject& object) {
    for (auto& c : object.components_) {
        c->stopAllRoutines();
        if (c->enableNotified_) {
            c->enableNotified_ = false;
            c->onDisable();
        }
    }
    for (auto& c : object.components_) {
        if (c->awoken_) c->onDestroy();
    }
}

namespace {
/// Marks `object` and everything under it, however it came to be there.
void markTree(GameObject& object, std::vector<GameObject*>& marked) {
    marked.push_back(&object);
    for (Transform* child : object.transform().children()) markTree(child->gameObject(), marked);
}
} // namespace

void Scene::flushDestroyed() {
    // Hooks of dying objects may destroy more: go round until nothing is left to do.
    while (destroyPending_) {
        destroyPending_ = false;
        // The whole tree of each doomed object goes, children parented after the destroy call too.
        // Walking from the topmost marked objects reaches every object once.
        std::vector<GameObject*> trees;
        for (const auto& o : objects_) {
            const Transform* parent = o->transform().parent();
            if (o->destroyRequested_ && !(parent && parent->gameObject().destroyRequested_)) markTree(*o, trees);
        }
        std::vector<std::shared_ptr<GameObject>> doomed;
        for (GameObject* o : trees) {
            if (&o->scene() != this) continue;
            o->destroyRequested_ = true;
            doomed.push_back(o->shared());
        }
        // Hooks first, while every object of the trees still exists; then unlink and release.
        for (const auto& o : doomed) tearDown(*o);
        for (const auto& o : doomed) {
            o->transform_.detachFromParent();
            for (Transform* child : o->transform_.children()) {
                child->parent_ = nullptr;
                // Parented to a dying object by one of the hooks above: it goes in the next round.
                if (!child->gameObject().destroyRequested_) destroy(child->gameObject());
            }
            o->transform_.children_.clear();
        }
        std::vector<GameObject*> gone;
        for (const auto& o : doomed) gone.push_back(o.get());
        std::sort(gone.begin(), gone.end());
        auto isGone = [&gone](const GameObject* o) { return std::binary_search(gone.begin(), gone.end(), o); };
        std::erase_if(pendingStart_, [&](Component* c) { return isGone(c->owner_); });
        std::erase_if(objects_, [&](const auto& o) { return isGone(o.get()); });
        hookListsStale_ = true;
    }
}

void Scene::destroyAll() {
    for (const auto& o : objects_) o->destroyRequested_ = true;
    destroyPending_ = true;
    flushDestroyed();
}

void Scene::moveTo(GameObject& root, Scene& target) {
    if (&target == this) return;
    root.transform().setParent(nullptr, true);
    std::vector<GameObject*> tree{&root};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (Transform* child : tree[i]->transform().children()) tree.push_back(&child->gameObject());
    }
    for (GameObject* o : tree) {
        auto it = std::find_if(objects_.begin(), objects_.end(), [o](const auto& p) { return p.get() == o; });
        if (it == objects_.end()) continue;
        target.objects_.push_back(*it);
        objects_.erase(it);
        o->scene_ = &target;
        if (o->destroyRequested_) target.destroyPending_ = true;
        for (auto& c : o->components_) {
            auto pending = std::find(pendingStart_.begin(), pendingStart_.end(), c.get());
            if (pending != pendingStart_.end()) {
                pendingStart_.erase(pending);
                target.pendingStart_.push_back(c.get());
            }
        }
    }
    hookListsStale_ = true;
    target.hookListsStale_ = true;
}

} // namespace engine
