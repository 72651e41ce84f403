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
    destroyQueue_.push_back(&object);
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
    hookListsStale_ = false;
    for (const auto& o : objects_) {
        for (const auto& c : o->components()) appendToHookLists(*c);
    }
}

void Scene::addToHookLists(Component& component) {
    if (hookListsStale_) return;
    if (objects_.empty() || objects_.back().get() != component.owner_) {
        hookListsStale_ = true; // appending would break creation order
        return;
    }
    appendToHookLists(component);
}

void Scene::appendToHookLists(Component& component) {
    for (std::size_t h = 0; h < kFrameHookCount; ++h) {
        if (component.frameHooks_ & (1u << h)) hookLists_[h].push_back({&component, component.owner_});
    }
}

void Scene::callHook(FrameHook hook) {
    if (hookListsStale_ && hookPasses_ == 0) rebuildHookLists();
    ++hookPasses_;
    const std::vector<HookEntry>& list = hookLists_[static_cast<std::size_t>(hook)];
    void (Component::*const method)() = hook == FrameHook::FixedUpdate ? &Component::fixedUpdate
                                        : hook == FrameHook::Update     ? &Component::update
                                        : hook == FrameHook::LateUpdate ? &Component::lateUpdate
                                        : hook == FrameHook::OnGui      ? &Component::onGui
                                                                        : &Component::endOfFrame;
    // By index, up to the size at the start: hooks may append components to the list.
    // enableNotified_ holds only while the object is active in the hierarchy.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        const HookEntry& e = list[i];
        if (e.component->started_ && e.component->enableNotified_ && !e.owner->destroyRequested_) {
            (e.component->*method)();
        }
    }
    --hookPasses_;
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
/// `object` and everything under it, however it came to be there.
void collectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) collectTree(child->gameObject(), out);
}

bool hasDoomedAncestor(const GameObject& object) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        if (t->gameObject().destroyed()) return true;
    }
    return false;
}

/// A set of objects, asked about every entry of the scene's lists: a range test first, as the
/// set is usually one or two objects.
class ObjectSet {
public:
    explicit ObjectSet(std::vector<GameObject*> objects) : sorted_(std::move(objects)) {
        std::sort(sorted_.begin(), sorted_.end());
    }
    bool contains(const GameObject* o) const {
        if (sorted_.empty() || o < sorted_.front() || o > sorted_.back()) return false;
        return std::binary_search(sorted_.begin(), sorted_.end(), o);
    }

private:
    std::vector<GameObject*> sorted_;
};
} // namespace

void Scene::flushDestroyed() {
    // Hooks of dying objects may destroy more: go round until nothing is left to do.
    while (!destroyQueue_.empty()) {
        const std::vector<GameObject*> queued = std::exchange(destroyQueue_, {});
        // The whole tree of each doomed object goes, children parented after the destroy call too.
        // Walking down from the topmost doomed objects reaches each object once.
        std::vector<GameObject*> trees;
        for (GameObject* o : queued) {
            if (&o->scene() == this && !hasDoomedAncestor(*o)) collectTree(*o, trees);
        }
        std::vector<std::shared_ptr<GameObject>> doomed;
        doomed.reserve(trees.size());
        for (GameObject* o : trees) {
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
        const ObjectSet gone(std::move(trees));
        std::erase_if(pendingStart_, [&](const Component* c) { return gone.contains(c->owner_); });
        for (auto& list : hookLists_) std::erase_if(list, [&](const HookEntry& e) { return gone.contains(e.owner); });
        std::erase_if(objects_, [&](const auto& o) { return gone.contains(o.get()); });
    }
}

void Scene::destroyAll() {
    for (const auto& o : objects_) destroy(*o);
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
        if (o->destroyRequested_) {
            std::erase(destroyQueue_, o);
            target.destroyQueue_.push_back(o);
        }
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
