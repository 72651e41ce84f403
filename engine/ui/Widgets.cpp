/*
 * Builds interface elements from code in layers: createElement makes the child object with its
 * RectTransform, createImage and createText put one graphic on it, and the composite widgets
 * assemble their parts from these helpers. A composite builds its parts first, then adds its
 * controlling component and, where that component works on parts, links them to it with refs. The
 * references returned are to components on the scene's objects, so callers go on adjusting them in
 * place. Proportions inside a button, slider or text input come from `anchoring.sizeDelta.y`,
 * taken as the widget's height.
 */
#include "engine/ui/Widgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace engine {

namespace {
constexpr glm::vec4 kTrack{0.16f, 0.18f, 0.24f, 1.0f};
constexpr glm::vec4 kFill{0.98f, 0.55f, 0.20f, 1.0f};
// Shared by the slider's handle and the text input's background, so a change shows on both.
constexpr glm::vec4 kField{0.95f, 0.96f, 0.98f, 1.0f};
constexpr glm::vec4 kInk{0.12f, 0.13f, 0.17f, 1.0f};
constexpr glm::vec4 kHint{0.45f, 0.48f, 0.55f, 1.0f};
} // namespace

// Both anchors coincide, so the parent's size contributes nothing and `sizeDelta` is the whole
// size of the element.
Anchoring anchoredAt(glm::vec2 anchor, glm::vec2 size) { return Anchoring{anchor, anchor, {0.5f, 0.5f}, size}; }

Anchoring stretched(float inset) {
    // With the anchors on opposite corners `sizeDelta` is added to the parent's size, so the inset
    // counts once for each side: an inset of 8 gives -16, and a parent 200 wide leaves an element
    // 184 wide, centred by its pivot.
    return Anchoring{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, glm::vec2(-2.0f * inset)};
}

GameObject& createCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject& o = scene.createObject(std::move(name));
    o.setLayer(layers::kUi);
    o.addComponent<RectTransform>(Anchoring{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}});
    o.addComponent<Canvas>().sortingOrder = sortingOrder;
    return o;
}

GameObject& createElement(Scene& scene, std::string name, Transform& parent, const Anchoring& anchoring,
                          glm::vec2 position) {
    GameObject& o = scene.createObject(std::move(name), &parent);
    o.setLayer(layers::kUi);
    o.addComponent<RectTransform>(anchoring).setAnchoredPosition(position);
    return o;
}

Image& createImage(Scene& scene, std::string name, Transform& parent, const Anchoring& anchoring, glm::vec2 position,
                   std::string sprite, glm::vec4 color) {
    auto& image = createElement(scene, std::move(name), parent, anchoring, position).addComponent<Image>();
    image.setSprite(std::move(sprite));
    image.color = color;
    return image;
}

Text& createText(Scene& scene, std::string name, Transform& parent, const Anchoring& anchoring, glm::vec2 position,
                 std::string text, float fontSize, TextAlign align) {
    auto& label = createElement(scene, std::move(name), parent, anchoring, position).addComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = align;
    return label;
}

Button& createButton(Scene& scene, std::string name, Transform& parent, const Anchoring& anchoring, glm::vec2 position,
                     std::string sprite, std::string label) {
    Image& image = createImage(scene, std::move(name), parent, anchoring, position, std::move(sprite));
    GameObject& o = image.gameObject();
    // An empty label creates no child at all, so code looking for "Label" must be ready to find
    // none.
    if (!label.empty()) {
        // The font is 0.4 of the height: a button 80 high gets size 32. This needs anchors that
        // meet vertically, since only then is `sizeDelta.y` the real height.
        Text& t = createText(scene, "Label", o.transform(), stretched(8.0f), {0.0f, 0.0f}, std::move(label),
                             anchoring.sizeDelta.y * 0.4f);
        t.color = kInk;
    }
    return o.addComponent<Button>();
}

Slider& createSlider(Scene& scene, std::string name, Transform& parent, const Anchoring& anchoring, glm::vec2 position) {
    GameObject& o = createElement(scene, std::move(name), parent, anchoring, position);
    const float h = anchoring.sizeDelta.y;
    Anchoring track = stretched();
    // The track keeps the full width and half the height: with h = 40 it is 20 high, centred.
    track.sizeDelta = {0.0f, -h * 0.5f};
    createImage(scene, "Background", o.transform(), track, {0.0f, 0.0f}, {}, kTrack).raycastTarget = true;

    Anchoring area = stretched();
    // Half of h comes off the width, a quarter at each end: with h = 40 the area starts 10 inside
    // the slider. The fill, 20 wide and centred on that edge, then begins flush with the slider's
    // own left end.
    area.sizeDelta = {-h * 0.5f, -h * 0.5f};
    GameObject& fillArea = createElement(scene, "Fill Area", o.transform(), area);
    Image& fill = createImage(scene, "Fill", fillArea.transform(), Anchoring{{0, 0}, {0, 1}, {0.5f, 0.5f}, {h * 0.5f, 0}},
                              {0.0f, 0.0f}, {}, kFill);
    // The fill is only a picture and must not catch pointer hits; the background is the part
    // explicitly marked as a target.
    fill.raycastTarget = false;

    Anchoring handleAreaAnchoring = stretched();
    // The area is one handle width shorter than the slider. With h = 40 it starts 20 in, so a
    // handle 40 wide centred on either end of it just touches the slider's edge and does not stick
    // out.
    handleAreaAnchoring.sizeDelta = {-h, 0.0f};
    GameObject& handleArea = createElement(scene, "Handle Area", o.transform(), handleAreaAnchoring);
    Image& handle = createImage(scene, "Handle", handleArea.transform(), Anchoring{{0, 0}, {0, 1}, {0.5f, 0.5f}, {h, 0}},
                                {0.0f, 0.0f}, {}, kField);

    auto& slider = o.addComponent<Slider>();
    slider.fillRect = refTo(fill.gameObject().getComponent<RectTransform>());
    slider.handleRect = refTo(handle.gameObject().getComponent<RectTransform>());
    slider.targetGraphic = refTo<Graphic>(&handle);
    return slider;
}

TextInput& createTextInput(Scene& scene, std::string name, Transform& parent, const Anchoring& anchoring,
                           glm::vec2 position, std::string placeholder) {
    Image& field = createImage(scene, std::move(name), parent, anchoring, position, {}, kField);
    GameObject& o = field.gameObject();
    const float size = anchoring.sizeDelta.y * 0.45f;
    Text& text = createText(scene, "Text", o.transform(), stretched(12.0f), {0.0f, 0.0f}, {}, size, TextAlign::Left);
    text.color = kInk;
    text.wrap = false;
    // `placeholder` is copied here and moved only further down; moving it already at this point
    // would leave the input component without its text.
    Text& hint = createText(scene, "Placeholder", o.transform(), stretched(12.0f), {0.0f, 0.0f}, placeholder, size,
                            TextAlign::Left);
    hint.color = kHint;
    hint.wrap = false;
    auto& input = o.addComponent<TextInput>();
    input.placeholder = std::move(placeholder);
    input.textComponent = refTo(&text);
    input.placeholderComponent = refTo(&hint);
    return input;
}

ScrollView& createScrollView(Scene& scene, std::string name, Transform& parent, const Anchoring& anchoring,
                             glm::vec2 position, glm::vec2 contentSize) {
    // Alpha 0 keeps the image invisible while the object still has a graphic over the whole area.
    Image& area = createImage(scene, std::move(name), parent, anchoring, position, {}, {0.0f, 0.0f, 0.0f, 0.0f});
    GameObject& o = area.gameObject();
    // Anchors and pivot all sit at the top left, so position (0, 0) lines up the content's top
    // left corner with the area's, whatever the two sizes are.
    GameObject& content =
        createElement(scene, "Content", o.transform(), Anchoring{{0, 1}, {0, 1}, {0, 1}, contentSize}, {0.0f, 0.0f});
    auto& scroll = o.addComponent<ScrollView>();
    scroll.content = refTo(content.getComponent<RectTransform>());
    return scroll;
}

} // namespace engine
