/*
 * Turns a parsed layout into live objects in passes that depend on each other. The first creates
 * the object tree and records which object came from which element; the second adds the named
 * components, sets their plain fields and binds button listeners; the last resolves the "@element"
 * fields, which may point anywhere in the tree. The first failure ends the work with a message and
 * discards the tree. Listeners outlive the builder, so they carry names and a reference to the
 * root rather than pointers to the components they call.
 */
#include "engine/ui/LayoutBuilder.h"

#include <cmath>
#include <limits>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/FileProvider.h"
#include "engine/scenes/JsonFile.h"
#include "engine/scenes/MapProperties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {

using nlohmann::json;
using Kind = LayoutElement::Kind;

/// The first component of `type` in the tree under `root`, breadth first.
Component* findIn(GameObject& root, std::type_index type) {
    // The queue grows while it is walked, so it is indexed rather than iterated: push_back may
    // move its storage.
    std::vector<GameObject*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& c : queue[i]->components()) {
            // typeid gives the dynamic type and the comparison is exact, so a component of a class
            // derived from `type` is not a match.
            if (std::type_index(typeid(*c)) == type) return c.get();
        }
        for (Transform* child : queue[i]->transform().children()) queue.push_back(&child->gameObject());
    }
    return nullptr;
}

// The wider fallback behind findIn: it takes the first match in the scene's object order, passing
// over objects already marked destroyed.
Component* findInScene(const Scene& scene, std::type_index type) {
    for (const auto& o : scene.objects()) {
        if (o->destroyed()) continue;
        for (const auto& c : o->components()) {
            if (std::type_index(typeid(*c)) == type) return c.get();
        }
    }
    return nullptr;
}

/// A button listener that runs `Class.action` on the nearest such component at each click.
std::function<void()> actionCall(GameObject& layoutRoot, std::string cls, std::string action) {
    // Names are captured by value and the root through its ref, because the listener can run long
    // after the builder and its layout are gone. Class and action are looked up again at each
    // click, and the call does nothing when the ref yields no root.
    return [root = layoutRoot.ref(), cls = std::move(cls), action = std::move(action)] {
        const ComponentType* type = ComponentTypes::find(cls);
        const ActionInfo* info = type ? type->action(action) : nullptr;
        GameObject* r = root.get();
        if (!info || !r) return;
        Component* target = findIn(*r, type->type);
        if (!target) target = findInScene(r->scene(), type->type);
        if (!target) target = findInScene(r->scene().engine().scenes().persistentScene(), type->type);
        if (!target) {
            r->scene().engine().log().error("interface: no " + cls + " in the scene for " + cls + "." + action);
            return;
        }
        info->call(*target);
    };
}

// Converts strictly: a wrong JSON type gives nothing, which addComponents turns into an error. A
// whole number is accepted for a Float, but 3.0 is refused for an Int, because the JSON library
// stores it as floating point.
std::optional<FieldValue> toValue(const json& v, FieldKind kind) {
    // Lets the vector cases share one check. Being an array is tested here because size() also
    // counts the members of an object, so {"x": 1, "y": 2} would pass the length test alone.
    auto numberAt = [&](std::size_t i) -> std::optional<float> {
        if (!v.is_array() || i >= v.size() || !v[i].is_number() || !std::isfinite(v[i].get<double>())) return std::nullopt;
        return v[i].get<float>();
    };
    switch (kind) {
    case FieldKind::Int:
        // The range is compared as long long before narrowing, so 3000000000 is refused instead of
        // turning into some other int.
        if (!v.is_number_integer() || v.get<long long>() < std::numeric_limits<int>::min() ||
            v.get<long long>() > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return FieldValue(v.get<int>());
    case FieldKind::Float:
        if (!v.is_number() || !std::isfinite(v.get<double>())) return std::nullopt;
        return FieldValue(v.get<float>());
    case FieldKind::Bool:
        if (!v.is_boolean()) return std::nullopt;
        return FieldValue(v.get<bool>());
    case FieldKind::String:
        if (!v.is_string()) return std::nullopt;
        return FieldValue(v.get<std::string>());
    case FieldKind::Vec2:
        if (v.size() != 2 || !numberAt(0) || !numberAt(1)) return std::nullopt;
        return FieldValue(glm::vec2(*numberAt(0), *numberAt(1)));
    case FieldKind::Vec3:
        if (v.size() != 3 || !numberAt(0) || !numberAt(1) || !numberAt(2)) return std::nullopt;
        return FieldValue(glm::vec3(*numberAt(0), *numberAt(1), *numberAt(2)));
    case FieldKind::Colour:
        if (v.is_string()) {
            if (auto c = parseColour(v.get<std::string>())) return FieldValue(*c);
            return std::nullopt;
        }
        if (v.size() != 4 || !numberAt(0) || !numberAt(1) || !numberAt(2) || !numberAt(3)) return std::nullopt;
        return FieldValue(glm::vec4(*numberAt(0), *numberAt(1), *numberAt(2), *numberAt(3)));
    // These kinds hold no plain value: addComponents takes them out before calling, linking the
    // first two later and handing Data to the field's own setter.
    case FieldKind::Object:
    case FieldKind::Component:
    case FieldKind::Data: break;
    }
    return std::nullopt;
}

// Good for one build: the lists, the root and the error are not reset. It keeps a reference to the
// layout and pointers to its elements, so the layout must stay alive and unmoved until build()
// returns.
class Builder {
public:
    Builder(Scene& scene, const ScreenLayout& layout) : scene_(scene), layout_(layout) {}

    GameObject* build(Transform* parent, std::string& error) {
        GameObject& root = make(layout_.root, parent);
        // actionCall and element() both start from root_, so it must be set before listeners are
        // bound or references linked.
        root_ = &root;
        bool ok = true;
        // Once `ok` is false the && skips the rest, so error_ keeps the first failure. make()
        // recorded parents before their children, so components are created in that order.
        for (const Made& m : made_) ok = ok && addComponents(m) && bindListeners(m);
        if (!ok || !linkReferences()) {
            error = error_;
            scene_.destroy(root);
            return nullptr;
        }
        return &root;
    }

private:
    struct Made {
        const LayoutElement* element;
        GameObject* object;
    };
    struct Link {
        const LayoutElement* element;
        Component* component;
        const FieldInfo* field;
        std::string name; ///< "Class.field"
        nlohmann::json value;
    };

    bool fail(const LayoutElement& e, const std::string& what) {
        error_ = layout_.file + ": element '" + e.path + "': " + what;
        return false;
    }

    // Creates the object for an element, then recurses into its children. Optional colours and
    // raycast flags are applied only when given, so the widget's own defaults survive; hitPadding
    // and preserveAspect are always written when the object carries an Image.
    GameObject& make(const LayoutElement& e, Transform* parent) {
        GameObject* o = nullptr;
        Transform* childParent = nullptr;
        const bool top = parent == nullptr;
        switch (e.kind) {
        case Kind::Canvas: o = &createCanvas(scene_, e.name, e.sortingOrder); break;
        case Kind::Element:
            o = top ? &scene_.createObject(e.name) : &createElement(scene_, e.name, *parent, e.anchoring, e.position);
            break;
        case Kind::Sound: {
            o = &scene_.createObject(e.name, parent);
            auto& source = o->addComponent<SoundSource>();
            source.clip = e.clip;
            source.loop = e.loop;
            source.music = e.music;
            source.volume = e.volume;
            break;
        }
        case Kind::Image: o = &createImage(scene_, e.name, *host(parent), e.anchoring, e.position, e.sprite).gameObject(); break;
        case Kind::Text: {
            Text& t = createText(scene_, e.name, *host(parent), e.anchoring, e.position, e.text, e.fontSize.value_or(28.0f), e.align);
            t.verticalAlignment = e.valign;
            t.wrap = e.wrap;
            if (e.textColor) t.color = *e.textColor;
            o = &t.gameObject();
            break;
        }
        case Kind::Button: {
            Button& b = createButton(scene_, e.name, *host(parent), e.anchoring, e.position, e.sprite, e.text);
            o = &b.gameObject();
            // The caption is a child object named "Label"; without one, the text settings have
            // nothing to act on and are skipped.
            if (Transform* label = o->transform().find("Label")) {
                if (auto* t = label->gameObject().getComponent<Text>()) {
                    if (e.fontSize) t->fontSize = *e.fontSize;
                    if (e.textColor) t->color = *e.textColor;
                }
            }
            break;
        }
        case Kind::Slider: o = &createSlider(scene_, e.name, *host(parent), e.anchoring, e.position).gameObject(); break;
        case Kind::TextInput:
            o = &createTextInput(scene_, e.name, *host(parent), e.anchoring, e.position, e.placeholder).gameObject();
            break;
        case Kind::ScrollView: {
            ScrollView& s = createScrollView(scene_, e.name, *host(parent), e.anchoring, e.position, e.contentSize);
            o = &s.gameObject();
            // Children of a scroll view hang under its content object instead of the view itself;
            // if there is no content, they fall back to the view.
            if (RectTransform* content = s.content.get()) childParent = &content->gameObject().transform();
            break;
        }
        }
        if (auto* image = o->getComponent<Image>()) {
            if (e.color) image->color = *e.color;
            image->hitPadding = e.hitPadding;
            image->preserveAspect = e.preserveAspect;
            if (e.raycastTarget) image->raycastTarget = *e.raycastTarget;
        }
        if (auto* text = o->getComponent<Text>(); text && e.raycastTarget) text->raycastTarget = *e.raycastTarget;
        // Recorded before the children are made, which puts a parent ahead of its descendants in
        // made_. The address of `e` stays valid because the layout is not changed during the
        // build.
        made_.push_back({&e, o});
        for (const LayoutElement& child : e.children) make(child, childParent ? childParent : &o->transform());
        // The layout's own components are added after this, in addComponents, so they are created
        // on an object that is already inactive.
        if (!e.active) o->setActive(false);
        return *o;
    }

    /// Interface elements need a parent; a root that is not a canvas hangs under a bare object.
    Transform* host(Transform* parent) {
        if (parent) return parent;
        return &scene_.createObject("layout").transform();
    }

    /// "@name" is the first element of that name in the layout, breadth first; "@a/b" a path
    /// from the root's children.
    GameObject* element(const std::string& ref) const {
        const std::string name = ref.substr(1);
        if (name.find('/') != std::string::npos) {
            Transform* t = root_->transform().find(name);
            return t ? &t->gameObject() : nullptr;
        }
        // The walk begins with the root itself and covers objects the widget functions created,
        // not just the layout's elements; with two of the same name at different depths, the
        // shallower wins.
        std::vector<GameObject*> queue{root_};
        for (std::size_t i = 0; i < queue.size(); ++i) {
            if (queue[i]->name() == name) return queue[i];
            for (Transform* child : queue[i]->transform().children()) queue.push_back(&child->gameObject());
        }
        return nullptr;
    }

    /// Creates the element's components and sets their plain fields; references wait in
    /// `links_` until every component of the layout exists.
    bool addComponents(const Made& m) {
        for (const auto& [cls, fields] : m.element->components) {
            const ComponentType* type = ComponentTypes::find(cls);
            if (!type) return fail(*m.element, "unknown component class '" + cls + "'");
            if (!type->create) return fail(*m.element, "component class '" + cls + "' cannot be made from data");
            Component& component = type->create(*m.object);
            for (const auto& [name, value] : fields.items()) {
                const FieldInfo* field = type->field(name);
                if (!field) return fail(*m.element, "unknown field '" + cls + "." + name + "'");
                // The target or its components may not exist yet, for instance when an element
                // refers to one further down, so the link is stored together with what its error
                // message needs.
                if (field->kind == FieldKind::Object || field->kind == FieldKind::Component) {
                    links_.push_back({m.element, &component, field, cls + "." + name, value});
                    continue;
                }
                if (field->kind == FieldKind::Data) {
                    // A Data field takes the raw JSON and answers with a reason; an empty string
                    // means success.
                    const std::string why = field->setData(component, value);
                    if (!why.empty()) return fail(*m.element, "field '" + cls + "." + name + "': " + why);
                    continue;
                }
                std::optional<FieldValue> v = toValue(value, field->kind);
                if (!v) {
                    return fail(*m.element, "field '" + cls + "." + name + "' expects " + fieldKindName(field->kind) +
                                                ", the layout gives " + value.dump());
                }
                field->set(component, *v);
            }
        }
        return true;
    }

    // Runs after addComponents has finished for the whole layout, so a target's components are in
    // place whatever the order of the elements.
    bool linkReferences() {
        for (const Link& l : links_) {
            // A value that is not a string becomes an empty one and fails the same "@" check,
            // which gives a single message for both mistakes.
            const std::string ref = l.value.is_string() ? l.value.get<std::string>() : std::string();
            if (!ref.starts_with("@")) return fail(*l.element, "field '" + l.name + "' expects \"@element\"");
            GameObject* target = element(ref);
            if (!target) return fail(*l.element, "field '" + l.name + "': no element '" + ref.substr(1) + "'");
            if (!l.field->link(*l.component, *target)) {
                return fail(*l.element, "field '" + l.name + "': element '" + ref.substr(1) + "' has no " +
                                            ComponentTypes::nameOf(l.field->target));
            }
        }
        return true;
    }

    // Class and action are checked at build time, so a misspelt name fails here rather than at a
    // click. The target component itself is not required yet: actionCall looks for it at each
    // click.
    bool bindListeners(const Made& m) {
        auto* button = m.object->getComponent<Button>();
        auto bind = [&](const std::vector<std::string>& names, void (Button::*add)(std::function<void()>)) {
            for (const std::string& full : names) {
                // "Shop.buy.all" splits at the first dot into "Shop" and "buy.all"; without a dot
                // the whole text is the class and the action is empty.
                const auto dot = full.find('.');
                const std::string cls = full.substr(0, dot);
                const std::string action = dot == std::string::npos ? std::string() : full.substr(dot + 1);
                const ComponentType* type = ComponentTypes::find(cls);
                if (!type) return fail(*m.element, "unknown component class '" + cls + "' in '" + full + "'");
                if (!type->action(action)) return fail(*m.element, "'" + cls + "' has no action '" + action + "'");
                (button->*add)(actionCall(*root_, cls, action));
            }
            return true;
        };
        if (!button) return true;
        return bind(m.element->onPress, &Button::onPress) && bind(m.element->onClick, &Button::onClick) &&
               bind(m.element->onRelease, &Button::onRelease);
    }

    Scene& scene_;
    const ScreenLayout& layout_;
    GameObject* root_ = nullptr;
    std::vector<Made> made_;
    std::vector<Link> links_;
    std::string error_;
};

} // namespace

GameObject* buildScreenLayout(Scene& scene, const ScreenLayout& layout, std::string& error, Transform* parent) {
    return Builder(scene, layout).build(parent, error);
}

GameObject* buildScreenLayoutFile(Scene& scene, const std::string& path, std::string& error, Transform* parent) {
    const DiskFiles files(scene.engine().config().assetDir);
    std::optional<nlohmann::json> json = readJsonFile(files, path, error);
    if (!json) return nullptr;
    // The parsed layout lives only for this call; the listeners hold their own copies of the names
    // they need.
    std::optional<ScreenLayout> layout = readScreenLayout(*json, path, error);
    if (!layout) return nullptr;
    return buildScreenLayout(scene, *layout, error, parent);
}

} // namespace engine
