#include "engine/ui/UiSystem.h"

namespace engine {

UiSystem::UiSystem(Engine& engine) : engine_(&engine) {}
UiSystem::~UiSystem() = default;
void UiSystem::dispatch(const Input& /*input*/) {}
std::optional<glm::vec2> UiSystem::screenCenterOf(const GameObject& /*object*/) const { return std::nullopt; }

} // namespace engine
