/*
 * Applies custom properties to built objects in two phases. apply() runs per object: it sets tag,
 * layer and plain fields at once, and queues parents and object references, whose targets may not
 * exist yet. link() runs when every object is built and resolves both queues through the id map,
 * field links first, then parents. A bad property is reported and skipped, so the others still
 * take effect.
 */
#include "engine/scenes/PropertyBinder.h"

#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/JsonFile.h"

namespace engine {

namespace {

/// The component and field a property name addresses: "field" on the root's one component
/// that declares it (failing that, the one component of the root's parts that does), or
/// "Class.field" on the root or its children.
std::pair<Component*, const FieldInfo*> resolveField(GameObject& root, const std::string& name, std::string& error) {
    // Only the first dot splits the name: "A.b.c" means the class "A" and the field "b.c".
    const auto dot = name.find('.');
    if (dot != std::string::npos) {
        const std::string cls = name.substr(0, dot);
        const std::string fieldName = name.substr(dot + 1);
        std::vector<GameObject*> tree{&root};
        // Walks the tree breadth-first, by index because the vector grows during the loop. The
        // component of that class nearest the root decides: if it lacks the field, the search ends
        // there and does not try deeper ones.
        for (std::size_t i = 0; i < tree.size(); ++i) {
            for (const auto& c : tree[i]->components()) {
                const ComponentType* type = ComponentTypes::of(*c);
                if (!type || type->name != cls) continue;
                if (const FieldInfo* f = type->field(fieldName)) return {c.get(), f};
                error = "unknown field " + inQuotes(name);
                return {nullptr, nullptr};
            }
            for (Transform* child : tree[i]->transform().children()) tree.push_back(&child->gameObject());
        }
        error = "unknown field " + inQuotes(name) + ": the object has no " + cls;
        return {nullptr, nullptr};
    }
    // The root's components first; a field that none of them declares may belong to one of the
    // prefab's parts (a lever's handle, a rail's block).
    std::vector<GameObject*> parts;
    // The root itself is left out of `parts`, so that its components are not searched a second
    // time with them.
    for (Transform* child : root.transform().children()) parts.push_back(&child->gameObject());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (Transform* child : parts[i]->transform().children()) parts.push_back(&child->gameObject());
    }
    std::vector<GameObject*> rootOnly{&root};
    // The parts are searched only if the root has no match. A field declared once on the root and
    // again on two children therefore resolves to the root without being ambiguous.
    for (std::vector<GameObject*>* objects : {&rootOnly, &parts}) {
        std::pair<Component*, const FieldInfo*> found{nullptr, nullptr};
        for (GameObject* object : *objects) {
            for (const auto& c : object->components()) {
                const ComponentType* type = ComponentTypes::of(*c);
                const FieldInfo* f = type ? type->field(name) : nullptr;
                if (!f) continue;
                // Two matches within one group are refused, even when they are components of the
                // same class on two parts, because picking one would depend on their order.
                if (found.first) {
                    error = "field " + inQuotes(name) + " is declared by more than one component; write Class." + name;
                    return {nullptr, nullptr};
                }
                found = {c.get(), f};
            }
        }
        if (found.first) return found;
    }
    error = "unknown field " + inQuotes(name);
    return {nullptr, nullptr};
}

/// Why a property cannot be a reference: the wrong type, or an object id out of range.
std::string notAReference(const MapProperty& p, const std::string& expects) {
    // With the right type, objectId can only have failed on the number. dump() prints the value
    // whatever JSON type it has.
    if (p.type == "object") return "the object id " + p.value.dump() + " is not a whole number from 0 to 2147483647";
    return "expects " + expects + ", the property is a " + p.type;
}

} // namespace

void PropertyBinder::apply(GameObject& object, const std::vector<MapProperty>& props, const std::string& where) {
    for (const MapProperty& p : props) {
        const std::string at = where + ": field " + inQuotes(p.name);
        // The reserved names are tested before any component field, so a field called "tag",
        // "layer" or "parent" can be reached only as "Class.tag" and so on.
        if (p.name == "tag") {
            if (p.type != "string" || !p.value.is_string()) {
                report_(at + ": expects string, the property is a " + p.type);
                continue;
            }
            object.setTag(p.value.get<std::string>());
            continue;
        }
        if (p.name == "layer") {
            const auto layer = p.type == "int" ? wholeNumber(p.value, 0, 31) : std::nullopt;
            if (!layer) {
                report_(at + ": expects an int from 0 to 31");
                continue;
            }
            object.setLayer(static_cast<int>(*layer));
            continue;
        }
        if (p.name == "parent") {
            auto target = objectId(p);
            if (!target) {
                report_(at + ": " + notAReference(p, "object"));
                continue;
            }
            // Id 0 means none: nothing is queued and the object keeps the parent it has.
            if (*target != 0) parents_.push_back({&object, *target, at});
            continue;
        }
        std::string why;
        auto [component, field] = resolveField(object, p.name, why);
        if (!component) {
            report_(where + ": " + why);
            continue;
        }
        if (field->kind == FieldKind::Object || field->kind == FieldKind::Component) {
            auto target = objectId(p);
            if (!target) {
                report_(at + ": " + notAReference(p, std::string(fieldKindName(field->kind)) + " reference"));
                continue;
            }
            // The component is kept as a raw pointer, next to a Ref to its owner that link() tests
            // before using it.
            if (*target != 0) links_.push_back({object.ref(), component, field, *target, at});
            continue;
        }
        if (field->kind == FieldKind::Data) {
            // With exceptions turned off, parse gives a discarded value for malformed text. A
            // value that is not a string is made discarded too, so the one test below catches
            // both.
            const nlohmann::json data = p.value.is_string() ? nlohmann::json::parse(p.value.get<std::string>(), nullptr, false)
                                                            : nlohmann::json(nlohmann::json::value_t::discarded);
            if (p.type != "string" || data.is_discarded()) {
                report_(at + ": expects data, a string property holding JSON");
                continue;
            }
            // setData returns its complaint as text; empty means the data was accepted.
            if (const std::string error = field->setData(*component, data); !error.empty()) report_(at + ": " + error);
            continue;
        }
        auto value = toFieldValue(p, field->kind, mapFile_, why);
        if (!value) {
            report_(at + ": " + why);
            continue;
        }
        field->set(*component, *value);
    }
}

// The queues are not emptied here, so a second call would go through the same links and parents
// again.
void PropertyBinder::link(const std::unordered_map<int, GameObject*>& objects) {
    auto describe = [](int id, GameObject& o) { return "object " + std::to_string(id) + " " + inQuotes(o.name()); };
    for (const PendingLink& link : links_) {
        auto it = objects.find(link.target);
        if (it == objects.end()) {
            report_(link.where + ": refers to object " + std::to_string(link.target) + ", which is not in the map");
            continue;
        }
        // An owner destroyed since apply() took its component with it, so the link is dropped
        // without a report.
        if (!link.owner) continue;
        if (!link.field->link(*link.component, *it->second)) {
            report_(link.where + ": " + describe(link.target, *it->second) + " has no " + ComponentTypes::nameOf(link.field->target));
        }
    }
    for (const PendingParent& p : parents_) {
        auto it = objects.find(p.target);
        if (it == objects.end()) {
            report_(p.where + ": refers to object " + std::to_string(p.target) + ", which is not in the map");
        } else if (!p.child->transform().setParent(&it->second->transform(), true)) {
            report_(p.where + ": " + describe(p.target, *it->second) + " is the object itself or one of its children");
        }
    }
}

} // namespace engine
