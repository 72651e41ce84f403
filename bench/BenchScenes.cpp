/*
 * Builds a synthetic scene with plenty to update and draw. registerBusyScene adds four small SVG
 * images to the engine's graphics once and registers a builder, which later fills a scene with a
 * camera, a ground, orbiting sprites and a canvas of widgets. The builder refers to the images by
 * key, so the keys in addArt and in the builder must match. Positions, images and values come from
 * loop indexes and not from random numbers, so each build gives the same layout.
 */
#include "bench/BenchScenes.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Widgets.h"

namespace bench {

namespace {

// The body is only the inside of the picture; the wrapper adds the 64 by 64 root element. The
// finished text is handed over as bytes under a key that looks like a path, so sprites and widgets
// can name it without a file on disk.
void image(engine::Engine& e, const std::string& key, const std::string& body) {
    const std::string s = "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>" + body + "</svg>";
    e.graphics().addImage(key, {s.begin(), s.end()});
}

void addArt(engine::Engine& e) {
    image(e, "bench/ball.svg", "<circle cx='32' cy='32' r='28' fill='#ff9a3c' stroke='#7a3209' stroke-width='4'/>");
    image(e, "bench/gem.svg", "<polygon points='32,2 62,32 32,62 2,32' fill='#4dabff'/>");
    image(e, "bench/tile.svg", "<rect width='64' height='64' fill='#6b6259'/><rect x='4' y='4' width='56' "
                               "height='26' rx='4' fill='#857a6e'/>");
    image(e, "bench/button.svg", "<rect x='2' y='2' width='60' height='60' rx='14' fill='#ffc45c'/>");
}

/// Moves its object round a circle, as animated level pieces do.
class Orbit : public engine::Component {
public:
    glm::vec2 centre{0.0f};
    float radius = 1.0f;
    // An offset in radians; different values keep the objects from moving in step.
    float phase = 0.0f;
    void update() override {
        // The angle grows by 1.5 radians a second, so a round takes about 4.2 seconds. It is
        // worked out from the clock and not added up per frame, so the frame rate does not change
        // the path.
        const float t = engine().time().time() * 1.5f + phase;
        transform().setPosition({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t), 0.0f});
    }
};

void camera(engine::Scene& scene) {
    engine::GameObject& o = scene.createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition({0, 0, -10});
    o.addComponent<engine::Camera>();
}

void groundAndSprites(engine::Scene& scene, int count) {
    engine::GameObject& g = scene.createObject("Ground");
    g.transform().setPosition({0, -4.6f, 0});
    auto& ground = g.addComponent<engine::SpriteRenderer>();
    ground.setSprite("bench/tile.svg");
    ground.size = {20, 2};
    ground.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& o = scene.createObject("Sprite" + std::to_string(i));
        auto& s = o.addComponent<engine::SpriteRenderer>();
        // Odd sprites are balls and even ones gems, while i % 3 spreads them over three sorting
        // orders, so two sprites made one after the other differ in both.
        s.setSprite(i % 2 ? "bench/ball.svg" : "bench/gem.svg");
        s.size = {0.8f, 0.8f};
        s.sortingOrder = i % 3;
        auto& orbit = o.addComponent<Orbit>();
        // Nine centres to a row: i = 20 is column 2 of row 2, which gives (-4, 0.2). With 40
        // sprites the fifth row holds only four.
        orbit.centre = {-8.0f + 2.0f * static_cast<float>(i % 9), -3.0f + 1.6f * static_cast<float>(i / 9)};
        // With half a sprite's width of 0.4, a sprite reaches 0.9 from its centre. Columns 2 apart
        // stay clear of each other, but rows 1.6 apart can overlap.
        orbit.radius = 0.5f;
        orbit.phase = static_cast<float>(i);
    }
}

} // namespace

void registerBusyScene(engine::Engine& e) {
    addArt(e);
    // The callback captures nothing and works on the scene it is given, so it does not depend on
    // anything local to this function. It has no failing path and leaves the error text alone.
    e.scenes().registerScene("bench-busy", [](engine::Scene& scene, const engine::SceneEntry&, std::string&) {
        camera(scene);
        groundAndSprites(scene, 40);
        engine::Transform& root = engine::createCanvas(scene, "Canvas").transform();
        // 12 labelled buttons, 12 images, 12 labels, 6 sliders, 6 text fields, a list of 11 buttons: 60.
        for (int i = 0; i < 12; ++i) {
            // Columns are 95 apart, from x = 70 to x = 1115 for i = 11. The image and the label
            // reuse this point with y moved by -60 and -110.
            const glm::vec2 at{70.0f + 95.0f * static_cast<float>(i), -40.0f};
            engine::createButton(scene, "Button" + std::to_string(i), root, engine::anchoredAt({0, 1}, {90, 44}), at,
                                 "bench/button.svg", "B" + std::to_string(i));
            engine::createImage(scene, "Image" + std::to_string(i), root, engine::anchoredAt({0, 1}, {40, 40}),
                                at + glm::vec2(0, -60), "bench/gem.svg");
            // The text holds letters outside ASCII and a number that differs per label, so the
            // labels are not all one string.
            engine::createText(scene, "Label" + std::to_string(i), root, engine::anchoredAt({0, 1}, {90, 30}),
                               at + glm::vec2(0, -110), "Điểm " + std::to_string(i * 10), 20.0f);
        }
        for (int i = 0; i < 6; ++i) {
            // The values spread evenly over the range: 0, 0.2, 0.4 and so on up to 1.
            engine::createSlider(scene, "Slider" + std::to_string(i), root, engine::anchoredAt({0, 0.5f}, {220, 30}),
                                 {130, 120.0f - 40.0f * static_cast<float>(i)})
                .setValue(static_cast<float>(i) / 5.0f);
            engine::createTextInput(scene, "Field" + std::to_string(i), root, engine::anchoredAt({0, 0.5f}, {240, 34}),
                                    {390, 120.0f - 40.0f * static_cast<float>(i)}, "gõ vào đây");
        }
        // The content is 11 * 50 = 550 high in a view of 260, so the list has something to scroll.
        engine::ScrollView& list = engine::createScrollView(scene, "List", root, engine::anchoredAt({1, 0.5f}, {220, 260}),
                                                            {-130, 0}, {220, 11 * 50.0f});
        for (int i = 0; i < 11; ++i) {
            // Items are 44 high at steps of 50, which leaves gaps of 6. The last one starts at
            // -504 and ends at -548, just inside the content.
            engine::createButton(scene, "Item" + std::to_string(i), list.content->transform(),
                                 engine::Anchoring{{0, 1}, {1, 1}, {0.5f, 1}, {-20, 44}},
                                 {0, -4.0f - 50.0f * static_cast<float>(i)}, "bench/button.svg", "Item");
        }
        return true;
    });
}

} // namespace bench
