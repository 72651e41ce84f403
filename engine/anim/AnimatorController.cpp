/*
 * Turns a JSON controller document into an AnimatorController in which states, clips and
 * parameters are tied together by index instead of by name. Loading consults a cache by path
 * first, then reads the file, parses the JSON and hands it to the parser. The parser goes through
 * parameters, clips, states and transitions in that order, because a state looks up its clip and a
 * transition looks up its states and parameters. The checking helpers throw at the first problem,
 * and parseAnimatorController turns that into text, so a caller gets a complete controller or
 * null.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/scenes/FileProvider.h"
#include "engine/scenes/JsonFile.h"

namespace engine {

using nlohmann::json;

// Linear search for an exact match. The index is what AnimatorCondition::parameter holds and what
// AnimatorPlayback::value() takes; -1 means there is no such name.
int AnimatorController::findParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The -1 for an unknown name has the same value as AnimatorTransition::kAnyState, so a caller that
// fills in a transition's `from` must test the result, or a wrong name would turn into "any
// state".
int AnimatorController::findState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

namespace {

/// Thrown inside the parser only; parseAnimatorController turns it into the error text.
struct ParseError {
    // Path to the offending value as built by member() and indexed(), for example
    // states.run.speed; may be empty.
    std::string where;
    std::string what;
};

// Does not return, so code after a failed check can rely on what was checked, such as a lookup
// having found its entry.
[[noreturn]] void fail(const std::string& where, const std::string& what) { throw ParseError{where, what}; }

std::string indexed(const std::string& where, std::size_t i) { return where + "[" + std::to_string(i) + "]"; }
// An empty `where` is the top of the document, where the key stands alone: "clips" rather than
// ".clips".
std::string member(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

const json& requireObject(const json& j, const std::string& where) {
    if (!j.is_object()) fail(where, "expected an object");
    return j;
}

const json& requireArray(const json& j, const std::string& where) {
    if (!j.is_array()) fail(where, "expected a list");
    return j;
}

// Refuses a field that is not in `keys`, so a misspelt optional one, such as "lop" for "loop",
// stops the parse instead of quietly leaving the default in place.
void allowOnly(const json& object, const std::string& where, std::initializer_list<const char*> keys) {
    for (const auto& item : object.items()) {
        // A named reference rather than a structured binding: clang 14 cannot capture those.
        const std::string& key = item.key();
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; })) {
            fail(member(where, key), "unknown field");
        }
    }
}

double number(const json& j, const std::string& where) {
    if (!j.is_number()) fail(where, "expected a number");
    const double v = j.get<double>();
    // A NaN would slip through the range checks of timeValue() and keyNumber(), because comparing
    // it with < or > gives false.
    if (!std::isfinite(v)) fail(where, "expected a finite number");
    return v;
}

double timeValue(const json& j, const std::string& where) {
    const double t = number(j, where);
    if (t < 0.0) fail(where, "a time cannot be negative");
    return t;
}

// Returns a reference into the JSON value, which lives only as long as the document; whatever the
// controller keeps is copied from it.
const std::string& text(const json& j, const std::string& where) {
    if (!j.is_string()) fail(where, "expected a text");
    return j.get_ref<const std::string&>();
}

AnimatedProperty parseProperty(const json& j, const std::string& where) {
    static const std::map<std::string, AnimatedProperty, std::less<>> names{
        {"position", AnimatedProperty::Position}, {"rotation", AnimatedProperty::Rotation},
        {"scale", AnimatedProperty::Scale},       {"color", AnimatedProperty::Color},
        {"sprite", AnimatedProperty::Sprite}};
    const auto it = names.find(text(j, where));
    if (it == names.end()) fail(where, "unknown property '" + j.get<std::string>() + "' (position, rotation, scale, color, sprite)");
    return it->second;
}

/// A key's component: a float, and far enough from the float's limits that blending two keys
/// stays finite.
float keyNumber(const json& j, const std::string& where) {
    constexpr double kLimit = 1e6;
    const double v = number(j, where);
    // Tested while still a double, because converting a value beyond float's range to float is
    // undefined.
    if (std::abs(v) > kLimit) fail(where, "expected a number from -1000000 to 1000000");
    return static_cast<float>(v);
}

// Brings the different JSON forms into one vec4. A rotation is a single bare number stored in x, a
// color is a list of 3 or 4 numbers, and position and scale are lists of 2 or 3.
glm::vec4 parseValue(AnimatedProperty property, const json& j, const std::string& where) {
    if (property == AnimatedProperty::Rotation) return glm::vec4(keyNumber(j, where), 0, 0, 0);
    requireArray(j, where);
    const bool color = property == AnimatedProperty::Color;
    const std::size_t minSize = color ? 3 : 2;
    const std::size_t maxSize = color ? 4 : 3;
    if (j.size() < minSize || j.size() > maxSize) {
        fail(where, "expected " + std::to_string(minSize) + " or " + std::to_string(maxSize) + " numbers");
    }
    // Missing components: z of a position is 0, z of a scale is 1, alpha is 1.
    glm::vec4 v(0.0f, 0.0f, property == AnimatedProperty::Scale ? 1.0f : 0.0f, 1.0f);
    // Overwrites only the components that are given, so the defaults remain in the rest: a scale
    // of [2, 3] ends as (2, 3, 1, 1) and a color of [1, 0, 0] as (1, 0, 0, 1).
    for (std::size_t i = 0; i < j.size(); ++i) v[static_cast<int>(i)] = keyNumber(j[i], indexed(where, i));
    return v;
}

// The property is read before the keys because it decides the form of their values and which of
// the two lists, `keys` or `sprites`, is filled; the other list stays empty.
AnimationTrack parseTrack(const json& j, const std::string& where) {
    requireObject(j, where);
    allowOnly(j, where, {"target", "property", "keys"});
    AnimationTrack track;
    if (j.contains("target")) track.target = text(j["target"], member(where, "target"));
    if (!j.contains("property")) fail(where, "missing field 'property'");
    track.property = parseProperty(j["property"], member(where, "property"));
    const std::string keysWhere = member(where, "keys");
    if (!j.contains("keys")) fail(where, "missing field 'keys'");
    const json& keys = requireArray(j["keys"], keysWhere);
    // parseClip() calls back() on the filled list, which needs at least one element.
    if (keys.empty()) fail(keysWhere, "a track needs at least one key");
    double last = 0.0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string keyWhere = indexed(keysWhere, i);
        const json& key = keys[i];
        if (!key.is_array() || key.size() != 2) fail(keyWhere, "expected [time, value]");
        const double t = timeValue(key[0], keyWhere + ".time");
        // Equal times are accepted and make a jump: with keys at 0, 1, 1 and 2, sampling just
        // before 1 blends towards the second key, and from 1 on it starts at the third. Sampling
        // does a binary search, so times that run backwards would give wrong results.
        if (i > 0 && t < last) fail(keyWhere, "keys must be in time order");
        last = t;
        if (track.property == AnimatedProperty::Sprite) {
            track.sprites.push_back({t, text(key[1], keyWhere + ".value")});
        } else {
            track.keys.push_back({t, parseValue(track.property, key[1], keyWhere + ".value")});
        }
    }
    return track;
}

// Builds one clip and tracks in `end` the latest time any key or event uses, which becomes the
// clip's length or the lower bound for a length given in the file.
AnimationClip parseClip(const std::string& name, const json& j, const std::string& where) {
    requireObject(j, where);
    allowOnly(j, where, {"loop", "length", "tracks", "events"});
    AnimationClip clip;
    clip.name = name;
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) fail(member(where, "loop"), "expected true or false");
        clip.loop = j["loop"].get<bool>();
    }
    double end = 0.0;
    if (j.contains("tracks")) {
        const std::string tracksWhere = member(where, "tracks");
        const json& tracks = requireArray(j["tracks"], tracksWhere);
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            clip.tracks.push_back(parseTrack(tracks[i], indexed(tracksWhere, i)));
            const AnimationTrack& t = clip.tracks.back();
            // Keys are in time order, so the last one is the track's latest.
            end = std::max(end, t.property == AnimatedProperty::Sprite ? t.sprites.back().time : t.keys.back().time);
        }
    }
    if (j.contains("events")) {
        const std::string eventsWhere = member(where, "events");
        const json& events = requireArray(j["events"], eventsWhere);
        for (std::size_t i = 0; i < events.size(); ++i) {
            const std::string eventWhere = indexed(eventsWhere, i);
            requireObject(events[i], eventWhere);
            allowOnly(events[i], eventWhere, {"time", "name"});
            if (!events[i].contains("time") || !events[i].contains("name")) fail(eventWhere, "an event needs 'time' and 'name'");
            ClipEvent event{timeValue(events[i]["time"], member(eventWhere, "time")), text(events[i]["name"], member(eventWhere, "name"))};
            if (event.name.empty()) fail(member(eventWhere, "name"), "an event needs a name");
            end = std::max(end, event.time);
            clip.events.push_back(std::move(event));
        }
        // Unlike keys, events may be listed in any order. The sort is stable, so events with the
        // same time keep their file order, and advance() hands them out in that order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    // With a last key at 0.8 and an event at 1.0 the length is 1.0. The file may set 1.5 to hold
    // the final pose longer, but 0.9 is refused because the event would lie outside the clip.
    clip.length = end;
    if (j.contains("length")) {
        clip.length = timeValue(j["length"], member(where, "length"));
        if (clip.length < end) fail(member(where, "length"), "shorter than the clip's last key or event");
    }
    // AnimatorPlayback divides by the length of a looping clip and takes the time modulo it, so
    // zero must not get through.
    if (clip.loop && clip.length <= 0.0) fail(where, "a looping clip needs a length above 0");
    return clip;
}

// Fills the controller section by section and throws ParseError on the first problem; the
// half-built controller is then released with the shared pointer.
std::shared_ptr<const AnimatorController> parse(const json& doc) {
    requireObject(doc, "(top)");
    allowOnly(doc, "", {"parameters", "clips", "states", "transitions", "defaultState"});
    auto controller = std::make_shared<AnimatorController>();

    if (doc.contains("parameters")) {
        // nlohmann::json keeps object members sorted by key, so parameter, clip and state indices
        // follow the names' alphabetical order, not the order in the file.
        for (const auto& [name, value] : requireObject(doc["parameters"], "parameters").items()) {
            if (!value.is_boolean()) fail(member("parameters", name), "a parameter's default is true or false");
            controller->parameters.push_back({name, value.get<bool>()});
        }
    }

    std::map<std::string, int, std::less<>> clipIndex;
    if (doc.contains("clips")) {
        for (const auto& [name, value] : requireObject(doc["clips"], "clips").items()) {
            // Taken before the push_back, so the current size is the index the new clip is about
            // to get.
            clipIndex[name] = static_cast<int>(controller->clips.size());
            controller->clips.push_back(parseClip(name, value, member("clips", name)));
        }
    }

    if (!doc.contains("states")) fail("states", "a controller needs at least one state");
    const json& states = requireObject(doc["states"], "states");
    if (states.empty()) fail("states", "a controller needs at least one state");
    for (const auto& [name, value] : states.items()) {
        const std::string where = member("states", name);
        // A transition's `from` uses "*" for any state, so a state of that name could not be told
        // apart from it.
        if (name == "*") fail(where, "'*' stands for any state and cannot name one");
        requireObject(value, where);
        allowOnly(value, where, {"clip", "speed"});
        AnimatorState state;
        state.name = name;
        // Without a clip the index stays -1, for which AnimatorPlayback::clip() returns null.
        if (value.contains("clip")) {
            const std::string& clip = text(value["clip"], member(where, "clip"));
            const auto it = clipIndex.find(clip);
            if (it == clipIndex.end()) fail(member(where, "clip"), "no clip named '" + clip + "'");
            state.clip = it->second;
        }
        if (value.contains("speed")) {
            state.speed = number(value["speed"], member(where, "speed"));
            // Zero is allowed and freezes the state's time. A negative speed would move time
            // backwards, while advance() looks for events from an earlier time to a later one.
            if (state.speed < 0.0) fail(member(where, "speed"), "a speed cannot be negative");
        }
        controller->states.push_back(std::move(state));
    }

    if (!doc.contains("defaultState")) fail("defaultState", "missing");
    const std::string& defaultName = text(doc["defaultState"], "defaultState");
    // States have been filled in by now, which this lookup and those of the transitions depend on.
    controller->defaultState = controller->findState(defaultName);
    if (controller->defaultState < 0) fail("defaultState", "no state named '" + defaultName + "'");

    if (doc.contains("transitions")) {
        const json& transitions = requireArray(doc["transitions"], "transitions");
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            const std::string where = indexed("transitions", i);
            const json& t = requireObject(transitions[i], where);
            allowOnly(t, where, {"from", "to", "when", "exitTime"});
            if (!t.contains("from") || !t.contains("to")) fail(where, "a transition needs 'from' and 'to'");
            AnimatorTransition transition;
            const std::string& from = text(t["from"], member(where, "from"));
            // For "*" the field keeps its default, kAnyState.
            if (from != "*") {
                transition.from = controller->findState(from);
                if (transition.from < 0) fail(member(where, "from"), "no state named '" + from + "'");
            }
            const std::string& to = text(t["to"], member(where, "to"));
            transition.to = controller->findState(to);
            if (transition.to < 0) fail(member(where, "to"), "no state named '" + to + "'");
            // A transition without `when` has no conditions and counts as fulfilled, so it is
            // taken at the next advance(), or once the clip has ended if exitTime is set.
            if (t.contains("when")) {
                // Each entry pairs a parameter's name with the value it must have: {"grounded":
                // false} holds while `grounded` is false.
                for (const auto& [name, value] : requireObject(t["when"], member(where, "when")).items()) {
                    const std::string condWhere = member(member(where, "when"), name);
                    const int parameter = controller->findParameter(name);
                    if (parameter < 0) fail(condWhere, "no parameter named '" + name + "'");
                    if (!value.is_boolean()) fail(condWhere, "expected true or false");
                    transition.conditions.push_back({parameter, value.get<bool>()});
                }
            }
            if (t.contains("exitTime")) {
                if (!t["exitTime"].is_boolean()) fail(member(where, "exitTime"), "expected true or false");
                transition.exitTime = t["exitTime"].get<bool>();
            }
            controller->transitions.push_back(std::move(transition));
        }
    }
    return controller;
}

} // namespace

// Writes `error` only on failure; after a success it still holds whatever the caller had in it.
std::shared_ptr<const AnimatorController> parseAnimatorController(const json& doc, std::string& error) {
    try {
        return parse(doc);
    } catch (const ParseError& e) {
        error = e.where.empty() ? e.what : e.where + ": " + e.what;
        return nullptr;
    }
}

std::shared_ptr<const AnimatorController> loadAnimatorController(const std::filesystem::path& file,
                                                                 std::string& error) {
    struct Entry {
        std::shared_ptr<const AnimatorController> controller;
        std::string error;
    };
    static std::map<std::string, Entry, std::less<>> cache;

    // Normalising is purely textual: "a/../b.json" and "b.json" share an entry, while a relative
    // and an absolute path to the same file get one each.
    const std::string key = file.lexically_normal().string();
    // A hit does not look at the disk, so a file changed or repaired after its first load is not
    // picked up until the process restarts.
    if (const auto it = cache.find(key); it != cache.end()) {
        error = it->second.error;
        return it->second.controller;
    }
    Entry entry;
    // The steps share entry.error, and the first one that fails ends the chain with the controller
    // still null.
    if (const auto text = readRegularFile(file, FileProvider::kMaxFileBytes, "the file", entry.error)) {
        if (const auto parsed = parseJsonLimited(*text, entry.error)) {
            entry.controller = parseAnimatorController(*parsed, entry.error);
        }
    }
    error = entry.error;
    // Copied out before the entry is moved into the cache, since the move leaves entry.controller
    // null.
    auto controller = entry.controller;
    cache.emplace(key, std::move(entry));
    return controller;
}

} // namespace engine
