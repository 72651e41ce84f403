#include "level/LevelInterface.h"

#include <string>

#include "characters/touchButton.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scenes/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "level/InputManager.h"
#include "level/KCtext.h"

namespace game {

namespace {

using engine::anchoredAt;

constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
constexpr glm::vec2 kBottomRight{1.0f, 0.0f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
/// Thumbs are bigger than the drawn buttons: the touch area reaches past the picture.
constexpr float kThumbPadding = 24.0f;

touchButton& holdButton(engine::Scene& scene, engine::Transform& parent, const char* name, glm::vec2 anchor,
                        glm::vec2 position, float size, const char* sprite) {
    engine::Button& button = engine::createButton(scene, name, parent, anchoredAt(anchor, {size, size}), position,
                                                  std::string("ui/") + sprite);
    if (auto* image = button.gameObject().getComponent<engine::Image>()) image->hitPadding = kThumbPadding;
    return button.gameObject().addComponent<touchButton>();
}

engine::GameObject& indicator(engine::Scene& scene, engine::Transform& parent, const char* name, const char* sprite) {
    return engine::createImage(scene, name, parent, anchoredAt(kTopRight, {84.0f, 84.0f}), {-66.0f, -62.0f},
                               std::string("ui/") + sprite)
        .gameObject();
}

engine::Text& counter(engine::Scene& scene, engine::Transform& panel, const char* name, const char* icon, float x) {
    engine::createImage(scene, std::string(name) + "Icon", panel, anchoredAt(kCentre, {44.0f, 44.0f}), {x - 28.0f, 0.0f},
                        std::string("ui/") + icon);
    engine::Text& label = engine::createText(scene, name, panel, anchoredAt(kCentre, {64.0f, 50.0f}), {x + 26.0f, 0.0f},
                                             " 0", 30.0f, engine::TextAlign::Left);
    return label;
}

/// A hidden popup: a panel with a title and a row of round buttons.
engine::GameObject& popup(engine::Scene& scene, engine::Transform& parent, const char* name, const char* title,
                          const char* message) {
    engine::GameObject& shade =
        engine::createImage(scene, name, parent, engine::stretched(), {0.0f, 0.0f}, "", {0.02f, 0.02f, 0.05f, 0.55f})
            .gameObject();
    engine::GameObject& panel =
        engine::createImage(scene, "panel", shade.transform(), anchoredAt(kCentre, {560.0f, 380.0f}), {0.0f, 0.0f},
                            "ui/panel.svg")
            .gameObject();
    engine::createImage(scene, "ribbon", panel.transform(), anchoredAt(kTop, {420.0f, 86.0f}), {0.0f, 0.0f},
                        "ui/ribbon.svg");
    engine::createText(scene, "title", panel.transform(), anchoredAt(kTop, {400.0f, 60.0f}), {0.0f, 4.0f}, title, 34.0f);
    engine::createText(scene, "message", panel.transform(), anchoredAt(kCentre, {460.0f, 110.0f}), {0.0f, 40.0f},
                       message, 26.0f);
    shade.setActive(false);
    return panel;
}

engine::Button& popupButton(engine::Scene& scene, engine::GameObject& panel, const char* name, const char* sprite,
                            float x) {
    return engine::createButton(scene, name, panel.transform(), anchoredAt(kCentre, {104.0f, 104.0f}), {x, -92.0f},
                                std::string("ui/") + sprite);
}

engine::SoundSource& sound(engine::Scene& scene, engine::Transform& parent, const char* name, const char* clip) {
    engine::GameObject& object = scene.createObject(name, &parent);
    auto& source = object.addComponent<engine::SoundSource>();
    source.clip = clip;
    return source;
}

} // namespace

engine::GameObject* buildLevelInterface(engine::PrefabContext& context) {
    engine::Scene& scene = context.scene;
    engine::GameObject& root = engine::createCanvas(scene, context.name, 10);
    engine::Transform& ui = root.transform();

    holdButton(scene, ui, "btnA", kBottomLeft, {112.0f, 104.0f}, 136.0f, "btn_left.svg");
    holdButton(scene, ui, "btnD", kBottomLeft, {282.0f, 104.0f}, 136.0f, "btn_right.svg");
    holdButton(scene, ui, "btnW", kBottomRight, {-116.0f, 112.0f}, 152.0f, "btn_jump.svg");
    touchButton& swap = holdButton(scene, ui, "btnSwap", kBottomRight, {-292.0f, 90.0f}, 112.0f, "btn_swap.svg");
    engine::Button& pauseButton = engine::createButton(scene, "btnPause", ui, anchoredAt(kTopLeft, {84.0f, 84.0f}),
                                                       {64.0f, -62.0f}, "ui/btn_pause.svg");

    // The controller lives on the interface's root, so its controls never outlive it.
    auto& controller = root.addComponent<InputManager>();
    InputManager* level = &controller;
    pauseButton.onClick([level] { level->btnPause(); });
    controller.btnSwap = engine::refTo(&swap);
    controller.ImaRed = indicator(scene, ui, "ImaRed", "ImaRed.svg").ref();
    controller.ImaBlue = indicator(scene, ui, "ImaBlue", "ImaBlue.svg").ref();

    engine::GameObject& panel = engine::createImage(scene, "counter", ui, anchoredAt(kTop, {420.0f, 76.0f}),
                                                    {0.0f, -56.0f}, "ui/panel.svg")
                                    .gameObject();
    auto& tally = panel.addComponent<KCtext>();
    tally.textBl = engine::refTo(&counter(scene, panel.transform(), "textBl", "counter_blue.svg", -130.0f));
    tally.textRe = engine::refTo(&counter(scene, panel.transform(), "textRe", "counter_red.svg", 0.0f));
    tally.textWh = engine::refTo(&counter(scene, panel.transform(), "textWh", "counter_white.svg", 130.0f));

    engine::GameObject& pause = popup(scene, ui, "popPause", "Paused", "Take a breath.");
    popupButton(scene, pause, "btnPauseHome", "btn_home.svg", -140.0f).onClick([level] { level->btnHome(); });
    popupButton(scene, pause, "btnPauseReplay", "btn_replay.svg", 0.0f).onClick([level] { level->btnReplay(); });
    popupButton(scene, pause, "btnResume", "btn_play.svg", 140.0f).onClick([level] { level->btnResume(); });
    engine::GameObject& victory = popup(scene, ui, "popVic", "Level complete!", "Both made it home.");
    popupButton(scene, victory, "btnVicHome", "btn_home.svg", -140.0f).onClick([level] { level->btnHome(); });
    popupButton(scene, victory, "btnVicReplay", "btn_replay.svg", 0.0f).onClick([level] { level->btnReplay(); });
    popupButton(scene, victory, "btnNext", "btn_next.svg", 140.0f).onClick([level] { level->btnNext(); });
    engine::GameObject& over = popup(scene, ui, "popGO", "Game over", "Try again?");
    popupButton(scene, over, "btnGOHome", "btn_home.svg", -80.0f).onClick([level] { level->btnHome(); });
    popupButton(scene, over, "btnGOReplay", "btn_replay.svg", 80.0f).onClick([level] { level->btnReplay(); });
    engine::GameObject& revive = popup(scene, ui, "popHS", "Revive?", "Watch a short video to play on.");
    popupButton(scene, revive, "btnNo", "btn_close.svg", -80.0f);
    popupButton(scene, revive, "btnYes", "btn_video.svg", 80.0f);

    engine::GameObject& sounds = scene.createObject("sounds", &ui);
    sound(scene, sounds.transform(), "sfxDiamond", "sounds/diamond.ogg");
    sound(scene, sounds.transform(), "sfxWin", "sounds/win.ogg");
    sound(scene, sounds.transform(), "sfxClick", "sounds/click.ogg");
    sound(scene, sounds.transform(), "sfxSwap", "sounds/swap.ogg");
    sound(scene, sounds.transform(), "sfxLose", "sounds/lose.ogg");
    engine::SoundSource& music = sound(scene, sounds.transform(), "music", "");
    music.loop = true;
    music.music = true;
    return &root;
}

} // namespace game
