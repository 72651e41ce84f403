#include "engine/ui/WorldAnchor.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void WorldAnchor::lateUpdate() {
    const GameObject* followed = target.get();
    const Transform* parent = transform().parent();
    Camera* camera = Camera::main(engine());
    if (!followed || !parent || !camera) return;
    const glm::vec3 world = followed->transform().position() + glm::vec3(offset, 0.0f);
    const glm::vec3 screen = camera->worldToScreen(world);
    // Local positions of interface elements are measured from the parent's pivot, in its space.
    const auto local = engine().ui().screenToLocal(parent->gameObject(), glm::vec2(screen));
    if (local) transform().setLocalPosition({*local, transform().localPosition().z});
}

} // namespace engine
