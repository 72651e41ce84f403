#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/TextAlign.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace engine {

/// One element of an interface layout file, with its templates expanded (docs/interface.md has
/// the file format). Plain data: reading a file builds nothing.
struct LayoutElement {
    enum class Kind { Canvas, Element, Image, Text, Button, Slider, TextInput, ScrollView, Sound };

    std::string name;
    Kind kind = Kind::Element;
    Anchoring anchoring;
    glm::vec2 position{0.0f};
    bool active = true;

    // Images and buttons.
    std::string sprite;
    std::optional<glm::vec4> color;
    float hitPadding = 0.0f;
    bool preserveAspect = false;
    std::optional<bool> raycastTarget;

    // Texts, and a button's label.
    std::string text;
    std::optional<float> fontSize;
    TextAlign align = TextAlign::Center;
    Text::VerticalAlign valign = Text::VerticalAlign::Middle;
    bool wrap = true;
    std::optional<glm::vec4> textColor;

    std::string placeholder;    ///< text inputs
    glm::vec2 contentSize{0.0f}; ///< scroll views: their children go into the content
    int sortingOrder = 0;        ///< canvases

    // Sounds: a sound source on a plain child object.
    std::string clip;
    bool loop = false;
    bool music = false;
    float volume = 1.0f;

    /// Registered component classes to add, each with its field values as written
    /// (references to other elements as "@name" or "@path/to/element").
    std::vector<std::pair<std::string, nlohmann::json>> components;
    /// Button listeners: "Class.action" names of registered component actions.
    std::vector<std::string> onClick;
    std::vector<std::string> onPress;
    std::vector<std::string> onRelease;

    std::vector<LayoutElement> children;
    /// The element's place for messages: "popPause/panel/btnResume".
    std::string path;
};

/// A parsed layout file: its root element (often a canvas).
struct ScreenLayout {
    std::string file;
    LayoutElement root;
};

/// Reads a layout file's JSON. Nothing, with a reason naming the file, the element and the key,
/// for anything malformed: unknown keys, wrong types, unknown templates or kinds, missing template
/// parameters, templates nested past a small depth.
std::optional<ScreenLayout> readScreenLayout(const nlohmann::json& json, const std::string& file, std::string& error);

} // namespace engine
