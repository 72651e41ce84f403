#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/TextAlign.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class Button;
class GameObject;
class Image;
class Scene;
class ScrollView;
class Slider;
class Text;
class TextInput;
class Transform;

/// Anchored at one point of the parent (`anchor`, a fraction of it), `size` canvas units large,
/// pivot at its own centre.
Anchoring anchoredAt(glm::vec2 anchor, glm::vec2 size);
/// Stretched over the whole parent, `inset` canvas units inside its edges.
Anchoring stretched(float inset = 0.0f);

// Building interface elements in code: each makes a child object of `parent` on the interface
// layer with a RectTransform placed by `anchoring` at `position` (its anchored position), and the
// widget's parts as children named after their role ("Label", "Fill", "Handle", "Content" ...).

/// A top-level object with a Canvas.
GameObject& createCanvas(Scene& scene, std::string name, int sortingOrder = 0);
GameObject& createElement(Scene& scene, std::string name, Transform& parent, const Anchoring& anchoring,
                          glm::vec2 position = {0.0f, 0.0f});
Image& createImage(Scene& scene, std::string name, Transform& parent, const Anchoring& anchoring, glm::vec2 position,
                   std::string sprite, glm::vec4 color = {1.0f, 1.0f, 1.0f, 1.0f});
Text& createText(Scene& scene, std::string name, Transform& parent, const Anchoring& anchoring, glm::vec2 position,
                 std::string text, float fontSize = 28.0f, TextAlign align = TextAlign::Center);
/// An image with a button and, when `label` is not empty, a centred "Label" text.
Button& createButton(Scene& scene, std::string name, Transform& parent, const Anchoring& anchoring, glm::vec2 position,
                     std::string sprite, std::string label = {});
/// A track ("Background"), its fill ("Fill Area/Fill") and a round handle ("Handle Area/Handle").
Slider& createSlider(Scene& scene, std::string name, Transform& parent, const Anchoring& anchoring, glm::vec2 position);
/// A field with its "Text" and "Placeholder" labels.
TextInput& createTextInput(Scene& scene, std::string name, Transform& parent, const Anchoring& anchoring,
                           glm::vec2 position, std::string placeholder);
/// A clipped area with an invisible hit image and a "Content" child, anchored at the top and
/// `contentSize` large (pivot at its top left).
ScrollView& createScrollView(Scene& scene, std::string name, Transform& parent, const Anchoring& anchoring,
                             glm::vec2 position, glm::vec2 contentSize);

} // namespace engine
