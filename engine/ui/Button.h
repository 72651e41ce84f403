#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

/// A push button. Listeners run in the order they were added, from the interface's dispatch at
/// the start of the frame: press listeners when a pointer goes down on it and click listeners
/// when that pointer goes up over it, both only while it is interactable; release listeners
/// whenever a pointer that held it goes up (wherever), so a hold always ends.
class Button : public Selectable {
public:
    void onClick(std::function<void()> listener) { clickListeners_.push_back(std::move(listener)); }
    void onPress(std::function<void()> listener) { pressListeners_.push_back(std::move(listener)); }
    void onRelease(std::function<void()> listener) { releaseListeners_.push_back(std::move(listener)); }
    void clearClickListeners() { clickListeners_.clear(); }
    /// Runs the click listeners as a tap would.
    void click();

    void onPointerDown(const PointerEventData& event) override;
    void onPointerUp(const PointerEventData& event) override;
    void onPointerClick(const PointerEventData& event) override;

private:
    static void run(const std::vector<std::function<void()>>& listeners);

    std::vector<std::function<void()>> clickListeners_;
    std::vector<std::function<void()>> pressListeners_;
    std::vector<std::function<void()>> releaseListeners_;
};

} // namespace engine
