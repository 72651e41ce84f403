#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// One pointer's event as an interface element sees it; positions in logical screen pixels.
struct PointerEventData {
    long pointerId = 0;          ///< a finger's id, or Input::kMouseId
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f}; ///< where this pointer went down
    glm::vec2 delta{0.0f};       ///< movement since the pointer's previous event
};

/// Pointer hooks for interface components. A component that also derives from this interface
/// hears the pointer events of its element; they are called from the interface's dispatch, at
/// the start of the frame before any start or update. Every hook is optional.
///
/// A press goes to the nearest object, from the one hit up through its parents, that has an
/// enabled handler; all enabled handlers on that object hear it. That object then holds the
/// pointer: it hears the pointer going up wherever that happens, and a click when it happens over
/// the same object. Each finger holds its own element, so several can be held at once.
/// Dragging goes to the nearest object that handles drags (a scroll view, a slider): when that is
/// not the pressed object, the press is released (no click) as the drag begins.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void onPointerDown(const PointerEventData& /*event*/) {}
    virtual void onPointerUp(const PointerEventData& /*event*/) {}
    virtual void onPointerClick(const PointerEventData& /*event*/) {}

    /// Whether this element takes drags; the drag hooks are only called when it does.
    virtual bool handlesDrag() const { return false; }
    virtual void onBeginDrag(const PointerEventData& /*event*/) {}
    virtual void onDrag(const PointerEventData& /*event*/) {}
    virtual void onEndDrag(const PointerEventData& /*event*/) {}

    /// Whether this element takes the mouse wheel over it.
    virtual bool handlesScroll() const { return false; }
    virtual void onScroll(glm::vec2 /*notches*/) {}
};

} // namespace engine
