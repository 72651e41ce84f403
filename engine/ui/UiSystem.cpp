/*
 * Flattens the canvases into nodes_, a list in draw order holding each element's transform,
 * rectangle and clip, and uses it for both drawing and hit testing. draw() walks the list forwards
 * and hitTest() backwards, so what is seen on top is hit first; both rebuild it through layout()
 * beforehand. Pointer events pass from dispatch() to the down, move and up methods, which keep one
 * Press record per pointer id. Selection is shared by pointer presses and keyboard navigation,
 * with navigated_ telling which of them acted last.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

namespace {

constexpr float kDragThreshold = 10.0f; // logical pixels a press must travel before it drags

// Extracts the rotation about z. For a pure z turn by a, the quaternion has w = cos(a/2) and z =
// sin(a/2), so the arguments reduce to sin(a) and cos(a).
float zAngle(const glm::quat& q) {
    return std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
}

// Calls fn on the object's enabled pointer handlers in component order. The enabled state is read
// just before each call, so a handler switched off by an earlier one in the same pass is skipped.
template <class Fn>
void forEachHandler(GameObject& object, Fn&& fn) {
    // Index loop: a handler may add components.
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<PointerHandler*>(c)) fn(*h);
    }
}

/// The nearest object from `hit` up whose enabled handlers include one that `accepts`.
template <class Pred>
GameObject* handlerOwner(GameObject* hit, Pred&& accepts) {
    for (GameObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        for (const auto& c : o->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && accepts(*h)) return o;
        }
    }
    return nullptr;
}

GameObject* anyHandlerOwner(GameObject* hit) {
    return handlerOwner(hit, [](const PointerHandler&) { return true; });
}

// True when an enabled raycast target exists on the object. The first match assigns the padding
// outright, so a lone negative padding is kept; further matches can only raise it. Without a
// match, padding is left as it was.
bool hitGraphic(const GameObject& o, float& padding) {
    bool any = false;
    for (const auto& c : o.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->raycastTarget && g->isActiveAndEnabled()) {
            padding = any ? std::max(padding, g->hitPadding) : g->hitPadding;
            any = true;
        }
    }
    return any;
}

std::optional<glm::mat3> inverseOf(const glm::mat3& m) {
    // An element scaled to zero on either axis has no inverse. Callers treat the empty result as a
    // miss or as no answer.
    if (std::abs(glm::determinant(m)) < 1e-12f) return std::nullopt;
    return glm::inverse(m);
}

// Disjoint inputs give a rectangle with min above max on some axis, for which contains() is false
// at every point.
UiRect intersect(const UiRect& a, const UiRect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

/// The interactable selectable that owns `hit` (the nearest one from it up), or nullptr.
GameObject* selectableOwner(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        auto* s = o->getComponent<Selectable>();
        // The nearest enabled selectable settles the answer. If it is not interactable the search
        // stops with nullptr instead of passing the press on to a selectable further up.
        if (s && s->isActiveAndEnabled()) return s->interactable ? o : nullptr;
    }
    return nullptr;
}

} // namespace

UiSystem::UiSystem(Engine& engine) : engine_(&engine) {}
UiSystem::~UiSystem() = default;

void UiSystem::addCanvas(Canvas& canvas) {
    // A canvas listed twice would have its elements laid out and drawn twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

UiSystem::Placement UiSystem::rootPlacement(const Canvas& canvas) const {
    const glm::vec2 screen(engine_->graphics().logicalSize());
    const float sf = canvas.scaleFactor();
    Placement p;
    // Canvas space has its origin at the screen's centre and y up; the screen has y down.
    p.toScreen = affine(screen * 0.5f, 0.0f, {sf, -sf});
    // With an 800 by 600 screen and a factor of 2, the canvas is 400 by 300 units, and its corner
    // (200, 150) maps to (800, 0), the top right of the screen.
    const glm::vec2 size = screen / sf;
    p.rect = {-size * 0.5f, size * 0.5f};
    return p;
}

UiSystem::Placement UiSystem::childPlacement(const Placement& parent, const GameObject& child) {
    const Transform& t = child.transform();
    Placement p;
    // The child's own matrix stands on the right, so a point goes through the child's scale,
    // rotation and translation before the parent's mapping.
    p.toScreen = parent.toScreen *
                 affine(glm::vec2(t.localPosition()), zAngle(t.localRotation()), glm::vec2(t.localScale()));
    // A child without a RectTransform keeps an empty rectangle at its origin, which its own
    // children then see as a parent of size zero.
    if (const auto* rt = child.getComponent<RectTransform>()) p.rect = localRect(rt->anchoring(), parent.rect.size());
    return p;
}

std::optional<UiSystem::Placement> UiSystem::placementOf(const GameObject& object) const {
    std::vector<const GameObject*> chain; // object first, top-level last
    for (const Transform* t = &object.transform(); t; t = t->parent()) chain.push_back(&t->gameObject());
    // The top-most canvas is the root; a canvas nested inside it is laid out as a plain element.
    auto root = std::find_if(chain.rbegin(), chain.rend(),
                             [](const GameObject* o) { return o->getComponent<Canvas>() != nullptr; });
    if (root == chain.rend()) return std::nullopt;
    Placement p = rootPlacement(*(*root)->getComponent<Canvas>());
    // Repeats the steps visit() takes, from just below the root down to the object; for the root
    // itself the loop does nothing. Active state is not checked, so hidden elements get a
    // placement too.
    for (auto it = std::next(root); it != chain.rend(); ++it) p = childPlacement(p, **it);
    return p;
}

void UiSystem::layout() {
    nodes_.clear();
    // Sorts a copy, leaving canvases_ in the order of addition. The stable sort keeps that order
    // between equal sortingOrder values, so the canvas added later is drawn on top.
    std::vector<Canvas*> order = canvases_;
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : order) {
        GameObject& root = canvas->gameObject();
        // Only top-level canvases are roots.
        bool nested = false;
        for (Transform* t = root.transform().parent(); t && !nested; t = t->parent()) {
            nested = t->gameObject().getComponent<Canvas>() != nullptr;
        }
        // A nested canvas is laid out by visit() as part of the outer one; starting from it here
        // as well would list its elements again.
        if (nested) continue;
        canvas->refresh();
        visit(root, rootPlacement(*canvas), std::nullopt);
    }
}

void UiSystem::visit(GameObject& object, const Placement& placement, std::optional<UiRect> clip) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    // Stored before the clip is narrowed below, so a scroll view's own graphics are not cut by its
    // own rectangle, only those of its descendants.
    nodes_.push_back({&object, placement, clip});
    if (auto* scroll = object.getComponent<ScrollView>(); scroll && scroll->isActiveAndEnabled()) {
        // Clips are axis-aligned screen rectangles, so a rotated scroll view clips to its bounding
        // box.
        const UiRect view = mappedBounds(placement.toScreen, placement.rect);
        clip = clip ? intersect(*clip, view) : view;
    }
    for (Transform* child : object.transform().children()) {
        GameObject& c = child->gameObject();
        visit(c, childPlacement(placement, c), clip);
    }
}

GameObject* UiSystem::hitTest(glm::vec2 screen) {
    // A fresh layout takes in whatever earlier handlers moved or hid. It also clears nodes_, so
    // callers must not hold iterators or references into that list across a hit test.
    layout();
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        GameObject& o = *it->object;
        float padding = 0.0f;
        if (!o.activeInHierarchy() || !hitGraphic(o, padding)) continue;
        if (it->clip && !it->clip->contains(screen)) continue;
        const auto inverse = inverseOf(it->placement.toScreen);
        // Testing in the element's own space fits rotated elements exactly and makes the padding
        // canvas units. The padding cannot reach beyond the clip, which was tested first.
        if (inverse && it->placement.rect.padded(padding).contains(apply(*inverse, screen))) return &o;
    }
    return nullptr;
}

std::optional<glm::vec2> UiSystem::screenCenterOf(const GameObject& object) const {
    const auto p = placementOf(object);
    if (!p) return std::nullopt;
    return apply(p->toScreen, p->rect.center());
}

std::optional<UiRect> UiSystem::screenBoundsOf(const GameObject& object) const {
    const auto p = placementOf(object);
    if (!p) return std::nullopt;
    return mappedBounds(p->toScreen, p->rect);
}

std::optional<glm::vec2> UiSystem::screenToLocal(const GameObject& object, glm::vec2 screen) const {
    const auto p = placementOf(object);
    if (!p) return std::nullopt;
    const auto inverse = inverseOf(p->toScreen);
    if (!inverse) return std::nullopt;
    return apply(*inverse, screen);
}

std::optional<UiRect> UiSystem::boundsIn(const GameObject& object, const GameObject& space) const {
    const auto p = placementOf(object);
    const auto s = placementOf(space);
    if (!p || !s) return std::nullopt;
    const auto inverse = inverseOf(s->toScreen);
    if (!inverse) return std::nullopt;
    // Maps from the object's space to the screen and from there into the target space, in one
    // combined matrix.
    return mappedBounds(*inverse * p->toScreen, p->rect);
}

void UiSystem::setSelected(GameObject* object) {
    GameObject* old = selected_.get();
    if (old == object) return;
    // The new selection is in place before any callback runs, so selected() already returns it
    // inside onDeselect and onSelect. Disabled selectables still hear onDeselect, which lets them
    // drop state they took on while selected, but only enabled ones hear onSelect.
    selected_ = object ? object->ref() : Ref<GameObject>();
    if (old) {
        for (Selectable* s : old->getComponents<Selectable>()) s->onDeselect();
    }
    if (object) {
        for (Selectable* s : object->getComponents<Selectable>()) {
            if (s->isActiveAndEnabled()) s->onSelect();
        }
    }
}

std::vector<std::pair<GameObject*, UiRect>> UiSystem::reachable() {
    layout();
    // Collected first because isReachable() hit tests, and that rebuilds the nodes_ list being
    // iterated here.
    std::vector<GameObject*> candidates;
    for (const Node& n : nodes_) {
        auto* s = n.object->getComponent<Selectable>();
        if (s && s->isActiveAndEnabled() && s->interactable) candidates.push_back(n.object);
    }
    std::vector<std::pair<GameObject*, UiRect>> out;
    for (GameObject* o : candidates) {
        // isReachable() has already required bounds, so the optional holds a value.
        if (isReachable(*o)) out.emplace_back(o, *screenBoundsOf(*o));
    }
    return out;
}

bool UiSystem::isReachable(GameObject& object) {
    const auto bounds = screenBoundsOf(object);
    // Compares the owner of the hit rather than the hit itself, so a label lying over the centre
    // of its own button does not make the button unreachable.
    return bounds && object.activeInHierarchy() && selectableOwner(hitTest(bounds->center())) == &object;
}

bool UiSystem::navigate(NavDirection direction) {
    const auto options = reachable();
    std::vector<UiRect> rects;
    // Kept in the same order as options, so the index found in rects also picks the object.
    for (const auto& [object, bounds] : options) rects.push_back(bounds);
    GameObject* current = selected_.get();
    const auto at = std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.first == current; });
    std::optional<std::size_t> next;
    if (at != options.end()) {
        next = stepTarget(at->second, direction, rects);
    } else {
        next = nearestTo(glm::vec2(engine_->graphics().logicalSize()) * 0.5f, rects);
    }
    if (!next) return false;
    setSelected(options[*next].first);
    navigated_ = true;
    return true;
}

bool UiSystem::submit() {
    GameObject* current = selected_.get();
    if (!current || !isReachable(*current)) return false;
    // Only a Button can be submitted; with a selected text field, for example, this returns false.
    auto* button = current->getComponent<Button>();
    if (!button) return false;
    button->click();
    return true;
}

void UiSystem::dispatch(const Input& input) {
    for (const PointerEvent& e : input.pointerEvents()) {
        switch (e.kind) {
        case PointerEvent::Kind::Down: pointerDown(e.id, e.position); break;
        case PointerEvent::Kind::Move: pointerMove(e.id, e.position); break;
        case PointerEvent::Kind::Up: pointerUp(e.id, e.position); break;
        }
    }
    const glm::vec2 wheel = input.wheel();
    if (wheel.x != 0.0f || wheel.y != 0.0f) {
        // The wheel goes to the nearest ancestor that handles scrolling, so a button inside a list
        // does not block it.
        GameObject* target = handlerOwner(hitTest(input.pointerPosition()),
                                          [](const PointerHandler& h) { return h.handlesScroll(); });
        if (target) {
            forEachHandler(*target, [&](PointerHandler& h) {
                if (h.handlesScroll()) h.onScroll(wheel);
            });
        }
    }
}

void UiSystem::pointerDown(long id, glm::vec2 position) {
    // A pointer that goes down twice without going up lets go of what it held first.
    if (presses_.contains(id)) pointerUp(id, position);
    GameObject* hit = hitTest(position);

    // Selection moves before any onPointerDown. A press that hits nothing passes nullptr and so
    // clears it.
    setSelected(selectableOwner(hit));
    navigated_ = false;

    Press press;
    press.pressPosition = press.lastPosition = position;
    // The two targets can differ: for a button inside a scroll list, the button hears the press
    // and the list may take over as a drag. pointerMove() decides between them.
    GameObject* pressed = anyHandlerOwner(hit);
    GameObject* dragged = handlerOwner(hit, [](const PointerHandler& h) { return h.handlesDrag(); });
    if (pressed) press.pressed = pressed->ref();
    if (dragged) press.dragged = dragged->ref();
    presses_[id] = press;
    if (pressed) {
        const PointerEventData data{id, position, position, {0.0f, 0.0f}};
        forEachHandler(*pressed, [&](PointerHandler& h) { h.onPointerDown(data); });
    }
}

void UiSystem::pointerMove(long id, glm::vec2 position) {
    auto it = presses_.find(id);
    if (it == presses_.end()) return;
    Press& press = it->second;
    // Built before lastPosition is overwritten, since the delta is measured from the previous
    // event.
    const PointerEventData data{id, position, press.pressPosition, position - press.lastPosition};
    press.lastPosition = position;
    GameObject* dragged = press.dragged.get();
    if (!dragged) return;
    bool begin = false;
    if (!press.dragging) {
        GameObject* pressed = press.pressed.get();
        // The threshold applies only when a drag would take the press from another object; a
        // widget that handles both starts dragging on its first move. Going from (100, 100) to
        // (106, 108) covers exactly 10 pixels, which is enough to begin.
        if (dragged != pressed && glm::distance(position, press.pressPosition) < kDragThreshold) return;
        press.dragging = begin = true;
        // Dragging a list by one of its buttons lets go of the button: no click.
        if (pressed && pressed != dragged) {
            // Cleared before the handlers run, so the later pointerUp() finds no pressed object
            // and sends neither a second onPointerUp nor a click.
            press.pressed.reset();
            forEachHandler(*pressed, [&](PointerHandler& h) { h.onPointerUp(data); });
        }
    }
    forEachHandler(*dragged, [&](PointerHandler& h) {
        if (!h.handlesDrag()) return;
        if (begin) h.onBeginDrag(data);
        h.onDrag(data);
    });
}

void UiSystem::pointerUp(long id, glm::vec2 position) {
    auto it = presses_.find(id);
    if (it == presses_.end()) return;
    // The record is copied and erased before any handler is called, so handlers already see this
    // pointer as released.
    const Press press = it->second;
    presses_.erase(it);
    const PointerEventData data{id, position, press.pressPosition, position - press.lastPosition};
    if (GameObject* dragged = press.dragged.get(); dragged && press.dragging) {
        forEachHandler(*dragged, [&](PointerHandler& h) {
            if (h.handlesDrag()) h.onEndDrag(data);
        });
    }
    GameObject* pressed = press.pressed.get();
    if (!pressed) return;
    // Decided before onPointerUp runs, so a handler that moves or hides things there cannot change
    // whether this release counts as a click. Climbing to the handler's owner lets a release over
    // a child label count for its button.
    const bool over = anyHandlerOwner(hitTest(position)) == pressed;
    forEachHandler(*pressed, [&](PointerHandler& h) { h.onPointerUp(data); });
    if (over) forEachHandler(*pressed, [&](PointerHandler& h) { h.onPointerClick(data); });
}

void UiSystem::draw(Painter& painter) {
    layout();
    const Letterbox& box = painter.letterbox();
    // Mirrors the clip last given to the painter, so setClip is called only on a change. Both
    // start with no clip and have to stay in step.
    std::optional<UiRect> currentClip;
    painter.setClip(std::nullopt);
    for (const Node& node : nodes_) {
        bool clipSet = false;
        for (const auto& c : node.object->components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->isActiveAndEnabled()) continue;
            // The clip is applied at the node's first enabled graphic, so elements that draw
            // nothing cause no clip changes.
            if (!clipSet) {
                clipSet = true;
                const bool same = node.clip.has_value() == currentClip.has_value() &&
                                  (!node.clip || (node.clip->min == currentClip->min && node.clip->max == currentClip->max));
                if (!same) {
                    currentClip = node.clip;
                    if (node.clip) {
                        // Node clips are in logical pixels, while the painter takes output pixels.
                        painter.setClip(PixelRect{box.toOutput(node.clip->min), box.toOutput(node.clip->max)});
                    } else {
                        painter.setClip(std::nullopt);
                    }
                }
            }
            g->drawUi(UiDrawContext{painter, node.placement.toScreen, node.placement.rect});
        }
    }
    // The last node may have left a clip set, which would otherwise cut whatever is painted next.
    painter.setClip(std::nullopt);
}

} // namespace engine
