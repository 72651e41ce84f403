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
    // Index loop: awake may create objects, which are woken as they are created.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& o = *objects_[i];
        if (o.activeInHierarchy()) o.notifyEnabled(true);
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
    // Index loops: hooks may add objects and components, which are visited when they qualify.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject& o = *objects[i];
        if (!o.activeInHierarchy() || o.destroyed()) continue;
        const auto& components = o.components();
        for (std::size_t j = 0; j < components.size(); ++j) {
            Component& c = *components[j];
            if (pred(c)) hook(c);
            if (!o.activeInHierarchy()) break;
        }
    }
}
} // namespace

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

void Scene::flushDestroyed() {
    if (!destroyPending_) return;
    destroyPending_ = false;
    // Hooks first, while every object of the tree still exists; then unlink and release.
    std::vector<std::shared_ptr<GameObject>> doomed;
    for (const auto& o : objects_) {
        if (o->destroyRequested_) doomed.push_back(o);
    }
    for (const auto& o : doomed) tearDown(*o);
    for (const auto& o : doomed) {
        o->transform_.detachFromParent();
        for (Transform* child : o->transform_.children()) child->parent_ = nullptr;
        o->transform_.children_.clear();
    }
    std::erase_if(pendingStart_, [](Component* c) { return c->owner_->destroyRequested_; });
    std::erase_if(objects_, [](const auto& o) { return o->destroyRequested_; });
    // A hook of a dying object may have destroyed more.
    if (destroyPending_) flushDestroyed();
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
        for (auto& c : o->components_) {
            auto pending = std::find(pendingStart_.begin(), pendingStart_.end(), c.get());
            if (pending != pendingStart_.end()) {
                pendingStart_.erase(pending);
                target.pendingStart_.push_back(c.get());
            }
        }
    }
}

} // namespace engine
