#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;
class Input;
class Painter;

/// The screen-space interface (layer 5): lays out every canvas's elements, draws them after the
/// world, hit tests the pointers against them and routes pointer events (see PointerHandler),
/// and keeps the selected element.
///
/// Elements are drawn parents first, children in order; the last drawn is the top-most and is hit
/// first. Only active objects with an enabled Graphic whose raycastTarget is set are hit.
class UiSystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem();

    /// Routes this frame's pointer events to the widgets under them, in arrival order, and the
    /// mouse wheel to the scroll view under the pointer.
    void dispatch(const Input& input);

    /// Centre of an interface element in logical screen pixels; empty when `object` is not one
    /// (not under a canvas). Hidden elements have a centre too.
    std::optional<glm::vec2> screenCenterOf(const GameObject& object) const;
    /// The element's rectangle as drawn, as axis-aligned bounds in logical pixels.
    std::optional<UiRect> screenBoundsOf(const GameObject& object) const;
    /// A logical screen point in the element's own space (canvas units, origin at its pivot).
    std::optional<glm::vec2> screenToLocal(const GameObject& object, glm::vec2 screen) const;
    /// The bounds of `object`'s rectangle in `space`'s own space (both under the same canvas).
    std::optional<UiRect> boundsIn(const GameObject& object, const GameObject& space) const;
    /// The top-most hit element under a logical screen point, or nullptr.
    GameObject* hitTest(glm::vec2 screen);

    /// The selected element: set by a press on an interactable Selectable, cleared by a press on
    /// anything else (other elements, or the world).
    GameObject* selected() const { return selected_.get(); }
    /// Selects `object` (nullptr: none); the selectables involved hear onDeselect / onSelect.
    void setSelected(GameObject* object);

    // --- moving the selection without a pointer (keys now, a pad's d-pad and buttons later) ---
    /// Selects the reachable selectable that a step in `direction` from the selected one lands
    /// on (stepTarget); with none selected, or the selected one out of reach, the reachable one
    /// nearest the screen's centre. Reachable: active, interactable, and what a press at its
    /// centre would hit, so nothing under a popup is ever reached. True when the selection moved.
    bool navigate(NavDirection direction);
    /// Clicks the selected element, as a tap on it would, when it is reachable. True when clicked.
    bool submit();
    /// Whether a press at the element's centre would reach it (nothing covers it).
    bool isReachable(GameObject& object);
    /// Whether the selection was last set by navigate rather than by a pointer (the interface
    /// then shows where it is).
    bool selectedByNavigation() const { return navigated_ && selected_; }

    // --- engine-internal ---
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    /// Draws every canvas (Graphics::render calls this after the world).
    void draw(Painter& painter);

private:
    struct Placement {
        glm::mat3 toScreen{1.0f};
        UiRect rect;
    };
    struct Node {
        GameObject* object;
        Placement placement;
        std::optional<UiRect> clip; ///< logical pixels
    };
    struct Press {
        Ref<GameObject> pressed; ///< hears up and click
        Ref<GameObject> dragged; ///< hears the drag
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
        bool dragging = false;
    };

    std::optional<Placement> placementOf(const GameObject& object) const;
    Placement rootPlacement(const Canvas& canvas) const;
    static Placement childPlacement(const Placement& parent, const GameObject& child);
    void layout();
    void visit(GameObject& object, const Placement& placement, std::optional<UiRect> clip);
    void pointerDown(long id, glm::vec2 position);
    void pointerMove(long id, glm::vec2 position);
    void pointerUp(long id, glm::vec2 position);
    /// The selectables a press could reach now, with their screen bounds.
    std::vector<std::pair<GameObject*, UiRect>> reachable();

    Engine* engine_;
    std::vector<Canvas*> canvases_;
    std::vector<Node> nodes_;
    std::map<long, Press> presses_;
    Ref<GameObject> selected_;
    bool navigated_ = false;
};

} // namespace engine
