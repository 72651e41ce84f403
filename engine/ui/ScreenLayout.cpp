/*
 * Turns a layout's JSON into a tree of elements, refusing keys and kinds it does not know.
 * Reader::element is the way in for the root and for each child: it expands a template if one is
 * used, then read() checks the keys, fills the fields and calls element() again for the children.
 * Templates are thus expanded one element at a time, on the way down. The small value readers
 * leave the default when a key is absent and report through fail(); a failure in one element gives
 * no layout at all.
 */
#include "engine/ui/ScreenLayout.h"

#include <array>
#include <cmath>
#include <set>
#include <string_view>

#include "engine/ui/Widgets.h"

namespace engine {

namespace {

using nlohmann::json;

// Limits a chain in which one template's root element uses the next: eight resolve, and the ninth
// is refused. A template whose root uses itself ends here too.
constexpr int kMaxTemplateDepth = 8;
// Applies to each number read through number() or numbers(), on either side of zero; 1000000
// itself still passes.
constexpr double kMaxLayoutCoordinate = 1e6;

// Keys are accepted whatever the kind, so a clip on a text element is read without complaint.
// "slot" is missing because expand() removes it, and "templates" because read() admits it on the
// root alone.
const std::set<std::string, std::less<>> kElementKeys{
    "name",        "kind",     "use",         "params",   "anchor",      "size",     "stretch",   "anchorMin",
    "anchorMax",   "pivot",    "sizeDelta",   "position", "active",      "sprite",   "color",     "hitPadding",
    "preserveAspect", "raycastTarget", "text", "fontSize", "align",       "valign",   "wrap",      "textColor",
    "label",       "placeholder", "contentSize", "clip",  "loop",        "music",    "volume",    "components",
    "onClick",     "onPress",  "onRelease",   "children", "sortingOrder"};

struct KindName {
    const char* name;
    LayoutElement::Kind kind;
};
constexpr std::array kKinds{
    KindName{"canvas", LayoutElement::Kind::Canvas},       KindName{"element", LayoutElement::Kind::Element},
    KindName{"image", LayoutElement::Kind::Image},         KindName{"text", LayoutElement::Kind::Text},
    KindName{"button", LayoutElement::Kind::Button},       KindName{"slider", LayoutElement::Kind::Slider},
    KindName{"textInput", LayoutElement::Kind::TextInput}, KindName{"scrollView", LayoutElement::Kind::ScrollView},
    KindName{"sound", LayoutElement::Kind::Sound},
};

// Reads one file. `templates_` points into the caller's JSON, or is null when the file has none,
// so that JSON must outlive the reader.
class Reader {
public:
    Reader(std::string file, const json* templates) : file_(std::move(file)), templates_(templates) {}

    std::optional<LayoutElement> element(const json& written, const std::string& parentPath, bool isRoot) {
        // Read in place unless a template is used: a copy per element would copy every subtree
        // once for each element above it.
        if (written.is_object() && !written.contains("use")) return read(written, parentPath, isRoot);
        // Anything that is not an object comes this way too and is reported by expand(), so read()
        // can count on an object.
        std::optional<json> expanded = expand(written, parentPath, 0);
        if (!expanded) return std::nullopt;
        return read(*expanded, parentPath, isRoot);
    }

    const std::string& error() const { return error_; }

private:
    bool fail(const std::string& path, const std::string& what) {
        // Only the first failure is kept. The result is false so that a check can return it
        // directly; functions returning optional<json> add `, std::nullopt`, since a plain false
        // would turn into a JSON value.
        if (error_.empty()) error_ = file_ + ": element '" + (path.empty() ? "(root)" : path) + "': " + what;
        return false;
    }

    // --- templates -------------------------------------------------------------------------

    std::optional<json> substitute(const json& value, const json& params, const std::string& path) {
        if (value.is_string()) {
            const std::string& s = value.get_ref<const std::string&>();
            // A string that is one placeholder and nothing else takes the parameter's own JSON
            // type: with size = 24, "${size}" becomes the number 24 and not "24". A second "${"
            // rules this out, so "${a}${b}" goes to the loop below.
            if (s.size() > 3 && s.starts_with("${") && s.ends_with("}") && s.find("${", 2) == std::string::npos) {
                const std::string key = s.substr(2, s.size() - 3);
                if (!params.contains(key)) return fail(path, "template parameter '" + key + "' is not given"), std::nullopt;
                return params[key];
            }
            // Otherwise the result is text: "Level ${n}" with n = 3 gives "Level 3". String
            // parameters go in without quotes, others as their JSON text, and inserted text is not
            // searched again. An opening "${" with no closing brace is left as written.
            std::string out;
            std::size_t at = 0;
            while (true) {
                const std::size_t open = s.find("${", at);
                if (open == std::string::npos) break;
                const std::size_t close = s.find('}', open);
                if (close == std::string::npos) break;
                const std::string key = s.substr(open + 2, close - open - 2);
                if (!params.contains(key)) return fail(path, "template parameter '" + key + "' is not given"), std::nullopt;
                const json& p = params[key];
                out += s.substr(at, open - at) + (p.is_string() ? p.get<std::string>() : p.dump());
                at = close + 1;
            }
            // `at` moves past 0 only when a placeholder was replaced, so 0 means the string can be
            // returned unchanged.
            if (at == 0) return value;
            return json(out + s.substr(at));
        }
        if (value.is_array() || value.is_object()) {
            json out = value;
            for (auto it = out.begin(); it != out.end(); ++it) {
                auto replaced = substitute(*it, params, path);
                if (!replaced) return std::nullopt;
                *it = std::move(*replaced);
            }
            return out;
        }
        return value;
    }

    // Depth first, starting with the element itself. It runs before the children's own templates
    // are expanded, so it sees only names written out in the copy.
    static json* findByName(json& element, const std::string& name) {
        if (!element.is_object()) return nullptr;
        if (element.contains("name") && element["name"] == name) return &element;
        if (!element.contains("children") || !element["children"].is_array()) return nullptr;
        for (json& child : element["children"]) {
            if (json* found = findByName(child, name)) return found;
        }
        return nullptr;
    }

    // Replaces an element that uses a template by a filled-in copy. The template's content comes
    // first, then the element's own keys go over it, then its children are added.
    std::optional<json> expand(const json& written, const std::string& path, int depth) {
        if (!written.is_object()) return fail(path, "an element must be a JSON object"), std::nullopt;
        if (!written.contains("use")) return written;
        if (!written["use"].is_string()) return fail(path, "'use' expects a template name"), std::nullopt;
        const std::string name = written["use"].get<std::string>();
        if (!templates_ || !templates_->contains(name)) {
            return fail(path, "unknown template '" + name + "'"), std::nullopt;
        }
        if (depth >= kMaxTemplateDepth) return fail(path, "templates nest too deeply"), std::nullopt;
        const json params = written.value("params", json::object());
        if (!params.is_object()) return fail(path, "'params' expects an object"), std::nullopt;
        // Substitution also reaches a nested "params", so a template can pass its own on: {"use":
        // "row", "params": {"title": "${title}"}}.
        std::optional<json> copy = substitute((*templates_)[name], params, path);
        if (!copy) return std::nullopt;
        // The copy may itself use a template, so it is resolved before the element's own keys are
        // laid over it.
        copy = expand(*copy, path, depth + 1);
        if (!copy) return std::nullopt;

        if (copy->contains("slot") && !(*copy)["slot"].is_string()) {
            return fail(path, "'slot' expects the name of an element"), std::nullopt;
        }
        // The slot is the one this template names itself: that of a template it uses in turn was
        // erased when that one was expanded.
        const std::string slot = copy->value("slot", std::string());
        copy->erase("slot");
        // An own key replaces the template's whole value: writing "components" drops the
        // template's components instead of merging the two.
        for (const auto& [key, value] : written.items()) {
            if (key == "use" || key == "params" || key == "children") continue;
            (*copy)[key] = value;
        }
        if (written.contains("children")) {
            if (!written["children"].is_array()) return fail(path, "'children' expects an array"), std::nullopt;
            json* into = slot.empty() ? &*copy : findByName(*copy, slot);
            if (!into) return fail(path, "template '" + name + "' has no element '" + slot + "' for children"), std::nullopt;
            if (!into->contains("children")) (*into)["children"] = json::array();
            // Added after the template's own children. Substitution is already done, so a "${...}"
            // in these children is not filled from this template's parameters.
            for (const json& child : written["children"]) (*into)["children"].push_back(child);
        }
        return copy;
    }

    // --- values ----------------------------------------------------------------------------

    bool number(const json& e, const char* key, float& out, const std::string& path) {
        if (!e.contains(key)) return true;
        const json& v = e[key];
        if (!v.is_number() || !std::isfinite(v.get<double>()) || std::abs(v.get<double>()) > kMaxLayoutCoordinate) {
            return fail(path, std::string("'") + key + "' expects a number");
        }
        out = v.get<float>();
        return true;
    }

    bool flag(const json& e, const char* key, bool& out, const std::string& path) {
        if (!e.contains(key)) return true;
        if (!e[key].is_boolean()) return fail(path, std::string("'") + key + "' expects true or false");
        out = e[key].get<bool>();
        return true;
    }

    bool text(const json& e, const char* key, std::string& out, const std::string& path) {
        if (!e.contains(key)) return true;
        if (!e[key].is_string()) return fail(path, std::string("'") + key + "' expects a string");
        out = e[key].get<std::string>();
        return true;
    }

    // The key must be present: `e` is const, and operator[] cannot add a missing member to it.
    // vec2() and colour() check first.
    template <int N>
    bool numbers(const json& e, const char* key, float (&out)[N], const std::string& path) {
        const json& v = e[key];
        const std::string what = std::string("'") + key + "' expects " + std::to_string(N) + " numbers";
        if (!v.is_array() || v.size() != N) return fail(path, what);
        for (int i = 0; i < N; ++i) {
            if (!v[i].is_number() || !std::isfinite(v[i].get<double>()) || std::abs(v[i].get<double>()) > kMaxLayoutCoordinate) {
                return fail(path, what);
            }
            out[i] = v[i].get<float>();
        }
        return true;
    }

    bool vec2(const json& e, const char* key, glm::vec2& out, const std::string& path) {
        if (!e.contains(key)) return true;
        float v[2];
        if (!numbers(e, key, v, path)) return false;
        out = {v[0], v[1]};
        return true;
    }

    bool colour(const json& e, const char* key, std::optional<glm::vec4>& out, const std::string& path) {
        if (!e.contains(key)) return true;
        float v[4];
        if (!numbers(e, key, v, path)) return false;
        out = glm::vec4(v[0], v[1], v[2], v[3]);
        return true;
    }

    // A single name may be written without a list. Only the JSON type is checked here; whether the
    // class and action exist is settled when the layout is built.
    bool names(const json& e, const char* key, std::vector<std::string>& out, const std::string& path) {
        if (!e.contains(key)) return true;
        const json& v = e[key];
        if (v.is_string()) {
            out.push_back(v.get<std::string>());
            return true;
        }
        if (!v.is_array()) return fail(path, std::string("'") + key + "' expects a list of Class.action names");
        for (const json& n : v) {
            if (!n.is_string()) return fail(path, std::string("'") + key + "' expects a list of Class.action names");
            out.push_back(n.get<std::string>());
        }
        return true;
    }

    // Applied in layers, the later ones winning: anchor and size (centre, 100 by 100 when absent),
    // then stretch in their place, then the four raw values. So "stretch": 10 with "pivot": [0, 1]
    // keeps the stretch and changes just the pivot.
    bool anchoring(const json& e, LayoutElement& out, const std::string& path) {
        glm::vec2 anchor{0.5f, 0.5f};
        glm::vec2 size{100.0f, 100.0f};
        if (!vec2(e, "anchor", anchor, path) || !vec2(e, "size", size, path)) return false;
        out.anchoring = anchoredAt(anchor, size);
        if (e.contains("stretch")) {
            if (e.contains("anchor") || e.contains("size")) return fail(path, "'stretch' and 'anchor'/'size' exclude each other");
            float inset = 0.0f;
            if (!number(e, "stretch", inset, path)) return false;
            out.anchoring = stretched(inset);
        }
        return vec2(e, "anchorMin", out.anchoring.anchorMin, path) && vec2(e, "anchorMax", out.anchoring.anchorMax, path) &&
               vec2(e, "pivot", out.anchoring.pivot, path) && vec2(e, "sizeDelta", out.anchoring.sizeDelta, path);
    }

    bool alignment(const json& e, LayoutElement& out, const std::string& path) {
        // Both stay empty when the key is absent, which is read as centred; an explicit empty
        // string means the same.
        std::string align;
        std::string valign;
        if (!text(e, "align", align, path) || !text(e, "valign", valign, path)) return false;
        if (align == "left") out.align = TextAlign::Left;
        else if (align == "right") out.align = TextAlign::Right;
        else if (align == "center" || align.empty()) out.align = TextAlign::Center;
        else return fail(path, "'align' expects left, center or right");
        if (valign == "top") out.valign = Text::VerticalAlign::Top;
        else if (valign == "bottom") out.valign = Text::VerticalAlign::Bottom;
        else if (valign == "middle" || valign.empty()) out.valign = Text::VerticalAlign::Middle;
        else return fail(path, "'valign' expects top, middle or bottom");
        return true;
    }

    bool components(const json& e, LayoutElement& out, const std::string& path) {
        if (!e.contains("components")) return true;
        const json& list = e["components"];
        if (!list.is_object()) return fail(path, "'components' expects an object of Class: {field: value}");
        // The JSON library keeps object members sorted by key, so components are listed by class
        // name and not in the order written in the file; a class can appear once per element.
        for (const auto& [cls, fields] : list.items()) {
            if (!fields.is_object()) return fail(path, "component '" + cls + "' expects an object of field values");
            out.components.emplace_back(cls, fields);
        }
        return true;
    }

    // --- elements --------------------------------------------------------------------------

    std::optional<LayoutElement> read(const json& e, const std::string& parentPath, bool isRoot) {
        LayoutElement out;
        // A name that is not text yet is no reason to throw: it is reported below.
        const std::string own = e.contains("name") && e["name"].is_string() ? e["name"].get<std::string>() : "?";
        // Errors found before the name is validated still need a place to point at; a missing or
        // non-text name shows as "?".
        const std::string provisional = parentPath.empty() ? own : parentPath + "/" + own;
        // An unknown key is an error, since ignoring it would hide a misspelling such as "colour"
        // for "color".
        for (const auto& [key, value] : e.items()) {
            if (!kElementKeys.contains(key) && !(isRoot && key == "templates")) {
                return fail(provisional, "unknown key '" + key + "'"), std::nullopt;
            }
        }
        if (!e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty()) {
            return fail(provisional, "every element needs a 'name'"), std::nullopt;
        }
        out.name = e["name"].get<std::string>();
        // Includes the root's name, as in "menu/play", unlike an "@a/b" reference, which starts
        // below the root.
        out.path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
        const std::string& path = out.path;

        std::string kind = "element";
        if (!text(e, "kind", kind, path)) return std::nullopt;
        bool known = false;
        for (const KindName& k : kKinds) {
            if (kind == k.name) {
                out.kind = k.kind;
                known = true;
            }
        }
        if (!known) return fail(path, "unknown kind '" + kind + "'"), std::nullopt;
        if (out.kind == LayoutElement::Kind::Canvas && !isRoot) return fail(path, "only the root can be a canvas"), std::nullopt;

        std::string label;
        const bool ok = anchoring(e, out, path) && vec2(e, "position", out.position, path) &&
                        flag(e, "active", out.active, path) && text(e, "sprite", out.sprite, path) &&
                        colour(e, "color", out.color, path) && number(e, "hitPadding", out.hitPadding, path) &&
                        flag(e, "preserveAspect", out.preserveAspect, path) && text(e, "text", out.text, path) &&
                        text(e, "label", label, path) && alignment(e, out, path) && flag(e, "wrap", out.wrap, path) &&
                        colour(e, "textColor", out.textColor, path) && text(e, "placeholder", out.placeholder, path) &&
                        vec2(e, "contentSize", out.contentSize, path) && text(e, "clip", out.clip, path) &&
                        flag(e, "loop", out.loop, path) && flag(e, "music", out.music, path) &&
                        number(e, "volume", out.volume, path) && components(e, out, path) &&
                        names(e, "onClick", out.onClick, path) && names(e, "onPress", out.onPress, path) &&
                        names(e, "onRelease", out.onRelease, path);
        if (!ok) return std::nullopt;
        // A non-empty label wins over text when both are given.
        if (!label.empty()) out.text = label;
        // Kept optional, so that the builder can tell an absent flag from a written one and leave
        // the widget's own setting alone.
        if (e.contains("raycastTarget")) {
            bool target = true;
            if (!flag(e, "raycastTarget", target, path)) return std::nullopt;
            out.raycastTarget = target;
        }
        if (e.contains("fontSize")) {
            float size = 0.0f;
            if (!number(e, "fontSize", size, path)) return std::nullopt;
            if (size <= 0.0f) return fail(path, "'fontSize' must be above 0"), std::nullopt;
            out.fontSize = size;
        }
        if (e.contains("sortingOrder")) {
            // A value written as 2.0 is refused too, as it is stored as floating point.
            if (!e["sortingOrder"].is_number_integer()) return fail(path, "'sortingOrder' expects a whole number"), std::nullopt;
            out.sortingOrder = e["sortingOrder"].get<int>();
        }
        const bool clickable = out.kind == LayoutElement::Kind::Button;
        if (!clickable && (!out.onClick.empty() || !out.onPress.empty() || !out.onRelease.empty())) {
            return fail(path, "only buttons take onClick, onPress and onRelease"), std::nullopt;
        }
        if (e.contains("children")) {
            if (!e["children"].is_array()) return fail(path, "'children' expects an array"), std::nullopt;
            for (const json& child : e["children"]) {
                // Going through element() lets a child use a template of its own; one bad child
                // makes the whole element fail.
                std::optional<LayoutElement> c = element(child, path, false);
                if (!c) return std::nullopt;
                out.children.push_back(std::move(*c));
            }
        }
        return out;
    }

    std::string file_;
    const json* templates_;
    std::string error_;
};

} // namespace

std::optional<ScreenLayout> readScreenLayout(const nlohmann::json& json, const std::string& file, std::string& error) {
    if (!json.is_object()) {
        error = file + ": a layout file holds one JSON object, its root element";
        return std::nullopt;
    }
    const nlohmann::json* templates = nullptr;
    if (json.contains("templates")) {
        if (!json["templates"].is_object()) {
            error = file + ": 'templates' expects an object of name: element";
            return std::nullopt;
        }
        templates = &json["templates"];
    }
    Reader reader(file, templates);
    // The empty parent path makes the root's path just its name, and `true` admits a canvas and
    // the "templates" key.
    std::optional<LayoutElement> root = reader.element(json, "", true);
    if (!root) {
        error = reader.error();
        return std::nullopt;
    }
    return ScreenLayout{file, std::move(*root)};
}

} // namespace engine
