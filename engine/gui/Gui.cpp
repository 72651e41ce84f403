#include "engine/gui/Gui.h"

namespace engine {

Gui::Gui(Engine& engine) : engine_(&engine) {}
Gui::~Gui() = default;
void Gui::beginFrame() {}
void Gui::endFrame() {}

} // namespace engine
