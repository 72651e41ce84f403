#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

/// What an editable field holds. Colour is a glm::vec4 (r, g, b, a in 0..1); Data is structured
/// data (a list of records, ...) read from JSON.
enum class FieldKind { Int, Float, Bool, String, Vec2, Vec3, Colour, Object, Component, Data };

/// "int", "float", ... as used in error messages.
const char* fieldKindName(FieldKind kind);

/// A plain (non-reference) value for a field, of the alternative that matches the field's kind.
using FieldValue = std::variant<int, float, bool, std::string, glm::vec2, glm::vec3, glm::vec4>;

/// One editable field of a component class, type-erased so that the scene loader, the scene
/// checker and the state dump share one description.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    bool required = false;      ///< the scene checker reports a reference field left empty
    std::type_index target = typeid(void); ///< Component kind: the linked class
    /// Plain kinds: stores a value whose alternative matches `kind` (others are ignored).
    std::function<void(Component&, const FieldValue&)> set;
    /// Reference kinds: links to `target` (Object) or to the linked class found on `target` or
    /// its children (Component). False when `target` has no such component.
    std::function<bool(Component&, GameObject& target)> link;
    /// Data kind: stores what `value` describes; returns what was wrong with it, empty when stored.
    std::function<std::string(Component&, const nlohmann::json& value)> setData;
    /// Reference kinds: whether the link is set (and alive).
    std::function<bool(const Component&)> isSet;
    /// The current value as JSON: numbers, strings, arrays for vectors, the linked object's name
    /// (or null) for references.
    std::function<nlohmann::json(const Component&)> get;
};

/// An operation of a component class that data can call by name: a button in an interface layout
/// file runs "InputManager.btnPause" through it.
struct ActionInfo {
    std::string name;
    std::function<void(Component&)> call;
};

namespace detail {
template <class V>
struct RefTarget {
    using type = void;
};
template <class U>
struct RefTarget<Ref<U>> {
    using type = U;
};
} // namespace detail

/// Collects the editable fields of component class T. A component declares them once:
///
///     static void describe(engine::Fields<Diamond>& f) {
///         f.field("index", &Diamond::index).field("audioDiamond", &Diamond::audioDiamond).required();
///     }
///
/// Supported member types: int, float, bool, std::string, glm::vec2, glm::vec3, glm::vec4 (a
/// colour), Ref<GameObject> and Ref<C> for a component class C (complete where describe is defined).
template <class T>
class Fields {
public:
    /// `member` may belong to a base class of T.
    template <class V, class B>
        requires std::is_base_of_v<B, T>
    Fields& field(std::string name, V B::*member) {
        FieldInfo info;
        info.name = std::move(name);
        if constexpr (std::is_same_v<V, Ref<GameObject>>) {
            info.kind = FieldKind::Object;
            info.link = [member](Component& c, GameObject& target) {
                if (auto* self = dynamic_cast<T*>(&c)) self->*member = target.ref();
                return true;
            };
            addRefReaders(info, member);
        } else if constexpr (!std::is_void_v<typename detail::RefTarget<V>::type>) {
            using U = typename detail::RefTarget<V>::type;
            static_assert(std::is_base_of_v<Component, U>, "Ref fields link objects or components");
            info.kind = FieldKind::Component;
            info.target = typeid(U);
            info.link = [member](Component& c, GameObject& target) {
                U* found = target.getComponentInChildren<U>();
                if (!found) return false;
                if (auto* self = dynamic_cast<T*>(&c)) self->*member = refTo(found);
                return true;
            };
            addRefReaders(info, member);
        } else {
            info.kind = plainKind<V>();
            info.set = [member](Component& c, const FieldValue& value) {
                auto* self = dynamic_cast<T*>(&c);
                const V* v = std::get_if<V>(&value);
                if (self && v) self->*member = *v;
            };
            info.get = [member](const Component& c) -> nlohmann::json {
                const auto* self = dynamic_cast<const T*>(&c);
                if (!self) return nullptr;
                return toJson(self->*member);
            };
        }
        fields_.push_back(std::move(info));
        return *this;
    }

    /// A field of structured data, written as JSON in layout files and as a JSON text in a
    /// scene file's string property. V converts from and to JSON (nlohmann's from_json / to_json);
    /// a value that does not convert is refused with the converter's reason.
    template <class V, class B>
        requires std::is_base_of_v<B, T>
    Fields& data(std::string name, V B::*member) {
        FieldInfo info;
        info.name = std::move(name);
        info.kind = FieldKind::Data;
        info.setData = [member](Component& c, const nlohmann::json& value) -> std::string {
            auto* self = dynamic_cast<T*>(&c);
            if (!self) return {};
            try {
                self->*member = value.get<V>();
            } catch (const nlohmann::json::exception& e) {
                return e.what();
            }
            return {};
        };
        info.get = [member](const Component& c) -> nlohmann::json {
            const auto* self = dynamic_cast<const T*>(&c);
            if (!self) return nullptr;
            return nlohmann::json(self->*member);
        };
        fields_.push_back(std::move(info));
        return *this;
    }

    /// An operation that data may call by name (no arguments, no result).
    template <class B>
        requires std::is_base_of_v<B, T>
    Fields& action(std::string name, void (B::*method)()) {
        actions_.push_back({std::move(name), [method](Component& c) {
                                if (auto* self = dynamic_cast<T*>(&c)) (self->*method)();
                            }});
        return *this;
    }

    /// An operation with its arguments fixed: `f.action("CloseWindow", [](RateGame& g) { g.CloseWindow(false); })`.
    Fields& action(std::string name, std::function<void(T&)> call) {
        actions_.push_back({std::move(name), [call = std::move(call)](Component& c) {
                                if (auto* self = dynamic_cast<T*>(&c)) call(*self);
                            }});
        return *this;
    }

    /// Marks the field declared last as one the scene checker must see set.
    Fields& required() {
        if (!fields_.empty()) fields_.back().required = true;
        return *this;
    }

    std::vector<FieldInfo> take() { return std::move(fields_); }
    std::vector<ActionInfo> takeActions() { return std::move(actions_); }

private:
    template <class V>
    static constexpr FieldKind plainKind() {
        if constexpr (std::is_same_v<V, int>) return FieldKind::Int;
        else if constexpr (std::is_same_v<V, float>) return FieldKind::Float;
        else if constexpr (std::is_same_v<V, bool>) return FieldKind::Bool;
        else if constexpr (std::is_same_v<V, std::string>) return FieldKind::String;
        else if constexpr (std::is_same_v<V, glm::vec2>) return FieldKind::Vec2;
        else if constexpr (std::is_same_v<V, glm::vec3>) return FieldKind::Vec3;
        else if constexpr (std::is_same_v<V, glm::vec4>) return FieldKind::Colour;
        else static_assert(sizeof(V) == 0, "unsupported field type");
    }

    template <class V>
    static nlohmann::json toJson(const V& v) {
        if constexpr (std::is_same_v<V, glm::vec2>) return nlohmann::json::array({v.x, v.y});
        else if constexpr (std::is_same_v<V, glm::vec3>) return nlohmann::json::array({v.x, v.y, v.z});
        else if constexpr (std::is_same_v<V, glm::vec4>) return nlohmann::json::array({v.x, v.y, v.z, v.w});
        else return v;
    }

    template <class V, class B>
    static void addRefReaders(FieldInfo& info, V B::*member) {
        info.isSet = [member](const Component& c) {
            const auto* self = dynamic_cast<const T*>(&c);
            return self && static_cast<bool>(self->*member);
        };
        info.get = [member](const Component& c) -> nlohmann::json {
            const auto* self = dynamic_cast<const T*>(&c);
            const auto* target = self ? (self->*member).get() : nullptr;
            if (!target) return nullptr;
            if constexpr (std::is_same_v<V, Ref<GameObject>>) return target->name();
            else return target->gameObject().name();
        };
    }

    std::vector<FieldInfo> fields_;
    std::vector<ActionInfo> actions_;
};

/// A registered component class: its name in scene files and its editable fields.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<ActionInfo> actions;
    /// Adds a new component of this class to an object (classes with a default constructor);
    /// empty otherwise.
    std::function<Component&(GameObject&)> create;
    const FieldInfo* field(std::string_view fieldName) const;
    const ActionInfo* action(std::string_view actionName) const;
};

/// The component classes that scene files can address, by name. Registration is process-wide and
/// idempotent: adding a name again replaces its entry.
class ComponentTypes {
public:
    /// Registers T under `name` with the fields and actions of T::describe (none when T has no
    /// describe).
    template <class T>
    static void add(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        Fields<T> f;
        if constexpr (requires { T::describe(f); }) T::describe(f);
        addType(std::move(name), typeid(T), f.take(), f.takeActions(), creator<T>());
    }
    /// Registers T with fields described outside the class (engine components).
    template <class T>
    static void add(std::string name, void (*describe)(Fields<T>&)) {
        Fields<T> f;
        describe(f);
        addType(std::move(name), typeid(T), f.take(), f.takeActions(), creator<T>());
    }

    static const ComponentType* find(std::string_view name);
    /// The registered class of this component's dynamic type, or nullptr.
    static const ComponentType* of(const Component& component);
    /// A class's name for messages: its registered name, else its C++ name.
    static std::string nameOf(std::type_index type);

private:
    template <class T>
    static std::function<Component&(GameObject&)> creator() {
        if constexpr (std::is_default_constructible_v<T>) {
            return [](GameObject& o) -> Component& { return o.addComponent<T>(); };
        } else {
            return {};
        }
    }
    static void addType(std::string name, std::type_index type, std::vector<FieldInfo> fields,
                        std::vector<ActionInfo> actions, std::function<Component&(GameObject&)> create);
};

/// Every registered component of `object` with its field values: {"KimCuong": {"index": 2, ...}}.
nlohmann::json fieldsToJson(const GameObject& object);

} // namespace engine
