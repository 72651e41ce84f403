#pragma once

#include <string>

namespace engine {

class Engine;
class GameObject;
class Scene;
class Transform;
struct ScreenLayout;

/// Builds a parsed layout into `scene`: a canvas root becomes a new top-level object, any other
/// root a child of `parent`. Components named by the layout are created through the component
/// registry, their fields set and their "@element" references linked once the whole tree exists;
/// button listeners call registered component actions by name, looked up at each click (in the
/// layout's own tree first, then in the scene and among the survivors), so a target created later
/// or destroyed meanwhile is handled. Nothing, with a reason naming the file, the element and the
/// field, when a class, field, action or reference is unknown; the objects made so far are
/// destroyed at the end of the frame.
GameObject* buildScreenLayout(Scene& scene, const ScreenLayout& layout, std::string& error, Transform* parent = nullptr);

/// Reads the layout file at `path` (under the asset folder) and builds it, as above.
GameObject* buildScreenLayoutFile(Scene& scene, const std::string& path, std::string& error,
                                  Transform* parent = nullptr);

} // namespace engine
