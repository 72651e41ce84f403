/*
 * Keeps the process-wide register of component types and uses it to turn a game object's
 * components into JSON. addType() files one shared description under both its name and its C++
 * type; find() looks it up by name, of() by a component's type. fieldsToJson() goes through of()
 * and then calls each field's getter.
 */
#include "engine/scenes/Fields.h"

#include <cstdlib>
#include <map>
#include <memory>

#include <cxxabi.h>

namespace engine {

namespace {

struct Registry {
    // std::less<> lets find() look up a string_view without building a string.
    std::map<std::string, std::shared_ptr<ComponentType>, std::less<>> byName;
    std::map<std::type_index, std::shared_ptr<ComponentType>> byType;
};

// Built on first use, so types can be registered during static initialisation, whatever the order
// of the source files.
Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

const char* fieldKindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::Int: return "int";
    case FieldKind::Float: return "float";
    case FieldKind::Bool: return "bool";
    case FieldKind::String: return "string";
    case FieldKind::Vec2: return "vector2";
    case FieldKind::Vec3: return "vector3";
    case FieldKind::Colour: return "color";
    case FieldKind::Object: return "object";
    case FieldKind::Component: return "component";
    case FieldKind::Data: return "data";
    }
    return "?";
}

const FieldInfo* ComponentType::field(std::string_view fieldName) const {
    for (const FieldInfo& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

const ActionInfo* ComponentType::action(std::string_view actionName) const {
    for (const ActionInfo& a : actions) {
        if (a.name == actionName) return &a;
    }
    return nullptr;
}

void ComponentTypes::addType(std::string name, std::type_index type, std::vector<FieldInfo> fields,
                             std::vector<ActionInfo> actions, std::function<Component&(GameObject&)> create) {
    Registry& r = registry();
    auto entry = std::make_shared<ComponentType>();
    entry->name = name;
    entry->type = type;
    entry->fields = std::move(fields);
    entry->actions = std::move(actions);
    entry->create = std::move(create);
    // When a name passes to another C++ type, the old type's entry goes too, or of() would still
    // find the replaced description. This has to run before byName is overwritten below. Replacing
    // an entry can free the old description, so pointers from find() and of() should not be held
    // across a new registration.
    if (auto old = r.byName.find(name); old != r.byName.end() && old->second->type != type) {
        r.byType.erase(old->second->type);
    }
    r.byName[std::move(name)] = entry;
    r.byType[type] = entry;
}

const ComponentType* ComponentTypes::find(std::string_view name) {
    const Registry& r = registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentTypes::of(const Component& component) {
    const Registry& r = registry();
    auto it = r.byType.find(typeid(component));
    return it == r.byType.end() ? nullptr : it->second.get();
}

std::string ComponentTypes::nameOf(std::type_index type) {
    // An unregistered type falls back to its demangled C++ name without the namespace:
    // "engine::Door" gives "Door".
    const Registry& r = registry();
    if (auto it = r.byType.find(type); it != r.byType.end()) return it->second->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc, so it is released with free, which accepts
    // null.
    std::free(demangled);
    if (auto colon = out.rfind("::"); colon != std::string::npos) out = out.substr(colon + 2);
    return out;
}

nlohmann::json fieldsToJson(const GameObject& object) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& c : object.components()) {
        const ComponentType* type = ComponentTypes::of(*c);
        // Components of unregistered types are left out.
        if (!type) continue;
        nlohmann::json values = nlohmann::json::object();
        for (const FieldInfo& f : type->fields) values[f.name] = f.get(*c);
        // Keyed by type name, so of two components of one type the later one's values remain.
        out[type->name] = std::move(values);
    }
    return out;
}

} // namespace engine
