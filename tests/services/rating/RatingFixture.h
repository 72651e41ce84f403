/*
 * Gives the rating tests a scene whose contacts with the outside are recorded. SetUp places the
 * recorders in the current platform before a test loads the scene with openGame, and the shared
 * pointers let the test read afterwards what was reported, mailed or opened. The helpers for
 * panels, stars and buttons look objects up by name, so they need a loaded scene.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "platform/AddressOpener.h"
#include "platform/Platform.h"
#include "platform/RecordingAnalytics.h"
#include "platform/ScriptedMailSender.h"
#include "services/rating/RateGame.h"
#include "tests/support/Playground.h"

namespace game::testing {

/// The service demo scene with its rating window, the analytics and mail kept for the test.
class RatingWindow : public Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        platform::current().analytics = analytics;
        platform::current().mail = mail;
        platform::current().addresses = addresses;
        platform::current().config = platform::GameConfig(nlohmann::json::parse(R"({
            "app": {"application_id": "com.emberfrost.game"},
            "mail": {"from": "feedback@emberfrost.test", "to": "studio@emberfrost.test", "password": "ember and frost"}})"));
    }
    // The platform is shared by the whole process, so the recorders and the config would otherwise
    // reach the next test.
    void TearDown() override { platform::resetToStandIns(); }

    /// One opening of the game: the scene with the window (and its open counter) loads anew.
    void openGame() { load("services/demo"); }
    RateGame& window() { return component<RateGame>("RatingWindow"); }
    bool active(const std::string& name) { return object(name).activeInHierarchy(); }
    bool showing() { return active("rateMain") && active("rateBlack"); }
    int litStars() {
        int lit = 0;
        for (int k = 1; k <= 5; ++k) {
            // Counts a star only if its "lit" child and everything above it are active, so stars
            // on a hidden panel count as 0.
            lit += object("star" + std::to_string(k)).transform().find("lit")->gameObject().activeInHierarchy() ? 1 : 0;
        }
        return lit;
    }
    bool interactable(const std::string& button) { return component<engine::Button>(button).interactable; }
    void clearRating() {
        for (const char* key : {"gameOpenCounter", "remindRating", "isAppRated"}) engine.prefs().deleteKey(key);
    }
    // The default of -1 tells a key that was never stored from a stored 0.
    int pref(const char* key) { return engine.prefs().getInt(key, -1); }

    std::shared_ptr<platform::RecordingAnalytics> analytics = std::make_shared<platform::RecordingAnalytics>();
    std::shared_ptr<platform::ScriptedMailSender> mail = std::make_shared<platform::ScriptedMailSender>();
    std::shared_ptr<platform::RecordingAddressOpener> addresses = std::make_shared<platform::RecordingAddressOpener>();
};

} // namespace game::testing
