// Emberfrost in the browser: the desktop game's engine and scenes, with the browser owning the
// loop (one call per display frame) and the data folder on the browser's persistent storage.
// `?script=<headless script JSON>&speed=N` plays a recorded run in the page, N frames of exactly
// 1/60 s per display frame, and reports how it ended in the page's title and console.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <emscripten.h>
#include <emscripten/html5.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/headless/Runner.h"
#include "engine/headless/Script.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/UiSystem.h"
#include "game/GameSetup.h"
#include "web/FramePacer.h"
#include "web/Page.h"

namespace {

// Where web/page/storage.js mounts the persistent storage, and where the packaged assets are.
constexpr const char* kDataFolder = "/data";
constexpr const char* kAssetFolder = "/assets";
constexpr int kMaxSpeed = 32;

engine::EngineConfig webConfig() {
    engine::EngineConfig config;
    config.assetDir = kAssetFolder;
    config.dataDir = kDataFolder;
    config.display.window = true;
    config.display.frameCap = false; // FramePacer, without blocking the browser
    return config;
}

class WebGame {
public:
    WebGame() : engine_(webConfig()) {
        game::install(engine_);
        engine_.prefs().setOnSaved([] { web::syncStorage(); });
        if (!startScript()) engine::loadSceneByIndexOrName(engine_, game::firstScene(engine_));
    }

    engine::Engine& engine() { return engine_; }

    /// One display frame.
    void frame() {
        if (player_ && !player_->finished()) {
            for (int i = 0; i < speed_ && player_->step(); ++i) {
            }
            if (player_->finished()) reportScript();
        } else if (pacer_.due(emscripten_get_now())) {
            engine_.frame();
        } else {
            return;
        }
        if (!shown_) {
            shown_ = true;
            web::firstFrameShown();
        }
    }

private:
    /// Starts the script given in the page's address, if there is one.
    bool startScript() {
        const auto text = web::addressParameter("script");
        if (!text) return false;
        std::string error;
        const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        auto script = json.is_discarded() ? std::nullopt : engine::parseScript(json, error);
        if (!script) {
            web::report("script failed: " + (json.is_discarded() ? std::string("not JSON") : error), "");
            return false;
        }
        if (!script->scene) script->scene = game::firstScene(engine_);
        if (const auto speed = web::addressParameter("speed")) {
            speed_ = std::clamp(std::atoi(speed->c_str()), 1, kMaxSpeed);
        }
        script_ = std::move(*script);
        player_ = std::make_unique<engine::ScriptPlayer>(engine_, *script_);
        if (!player_->finished()) return true;
        reportScript(); // it could not start: an unknown scene or stop condition
        return false;
    }

    void reportScript() {
        const engine::RunResult& r = player_->result();
        std::string summary;
        if (r.exitCode != engine::kRunOk) {
            summary = "script failed: " + r.message;
        } else if (script_->stopWhen) {
            summary = *script_->stopWhen + " after " + std::to_string(r.frames) + " frames";
        } else {
            summary = "script ran " + std::to_string(r.frames) + " frames";
        }
        nlohmann::json prefs = nlohmann::json::object();
        for (const auto& [key, value] : engine_.prefs().all()) prefs[key] = value;
        web::report(summary, "prefs " + prefs.dump());
    }

    engine::Engine engine_;
    std::optional<engine::Script> script_;
    std::unique_ptr<engine::ScriptPlayer> player_;
    int speed_ = 1;
    FramePacer pacer_;
    bool shown_ = false;
};

WebGame* theGame = nullptr;

void browserFrame(void* arg) { static_cast<WebGame*>(arg)->frame(); }

} // namespace

/// The page calls this when it is hidden (another tab, the phone's home screen), as the desktop
/// flushes on quit: a page may be closed from there without another word.
extern "C" EMSCRIPTEN_KEEPALIVE void emberfrost_save() {
    if (theGame) theGame->engine().prefs().flush();
}

/// The state dump of the headless runs (docs/headless.md), for tests and debugging from the page:
/// `JSON.parse(Module.ccall('emberfrost_state', 'string', [], []))`.
extern "C" EMSCRIPTEN_KEEPALIVE const char* emberfrost_state() {
    static std::string text;
    text = theGame ? engine::dumpState(theGame->engine()).dump() : "null";
    return text.c_str();
}

/// Where on the page (CSS pixels) the interface element `name` is drawn, as JSON [x, y], or null:
/// a test presses it there with real mouse or touch events.
extern "C" EMSCRIPTEN_KEEPALIVE const char* emberfrost_page_point(const char* name) {
    static std::string text;
    text = "null";
    if (!theGame) return text.c_str();
    engine::Engine& engine = theGame->engine();
    const engine::GameObject* object = engine.find(name);
    const auto logical = object ? engine.ui().screenCenterOf(*object) : std::nullopt;
    if (!logical) return text.c_str();
    engine::Graphics& graphics = engine.graphics();
    const glm::vec2 output = glm::vec2(graphics.outputSize());
    const glm::vec2 onOutput = engine::fitLetterbox(output, glm::vec2(graphics.logicalSize())).toOutput(*logical);
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    const glm::vec2 page = onOutput * glm::vec2(static_cast<float>(width), static_cast<float>(height)) / output;
    text = nlohmann::json::array({page.x, page.y}).dump();
    return text.c_str();
}

int main() {
    theGame = new WebGame(); // lives as long as the page
    emscripten_set_main_loop_arg(browserFrame, theGame, 0, true);
    return 0;
}
