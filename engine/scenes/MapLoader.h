#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileProvider;
class GameObject;
class Scene;

/// What loading a scene file gave.
struct MapLoadResult {
    /// Every problem found, each naming the file and, where it applies, the object (id and name)
    /// and the field. Empty when the scene loaded.
    std::vector<std::string> errors;
    /// The built objects by their id in the file (layers are not in it).
    std::unordered_map<int, GameObject*> objects;
    /// What the scene checker refuses although the scene loads: an object placed outside the
    /// map, a rectangle less than a pixel wide or high. Each names the file and the object.
    std::vector<std::string> warnings;
    /// The images that the map's tilesets draw, as asset paths.
    std::set<std::string> images;

    bool ok() const { return errors.empty(); }
    /// The errors, one per line.
    std::string message() const;
};

/// Builds `scene` from a Tiled JSON map (`path` relative to the root of `files`): tile layers
/// become objects that draw their tiles and carry the terrain's merged chain colliders, object
/// layers and group layers become parent objects, every placed object is built by the prefab its
/// class names and gets its custom properties as component fields; object references are linked
/// once everything is built. Never throws and never crashes on a malformed file: with any error
/// the result lists it and the scene holds a partial build that the caller discards.
/// Conventions: docs/scenes.md.
MapLoadResult loadMap(Scene& scene, const FileProvider& files, const std::string& path);

} // namespace engine
