/*
 * Builds a scene that puts the engine's sprites, lines and widgets on one screen.
 * registerRenderDemo first hands the engine a set of SVG pictures under "demo/" keys, then
 * registers a builder that fills the scene with the world and after it the interface. Sprites,
 * buttons and icons find their pictures by those keys alone, so a key must be spelled the same
 * where it is added and where it is used. Positions in the world are in units, those in the
 * interface in logical pixels.
 */
#include "tests/engine/render/DemoScene.h"

#include "tests/engine/render/RenderTestSupport.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Widgets.h"

namespace testing_support {

namespace {

// Left open on purpose: each picture's text goes on with its width and height and closes the tag
// itself.
constexpr const char* kHead = "<svg xmlns='http://www.w3.org/2000/svg' ";

// Joins the shared opening to the rest of the picture and passes the bytes on as an encoded image,
// just as if they had been read from a file.
void art(engine::Engine& e, const std::string& key, const std::string& svg) {
    const std::string s = kHead + svg;
    e.graphics().addImage(key, {s.begin(), s.end()});
}

void addArt(engine::Engine& e) {
    // The lower bricks stick out by 30 on each side. Moved one tile of 64 to the right, the brick
    // at -30 lands on the one at 34, so neighbouring tiles show one whole brick across the seam.
    art(e, "demo/stone.svg",
        "width='64' height='64'><rect width='64' height='64' fill='#6b6259'/>"
        "<rect x='2' y='2' width='60' height='28' rx='4' fill='#857a6e'/>"
        "<rect x='-30' y='34' width='60' height='28' rx='4' fill='#7b7064'/>"
        "<rect x='34' y='34' width='60' height='28' rx='4' fill='#7b7064'/>"
        "<rect x='2' y='2' width='60' height='6' rx='3' fill='#9a8f82'/></svg>");
    // With userSpaceOnUse the gradient's centre and radius are in the picture's own pixels, so
    // they have to change along with the shape.
    art(e, "demo/fire.svg",
        "width='96' height='128'><defs><radialGradient id='g' cx='48' cy='92' r='70' gradientUnits='userSpaceOnUse'>"
        "<stop offset='0' stop-color='#fff3a0'/><stop offset='0.45' stop-color='#ffb02e'/>"
        "<stop offset='1' stop-color='#e8431c'/></radialGradient></defs>"
        "<path d='M48 4 C60 30 90 44 88 84 C86 110 68 124 48 124 C28 124 10 110 8 84 C6 56 28 48 34 22 "
        "C42 36 44 40 48 4 Z' fill='url(#g)'/>"
        "<ellipse cx='36' cy='84' rx='7' ry='9' fill='#3a1408'/><ellipse cx='60' cy='84' rx='7' ry='9' "
        "fill='#3a1408'/><circle cx='38' cy='81' r='2.5' fill='#fff'/><circle cx='62' cy='81' r='2.5' fill='#fff'/>"
        "</svg>");
    art(e, "demo/ice.svg",
        "width='96' height='128'><defs><linearGradient id='g' x1='0' y1='0' x2='96' y2='128' gradientUnits='userSpaceOnUse'>"
        "<stop offset='0' stop-color='#e9fbff'/><stop offset='0.5' stop-color='#7fd6f2'/>"
        "<stop offset='1' stop-color='#2b7fc4'/></linearGradient></defs>"
        "<polygon points='48,4 88,34 80,116 16,116 8,34' fill='url(#g)' stroke='#d8f6ff' stroke-width='3'/>"
        "<polygon points='48,10 62,34 48,58 34,34' fill='#ffffff' fill-opacity='0.55'/>"
        "<rect x='30' y='72' width='12' height='14' rx='4' fill='#0f3656'/>"
        "<rect x='54' y='72' width='12' height='14' rx='4' fill='#0f3656'/></svg>");
    // Each T mirrors the control point before it, which makes the wave go up and down in turn. It
    // starts and ends at height 6 with the same slope, so copies side by side would join smoothly.
    art(e, "demo/water.svg",
        "width='128' height='32'><rect width='128' height='32' fill='#2f8fd8' fill-opacity='0.85'/>"
        "<path d='M0 6 Q16 0 32 6 T64 6 T96 6 T128 6 V10 H0 Z' fill='#bfe8ff' fill-opacity='0.8'/></svg>");
    art(e, "demo/lava.svg",
        "width='128' height='32'><rect width='128' height='32' fill='#d8321f'/>"
        "<path d='M0 6 Q16 0 32 6 T64 6 T96 6 T128 6 V10 H0 Z' fill='#ffb347'/></svg>");
    // The links cover y from -6 to 18 and from 14 to 38. They overlap by 4 in the middle and are
    // cut off by the edges of the 32-pixel picture.
    art(e, "demo/chain.svg",
        "width='32' height='32'><rect x='9' y='-6' width='14' height='24' rx='7' fill='none' stroke='#c9ced6' "
        "stroke-width='4'/><rect x='9' y='14' width='14' height='24' rx='7' fill='none' stroke='#9aa2ad' "
        "stroke-width='4'/></svg>");
    art(e, "demo/mirror.svg",
        "width='32' height='96'><rect x='8' width='16' height='96' rx='4' fill='#394150'/>"
        "<rect x='12' y='4' width='8' height='88' rx='3' fill='#dff4ff'/></svg>");
    // The names become part of the keys that buildWorld puts together again from its own list of
    // colours; a name changed here must change there too.
    for (auto [name, fill] : {std::pair{"red", "#ff4d6d"}, std::pair{"blue", "#4dabff"}, std::pair{"white", "#f4f7fb"}}) {
        art(e, std::string("demo/diamond-") + name + ".svg",
            std::string("width='64' height='64'><polygon points='32,2 62,32 32,62 2,32' fill='") + fill +
                "' stroke='#1d2433' stroke-width='3'/><polygon points='32,10 44,32 32,54 20,32' fill='#ffffff' "
                "fill-opacity='0.45'/></svg>");
    }
    art(e, "demo/button.svg",
        "width='160' height='64'><rect x='2' y='2' width='156' height='60' rx='18' fill='#ffc45c' stroke='#8a4b12' "
        "stroke-width='4'/><rect x='12' y='8' width='136' height='14' rx='7' fill='#fff1c9' fill-opacity='0.7'/></svg>");
    art(e, "demo/round.svg",
        "width='96' height='96'><circle cx='48' cy='48' r='44' fill='#ffffff' fill-opacity='0.28' stroke='#ffffff' "
        "stroke-width='4'/></svg>");
    // Points left. The "Right" button reuses it, turned by 180 degrees.
    art(e, "demo/arrow.svg",
        "width='64' height='64'><polygon points='44,8 16,32 44,56' fill='#ffffff'/></svg>");
    art(e, "demo/swap.svg",
        "width='64' height='64'><polygon points='26,8 6,22 26,36' fill='#ffffff'/><rect x='24' y='18' width='30' "
        "height='8' fill='#ffffff'/><polygon points='38,28 58,42 38,56' fill='#ffffff'/><rect x='10' y='38' "
        "width='30' height='8' fill='#ffffff'/></svg>");
    art(e, "demo/up.svg", "width='64' height='64'><polygon points='8,44 32,14 56,44' fill='#ffffff'/></svg>");
}

// Creates an object named after its picture and puts a sprite of the given size on it. The
// returned reference is to the component on that object, so callers can go on to set the pivot,
// tiling or flip.
engine::SpriteRenderer& sprite(engine::Scene& scene, const std::string& image, glm::vec3 at, glm::vec2 size,
                               int order = 0) {
    engine::GameObject& o = scene.createObject(image);
    o.transform().setPosition(at);
    auto& s = o.addComponent<engine::SpriteRenderer>();
    s.setSprite(image);
    s.size = size;
    s.sortingOrder = order;
    return s;
}

void buildWorld(engine::Scene& scene) {
    engine::GameObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    // The camera looks along positive z, so everything placed at z = 0 is 10 units in front of it.
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<engine::Camera>().backgroundColor = {0.11f, 0.14f, 0.2f, 1};

    // The pivot is on the bottom edge, so the ground fills y from -5.625 to -3.625, starting at
    // the lower edge of a view with a half height of 5.625. At one unit per tile that makes 20 by
    // 2 tiles.
    auto& ground = sprite(scene, "demo/stone.svg", {0, -5.625f, 0}, {20, 2});
    ground.pivot = {0.5f, 0.0f};
    ground.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    ground.tileSize = {1, 1};
    auto& ledge = sprite(scene, "demo/stone.svg", {3.5f, -1.0f, 0}, {5, 1});
    ledge.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    ledge.tileSize = {1, 1};

    // Order 1 draws the pools over the ground, which has order 0 and overlaps them.
    sprite(scene, "demo/water.svg", {-3.5f, -3.85f, 0}, {3, 0.6f}, 1);
    sprite(scene, "demo/lava.svg", {1.0f, -3.85f, 0}, {2.5f, 0.6f}, 1);
    sprite(scene, "demo/fire.svg", {-1.3f, -2.825f, 0}, {1.2f, 1.6f}, 5);
    auto& ice = sprite(scene, "demo/ice.svg", {4.6f, 0.3f, 0}, {1.2f, 1.6f}, 5);
    // The picture's outline is symmetrical, so the flip shows only in the shading: the light
    // corner moves from the top left to the top right.
    ice.flipX = true;

    // Hung by its top edge from y = 5.625. The 4 units of length take eight tiles of 0.5, and the
    // offset is not a whole number of tiles, so the pattern starts part of the way through a link.
    auto& chain = sprite(scene, "demo/chain.svg", {-1.0f, 5.625f, 0}, {0.5f, 4.0f});
    chain.pivot = {0.5f, 1.0f};
    chain.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    chain.tileSize = {0.5f, 0.5f};
    chain.textureOffset = {0.0f, 0.3f};

    auto& mirror = sprite(scene, "demo/mirror.svg", {3.0f, 2.5f, 0}, {0.35f, 1.2f}, 2);
    // Turning the upright bar by 45 degrees gives its face the normal (0.71, 0.71). A beam going
    // along (1, 0) is reflected by it to (0, -1), which is the straight drop of the beam's second
    // leg.
    mirror.transform().setLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
    auto& beam = scene.createObject("Beam").addComponent<engine::LineRenderer>();
    // The corner is at the mirror's position, so the two must be moved together. The mirror's
    // order of 2 lets it cover the bend.
    beam.setPositions({{-9.5f, 2.5f, 0}, {3.0f, 2.5f, 0}, {3.0f, -0.5f, 0}});
    beam.startWidth = 0.12f;
    beam.endWidth = 0.2f;
    beam.startColor = {1.0f, 0.95f, 0.55f, 0.95f};
    beam.endColor = {1.0f, 0.75f, 0.25f, 0.95f};
    beam.sortingOrder = 1;

    const char* colours[] = {"red", "blue", "white"};
    for (int i = 0; i < 3; ++i) {
        // The centres are 1.2 apart, at x = -0.6, 0.6 and 1.8, and each diamond is 0.7 wide, which
        // leaves gaps of 0.5.
        sprite(scene, std::string("demo/diamond-") + colours[i] + ".svg", {-0.6f + 1.2f * i, 0.4f, 0}, {0.7f, 0.7f},
               3);
    }
    // addArt adds nothing under this key. Adding such a picture would take away the missing-sprite
    // case.
    sprite(scene, "demo/missing-on-purpose.svg", {8.5f, 4.3f, 0}, {1, 1});
}

// A round button with an icon as its child. Only the icon is turned, so the button's own area
// stays as it is.
engine::Button& holdButton(engine::Scene& scene, engine::Transform& canvas, const std::string& name, glm::vec2 at,
                           const std::string& icon, float degrees) {
    engine::Button& b =
        engine::createButton(scene, name, canvas, engine::anchoredAt({0, 0}, {110, 110}), at, "demo/round.svg");
    must(b.gameObject().getComponent<engine::Image>()).hitPadding = 24.0f;
    engine::Image& i = engine::createImage(scene, "Icon", b.transform(), engine::anchoredAt({0.5f, 0.5f}, {56, 56}),
                                           {0, 0}, icon);
    // The icon lies on top of the button's picture; were it a raycast target, it could take the
    // press meant for the button.
    i.raycastTarget = false;
    i.transform().setLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    return b;
}

void buildInterface(engine::Scene& scene) {
    engine::GameObject& canvas = engine::createCanvas(scene, "Canvas");
    engine::Transform& root = canvas.transform();

    // Anchored from the top left to the top right corner, so the bar follows the width of the
    // canvas and 64 is its height. It has no picture key, only a colour.
    engine::Image& bar = engine::createImage(scene, "TopBar", root, engine::Anchoring{{0, 1}, {1, 1}, {0.5f, 1}, {0, 64}},
                                             {0, 0}, {}, {0.05f, 0.06f, 0.1f, 0.75f});
    engine::createText(scene, "Title", bar.transform(), engine::stretched(16.0f), {0, 0},
                       "Khong load dc exit ads  ·  Rekalm gösterimi hatası", 28.0f, engine::TextAlign::Left)
        .color = {1.0f, 0.93f, 0.8f, 1};
    engine::createButton(scene, "Pause", bar.transform(), engine::anchoredAt({1, 0.5f}, {140, 48}), {-86, 0},
                         "demo/button.svg", "Pause");

    engine::Image& panel = engine::createImage(scene, "Panel", root, engine::anchoredAt({0.5f, 0.5f}, {420, 360}),
                                               {-330, 30}, {}, {0.08f, 0.1f, 0.16f, 0.85f});
    engine::Transform& p = panel.transform();
    // These labels hold letters such as đ, ặ and ı that lie outside Latin-1, so plain Western
    // glyphs are not enough to draw them. The -40 makes the heading 40 narrower than the panel it
    // stretches across.
    engine::createText(scene, "Heading", p, engine::Anchoring{{0, 1}, {1, 1}, {0.5f, 1}, {-40, 50}}, {0, -12},
                       "Cài đặt — Ayarlar", 30.0f, engine::TextAlign::Center);
    engine::createButton(scene, "Play", p, engine::anchoredAt({0.5f, 1}, {200, 64}), {0, -105}, "demo/button.svg",
                         "Chơi ngay");
    engine::Slider& volume = engine::createSlider(scene, "Volume", p, engine::anchoredAt({0.5f, 1}, {340, 36}), {0, -175});
    volume.setValue(0.65f);
    // Left empty so that its placeholder shows, while the next field is given text of its own.
    engine::createTextInput(scene, "Mail", p, engine::anchoredAt({0.5f, 1}, {340, 52}), {0, -235}, "e-posta adresiniz");
    engine::TextInput& note =
        engine::createTextInput(scene, "Note", p, engine::anchoredAt({0.5f, 1}, {340, 52}), {0, -300}, "ghi chú");
    note.setText("Tiếng Việt: đã lưu");

    engine::ScrollView& list = engine::createScrollView(scene, "More", root, engine::anchoredAt({1, 0.5f}, {240, 300}),
                                                        {-150, 40}, {240, 560});
    must(list.gameObject().getComponent<engine::Image>()).color = {0.08f, 0.1f, 0.16f, 0.85f};
    engine::Transform& content = must(list.content.get()).transform();
    // Items are 64 high and start every 78, leaving gaps of 14. The last begins at 12 + 78 * 6 =
    // 480 and ends at 544, inside the content's 560. As children of the content they move when it
    // scrolls.
    for (int i = 0; i < 7; ++i) {
        engine::createButton(scene, "Item" + std::to_string(i), content,
                                                    engine::Anchoring{{0, 1}, {1, 1}, {0.5f, 1}, {-24, 64}},
                                                    {0, -12.0f - 78.0f * static_cast<float>(i)}, "demo/button.svg",
                                                    "Oyun " + std::to_string(i + 1));
    }
    // The view of 300 now shows the content from 40 to 340. The first item covers 12 to 76 and
    // loses its upper 28; the fifth covers 324 to 388 and shows only its upper 16.
    must(list.content.get()).setAnchoredPosition({0, 40}); // first item cut

    holdButton(scene, root, "Left", {90, 90}, "demo/arrow.svg", 0.0f);
    holdButton(scene, root, "Right", {220, 90}, "demo/arrow.svg", 180.0f);
    // These two are placed from the left edge as well, for a screen 1280 wide: 1190 is as far from
    // the right edge as "Left" is from the left. On a wider canvas they would not move with the
    // right edge.
    holdButton(scene, root, "Jump", {1190, 90}, "demo/up.svg", 0.0f);
    holdButton(scene, root, "Swap", {1060, 90}, "demo/swap.svg", 0.0f).interactable = false;
}

} // namespace

// The pictures are added before the scene is registered, so they are there whenever the builder
// runs. The builder captures nothing and therefore keeps no reference to the engine.
void registerRenderDemo(engine::Engine& engine) {
    addArt(engine);
    engine.scenes().registerScene("render-demo", [](engine::Scene& scene, const engine::SceneEntry&, std::string&) {
        buildWorld(scene);
        buildInterface(scene);
        return true;
    });
}

} // namespace testing_support
