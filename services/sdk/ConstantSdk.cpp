/*
 * Defines the shared service state and fills the more-apps catalogue from JSON. readMoreApp puts a
 * fresh list in place and lets parseMoreApps append to it, so entries read before an error stay.
 * Parsing reports problems by result and text, and only readMoreApp writes to the log.
 */
#include "services/sdk/ConstantSdk.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "services/sdk/RewaredAdControl.h"
#include "services/sdk/SDKControl.h"

namespace game {

std::shared_ptr<SDKControl> ConstantSdk::sdkControl;
std::optional<std::vector<MoreAppObject>> ConstantSdk::listMoreApp;
std::shared_ptr<RewaredAdControl> ConstantSdk::rewardAds;
std::optional<std::string> ConstantSdk::IDRewarded;

namespace {

/// A member as text: strings as they are, numbers and booleans as written, missing or null as empty.
bool member(const nlohmann::json& entry, const char* key, std::string& out) {
    auto it = entry.find(key);
    // Leaves out untouched, which means empty text only because the caller passes members of a
    // fresh MoreAppObject.
    if (it == entry.end() || it->is_null()) return true;
    if (it->is_string()) {
        out = it->get<std::string>();
        return true;
    }
    // The number 12 becomes "12" and true becomes "true"; an array or object is not primitive and
    // makes the entry unreadable.
    if (it->is_primitive()) {
        out = it->dump();
        return true;
    }
    return false;
}

} // namespace

bool parseMoreApps(std::string_view text, std::vector<MoreAppObject>& out, std::string& problem) {
    // The false turns exceptions off, so malformed text gives a discarded value that must be
    // tested before use.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        problem = "the catalogue is not JSON";
        return false;
    }
    if (!json.is_array()) {
        problem = "the catalogue is not an array";
        return false;
    }
    for (std::size_t i = 0; i < json.size(); ++i) {
        const nlohmann::json& entry = json[i];
        MoreAppObject app;
        // The object test has to come first: find meets no key in a bare number, which would
        // otherwise pass as an entry of empty texts. An empty object does pass that way.
        const bool readable = entry.is_object() && member(entry, "icon", app.icon) && member(entry, "name", app.name) &&
                              member(entry, "id", app.id) && member(entry, "package_name", app.package_name) &&
                              member(entry, "url", app.url);
        if (!readable) {
            // The index counts from 0. For [{}, 5, {}] the problem names entry 1, out has gained
            // one entry, and the last element is not looked at.
            problem = "catalogue entry " + std::to_string(i) + " is not an object of texts; the catalogue stops there";
            return false;
        }
        out.push_back(std::move(app));
    }
    return true;
}

void ConstantSdk::readMoreApp(std::string_view text, engine::Log& log) {
    if (text.empty()) return;
    // Happens before parsing, so text that is not JSON replaces an earlier catalogue with a
    // present but empty one.
    listMoreApp.emplace();
    std::string problem;
    if (!parseMoreApps(text, *listMoreApp, problem)) {
        log.error(problem + " (" + std::to_string(listMoreApp->size()) + " entries read)");
    }
}

} // namespace game
