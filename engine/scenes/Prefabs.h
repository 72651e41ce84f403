#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class GameObject;
class Scene;

/// What a prefab builder knows about the object placed in the scene file. Positions and sizes are
/// in world units (y up); the rotation is in degrees counter-clockwise.
struct PrefabContext {
    explicit PrefabContext(Scene& s) : scene(s) {}

    Scene& scene;
    std::string className;
    std::string name;
    glm::vec2 position{0.0f}; ///< centre of the placed rectangle (or the point / polygon origin)
    glm::vec2 size{0.0f};     ///< world size of the placed rectangle; zero for points
    float rotation = 0.0f;
    int objectId = 0;         ///< the object's id in the scene file
    bool flipX = false;       ///< tile objects: the tile is mirrored
    bool flipY = false;
    /// Polygon and polyline objects: their points relative to `position`, unrotated.
    std::vector<glm::vec2> points;

    /// Refuses the placement (the scene then does not load); the message names what is wrong.
    void fail(std::string message) { error = std::move(message); }
    std::string error;
};

/// The classes that scene objects can name, each with a builder that makes the object tree in code
/// (visual parts, bodies, colliders, components) and returns its root, or nullptr after
/// PrefabContext::fail. The loader then names the root, puts it at the context's position and
/// rotation (build children relative to the root) and applies the object's properties.
/// Registration is process-wide; adding a class name again replaces its builder.
class Prefabs {
public:
    using Builder = std::function<GameObject*(PrefabContext&)>;

    static void add(std::string className, Builder builder);
    /// nullptr for an unknown class.
    static const Builder* find(std::string_view className);
    static std::vector<std::string> names();
};

} // namespace engine
