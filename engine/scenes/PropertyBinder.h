#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scenes/MapProperties.h"

namespace engine {

class Component;
class GameObject;
struct FieldInfo;

/// Sets a scene file's custom properties on the objects built from it, and links their object
/// references once every object exists. Names with a meaning of their own: "tag", "layer",
/// "parent"; any other is a component field, "field" or "Class.field" (docs/scenes.md).
class PropertyBinder {
public:
    /// Receives each problem, already naming the file, the object and the field.
    using Report = std::function<void(const std::string&)>;

    PropertyBinder(std::string mapFile, Report report) : mapFile_(std::move(mapFile)), report_(std::move(report)) {}

    /// Sets the plain values at once and keeps the references for link(). `where` names the
    /// object in messages ("scenes/a.tmj: object 4 'door'").
    void apply(GameObject& object, const std::vector<MapProperty>& props, const std::string& where);
    /// Links the kept references to the built objects, by their ids in the file.
    void link(const std::unordered_map<int, GameObject*>& objects);

private:
    /// A field that links to another object, set once every object exists.
    struct PendingLink {
        Ref<GameObject> owner;
        Component* component;
        const FieldInfo* field;
        int target;
        std::string where;
    };

    struct PendingParent {
        GameObject* child;
        int target;
        std::string where;
    };

    std::string mapFile_;
    Report report_;
    std::vector<PendingLink> links_;
    std::vector<PendingParent> parents_;
};

} // namespace engine
