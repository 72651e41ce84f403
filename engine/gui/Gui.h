#pragma once

namespace engine {

class Engine;

/// The immediate-mode GUI. Widgets may only be used between beginFrame and endFrame, that is,
/// from a component's onGui.
class Gui {
public:
    explicit Gui(Engine& engine);
    ~Gui();
    void beginFrame();
    void endFrame();

private:
    Engine* engine_;
};

} // namespace engine
