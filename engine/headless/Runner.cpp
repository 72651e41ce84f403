#include "engine/headless/Runner.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Utf8.h"
#include "engine/headless/EventFeeder.h"
#include "engine/input/Input.h"
#include "engine/scenes/Fields.h"
#include "engine/scenes/SceneCatalog.h"

namespace engine {

namespace {

constexpr long kDefaultFrames = 60;

/// `text` with every byte that is not part of well-formed UTF-8 replaced by U+FFFD.
std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t n = utf8SequenceLength(text);
        out.append(n == 0 ? std::string_view("\xef\xbf\xbd") : text.substr(0, n));
        text.remove_prefix(std::max<std::size_t>(n, 1));
    }
    return out;
}

/// JSON refuses to write strings that are not UTF-8; names, keys and log lines come from
/// anywhere, so every string and key of the dump is made valid first.
nlohmann::json withValidText(const nlohmann::json& value) {
    if (value.is_string()) return validUtf8(value.get_ref<const std::string&>());
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : value) out.push_back(withValidText(item));
        return out;
    }
    if (value.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, item] : value.items()) out[validUtf8(key)] = withValidText(item);
        return out;
    }
    return value;
}

/// A build index written in digits ("22", "000022"); nothing for a name. An index too long for
/// an int is a number all the same, of a scene that does not exist.
std::optional<int> asIndex(const std::string& s) {
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
    const std::size_t first = std::min(s.find_first_not_of('0'), s.size() - 1);
    const std::string digits = s.substr(first);
    return digits.size() > 9 ? std::numeric_limits<int>::max() : std::stoi(digits);
}

bool isKeyEvent(const ScriptEvent& e) {
    return e.kind == ScriptEvent::Kind::KeyDown || e.kind == ScriptEvent::Kind::KeyUp;
}

/// The first event whose key or interface element the run can never meet, before any frame is
/// run: a key SDL does not know, or a name (typed text names nothing) in none of the scenes loaded now (the start scene and
/// the survivors) and in no scene file of the game. Empty when there is none.
std::string firstUnknownTarget(Engine& engine, const Script& script) {
    std::vector<const ScriptEvent*> elsewhere;
    for (const ScriptEvent& e : script.events) {
        if (e.kind == ScriptEvent::Kind::Type) continue;
        if (isKeyEvent(e)) {
            if (Input::keycodeFromName(e.target) == 0) {
                return "frame " + std::to_string(e.frame) + ": unknown key name '" + e.target + "'";
            }
        } else if (!engine.find(e.target)) {
            elsewhere.push_back(&e);
        }
    }
    if (elsewhere.empty()) return {};
    // Only a script that goes on to other scenes gets here, and pays for reading them.
    const std::set<std::string> names = objectNamesInSceneFiles(engine);
    for (const ScriptEvent* e : elsewhere) {
        if (!names.contains(e->target)) {
            return "frame " + std::to_string(e->frame) + ": unknown interface name '" + e->target + "'";
        }
    }
    return {};
}

} // namespace

bool loadSceneByIndexOrName(Engine& engine, const std::string& which) {
    const auto index = asIndex(which);
    auto entry = index ? engine.scenes().findEntry(*index) : engine.scenes().findEntry(which);
    if (!entry) {
        engine.log().error("cannot load scene " + which + ": no such scene");
        return false;
    }
    return engine.scenes().loadNow(*entry);
}

ScriptPlayer::ScriptPlayer(Engine& engine, const Script& script)
    : engine_(engine), script_(script), feeder_(std::make_unique<EventFeeder>(engine, script)),
      limit_(script.frames.value_or(kDefaultFrames)) {
    if (script.scene && !loadSceneByIndexOrName(engine, *script.scene)) {
        finish(kRunBadInput, "unknown or broken scene '" + *script.scene + "'");
        return;
    }
    if (script.stopWhen && !engine.state().hasCondition(*script.stopWhen)) {
        finish(kRunBadInput, "unknown stop condition '" + *script.stopWhen + "'");
        return;
    }
    if (std::string unknown = firstUnknownTarget(engine, script); !unknown.empty()) {
        finish(kRunBadInput, std::move(unknown));
        return;
    }
    engine.setInputFeeder([this](Input& input) { feeder_->feed(input, result_.frames); });
}

ScriptPlayer::~ScriptPlayer() {
    if (!finished_) engine_.setInputFeeder(nullptr);
}

std::string ScriptPlayer::notReached() const {
    std::string message = "\"" + *script_.stopWhen + "\" not reached within " + std::to_string(limit_) +
                          " frames in " + engine_.scenes().activeName() + " (" +
                          std::to_string(engine_.scenes().activeBuildIndex()) + ")";
    if (std::string last = engine_.state().description(); !last.empty()) message += "; at the end: " + last;
    return message;
}

void ScriptPlayer::finish(int exitCode, std::string message) {
    finished_ = true;
    result_.exitCode = exitCode;
    result_.message = std::move(message);
    engine_.setInputFeeder(nullptr);
}

bool ScriptPlayer::step(const FrameObserver& afterFrame) {
    if (finished_) return false;
    if (result_.frames >= limit_ || engine_.quitRequested()) {
        if (script_.stopWhen) {
            finish(kRunNotReached, notReached());
        } else {
            finish(kRunOk, {});
        }
        return false;
    }
    engine_.frame(Time::kHeadlessDelta);
    if (afterFrame) afterFrame(result_.frames);
    ++result_.frames;
    if (!feeder_->error().empty()) {
        finish(kRunBadInput, feeder_->error());
        return false;
    }
    if (script_.stopWhen && engine_.state().condition(*script_.stopWhen).value_or(false)) {
        finish(kRunOk, {});
        return false;
    }
    return true;
}

RunResult runScript(Engine& engine, const Script& script, const FrameObserver& afterFrame) {
    ScriptPlayer player(engine, script);
    while (player.step(afterFrame)) {
    }
    return player.result();
}

nlohmann::json traceFrame(Engine& engine, long frame, const std::vector<std::string>& objects) {
    using nlohmann::json;
    json traced = json::object();
    for (const std::string& name : objects) {
        const GameObject* o = engine.find(name);
        if (!o) {
            traced[name] = nullptr;
            continue;
        }
        const glm::vec3 p = o->transform().position();
        const Transform* parent = o->transform().parent();
        traced[name] = {{"position", {p.x, p.y}},
                        {"active", o->activeInHierarchy()},
                        {"parent", parent ? json(parent->gameObject().name()) : json(nullptr)},
                        {"fields", fieldsToJson(*o)}};
    }
    return withValidText({{"frame", frame}, {"objects", std::move(traced)}, {"state", engine.state().snapshot()}});
}

nlohmann::json dumpState(Engine& engine) {
    using nlohmann::json;
    json out;
    out["frame"] = engine.time().frameCount();
    out["scene"] = {{"index", engine.scenes().activeBuildIndex()}, {"name", engine.scenes().activeName()}};
    out["time_scale"] = engine.time().timeScale();
    out["game_time"] = engine.time().time();
    json objects = json::array();
    for (Scene* scene : {&engine.scenes().activeScene(), &engine.scenes().persistentScene()}) {
        for (const auto& o : scene->objects()) {
            const glm::vec3 p = o->transform().position();
            json entry = {{"name", o->name()},
                          {"tag", o->tag()},
                          {"active", o->activeInHierarchy()},
                          {"position", {p.x, p.y, p.z}}};
            // What the object rides, or null at the top level.
            const Transform* parent = o->transform().parent();
            entry["parent"] = parent ? json(parent->gameObject().name()) : json(nullptr);
            // The editable fields of its components, as scene files set them.
            if (json fields = fieldsToJson(*o); !fields.empty()) entry["fields"] = std::move(fields);
            objects.push_back(std::move(entry));
        }
    }
    out["objects"] = std::move(objects);
    out["state"] = engine.state().snapshot();
    json prefs = json::object();
    for (const auto& [key, value] : engine.prefs().all()) prefs[key] = value;
    out["prefs"] = std::move(prefs);
    out["log"] = engine.log().lines();
    return withValidText(out);
}

} // namespace engine
