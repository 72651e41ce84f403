/*
 * Drives the rating window from the first star to the stored outcome. prepare loads the settings
 * and connects the stars, and open shows the main panel or hides everything. RateApplication
 * records the chosen stars, and AcceptRating leads on to the store panel or the feedback form. Two
 * preferences carry over between runs: the open count from which to ask again, and whether the
 * player is done with rating. RateLater moves the first; CloseWindow and RateMarket set the
 * second.
 */
#include "services/rating/RateGame.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "platform/Activity.h"
#include "platform/AddressOpener.h"
#include "platform/ConfigForms.h"
#include "platform/Platform.h"
#include "services/rating/AnalyticsManager.h"
#include "services/rating/FeedbackMail.h"

namespace game {

namespace {

constexpr const char* kRemindRating = "remindRating";
constexpr const char* kIsAppRated = "isAppRated";
/// Where a build's mail password may come from instead of the data folder's configuration.
constexpr const char* kPasswordVariable = "EMBERFROST_MAIL_PASSWORD";

// References that resolve to nothing are skipped, so a scene can leave out optional parts such as
// the backdrop or the sending sign.
void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

// Searches breadth first: children join the end of the queue, so of several objects with the same
// name the one nearest the root is found. The root itself is never returned, and no match gives
// null.
engine::GameObject* descendant(engine::GameObject& root, const std::string& name) {
    std::deque<engine::Transform*> open{&root.transform()};
    while (!open.empty()) {
        engine::Transform* t = open.front();
        open.pop_front();
        if (t != &root.transform() && t->gameObject().name() == name) return &t->gameObject();
        open.insert(open.end(), t->children().begin(), t->children().end());
    }
    return nullptr;
}

} // namespace

void RateGame::describe(engine::Fields<RateGame>& f) {
    f.field("link", &RateGame::link)
        .field("mailFrom", &RateGame::mailFrom)
        .field("mailTo", &RateGame::mailTo)
        .field("remindRating", &RateGame::remindRating)
        .data("starButton", &RateGame::starButton)
        .field("mainPanel", &RateGame::mainPanel)
        .required()
        .field("acceptButton", &RateGame::acceptButton)
        .required()
        .field("ratingMarketPanel", &RateGame::ratingMarketPanel)
        .required()
        .field("feedBackPanel", &RateGame::feedBackPanel)
        .required()
        .field("userMail", &RateGame::userMail)
        .field("userMessage", &RateGame::userMessage)
        .field("black", &RateGame::black)
        .field("sendButton", &RateGame::sendButton)
        .field("sending", &RateGame::sending)
        .field("showAtStart", &RateGame::showAtStart)
        .field("ratedApp", &RateGame::ratedApp)
        .action("AcceptRating", &RateGame::AcceptRating)
        .action("RateLater", &RateGame::RateLater)
        .action("CloseWindow", [](RateGame& g) { g.CloseWindow(false); })
        .action("CloseRated", [](RateGame& g) { g.CloseWindow(true); })
        .action("RateMarket", &RateGame::RateMarket)
        .action("SendMail", &RateGame::SendMail);
}

void RateGame::start() {
    prepare();
    if (showAtStart) open(true);
}

void RateGame::prepare() {
    // Both start and Init come here, in whichever order they run. A second pass would add every
    // star and its click handler again.
    if (prepared_) return;
    prepared_ = true;
    engine::Log& log = engine().log();
    const platform::GameConfig& config = platform::current().config;
    // A link set in the scene wins, then the configured one, then a market address built from the
    // application id. If none is found the link stays empty, which RateMarket checks.
    if (link.empty()) link = config.text("rating.link", platform::kStoreOrWebAddress, log).value_or("");
    if (link.empty() && platform::current().activity) {
        if (const auto id = platform::current().activity->packageName()) link = "market://details?id=" + *id;
    }
    if (mailFrom.empty()) mailFrom = config.text("mail.from", platform::kMailAddress, log).value_or("");
    if (mailTo.empty()) mailTo = config.text("mail.to", platform::kMailAddress, log).value_or("");
    const char* variable = std::getenv(kPasswordVariable);
    // A variable that is set but empty counts as unset, and the configuration is asked instead.
    mailFromPassword_ = variable && *variable ? variable : config.text("mail.password", platform::kSecret, log).value_or("");
    for (std::size_t k = 0; k < starButton.size(); ++k) {
        engine::GameObject* star = descendant(gameObject(), starButton[k]);
        engine::Button* button = star ? star->getComponent<engine::Button>() : nullptr;
        if (!button) {
            log.error("rating window: no star button '" + starButton[k] + "'");
            continue;
        }
        stars_.push_back(star->ref());
        // The rating is the star's position among those found, not its index in starButton. If the
        // third of five names is missing, the fourth star gives 3 and the highest rating is 4.
        const int rate = static_cast<int>(stars_.size());
        // The handler holds a reference that is looked up at each click, so a click after the
        // window is gone does nothing.
        button->onClick([self = engine::refTo(this), rate] {
            if (RateGame* g = self.get()) g->RateApplication(rate);
        });
    }
    // Brings the sending sign and the send button into their idle state, whatever the scene had
    // saved.
    setSending(false);
}

void RateGame::Init(int gameOpenCounter) {
    prepare();
    engine::Preferences& prefs = engine().prefs();
    // Until the player has postponed once, nothing is stored and the scene's remindRating serves
    // as the threshold.
    const int remind = prefs.getInt(kRemindRating, remindRating);
    const bool rated = prefs.getInt(kIsAppRated, 0) == 1;
    engine().log().info("Game open: " + std::to_string(gameOpenCounter) + ", remind rating: " + std::to_string(remind) +
                        ", is app rated: " + (rated ? "True" : "False"));
    // With a threshold of 5, the fourth open keeps the window hidden and the fifth shows it. Every
    // later open shows it too, until the player postpones or is marked as rated.
    open(remind <= gameOpenCounter && !rated);
}

void RateGame::open(bool showing) {
    if (showing) {
        ratedApp = 0;
        // Puts out all stars left lit from an earlier showing.
        RateApplication(0);
        // RateApplication only ever enables this button, so it has to be disabled here for a fresh
        // start.
        if (engine::Button* accept = acceptButton.get()) accept->interactable = false;
    }
    show(mainPanel, showing);
    show(black, showing);
    show(ratingMarketPanel, false);
    show(feedBackPanel, false);
}

void RateGame::RateApplication(int rate) {
    // The clamp keeps the rating between 0 and the number of connected stars.
    ratedApp = std::clamp(rate, 0, static_cast<int>(stars_.size()));
    if (ratedApp >= 1) {
        if (engine::Button* accept = acceptButton.get()) accept->interactable = true;
    }
    for (std::size_t k = 0; k < stars_.size(); ++k) {
        engine::GameObject* star = stars_[k].get();
        if (!star) continue;
        // The lit look is made of the star's children. For a rating of 3, the children of stars 0,
        // 1 and 2 are active and those of 3 and 4 are not.
        for (engine::Transform* lit : star->transform().children()) lit->gameObject().setActive(static_cast<int>(k) < ratedApp);
    }
}

void RateGame::AcceptRating() {
    // The accept button is usable only once a star is chosen; a call before that does nothing.
    if (ratedApp < 1) return;
    AnalyticsManager::ReportRateApp(ratedApp);
    // Four stars or more lead to the store panel, one to three to the feedback form.
    if (ratedApp >= 4) {
        showStorePanel();
    } else {
        showFeedbackForm();
    }
}

void RateGame::RateLater() {
    AnalyticsManager::ReportRateType("Rate later");
    engine::Preferences& prefs = engine().prefs();
    // The new threshold builds on the stored one, not on the current open count. With remindRating
    // 5 it goes from 5 to 10, then to 15.
    prefs.setInt(kRemindRating, prefs.getInt(kRemindRating, remindRating) + remindRating);
    prefs.flush();
    gameObject().setActive(false);
}

void RateGame::CloseWindow(bool isRated) {
    if (isRated) AnalyticsManager::ReportRateType("Rated and close");
    gameObject().setActive(false);
    // Set whichever way the window is closed, so Init will not show it again. The argument decides
    // only whether a report is sent.
    engine().prefs().setInt(kIsAppRated, 1);
    engine().prefs().flush();
}

void RateGame::RateMarket() {
    AnalyticsManager::ReportRateType("Rated and open Google Play");
    if (link.empty()) {
        engine().log().error("rating window: no store page is configured (rating.link or app.application_id)");
    } else {
        platform::current().addresses->open(link);
    }
    // Marks the player as done, but leaves the window as it is; closing it is a separate action.
    engine().prefs().setInt(kIsAppRated, 1);
    engine().prefs().flush();
}

void RateGame::SendMail() {
    // One mail at a time: the flag stays set until mailSent clears it.
    if (sending_) return;
    const std::string mail = userMail ? userMail->text() : std::string();
    const std::string message = userMessage ? userMessage->text() : std::string();
    // Checked before anything is reported or marked as sending, so this early return leaves the
    // form as it was.
    if (mailFrom.empty() || mailTo.empty()) {
        engine().log().error("rating window: no feedback mail is configured (mail.from, mail.to); the feedback is not sent");
        return;
    }
    AnalyticsManager::ReportRateType("Rated and send Feedback");
    platform::MailMessage mailMessage = feedbackMail(FeedbackFacts::ofThisGame(), mailFrom, mailTo, mail, message, ratedApp);
    // The callback keeps its own copy of the body, because mailSent logs it once the outcome is
    // known.
    const std::string body = mailMessage.body;
    setSending(true);
    platform::current().mail->send(mailMessage, {mailFrom, mailFromPassword_},
                                   [self = engine::refTo(this), body](const platform::MailOutcome& outcome) {
                                       // The window may be gone by the time the outcome arrives;
                                       // the result is then dropped.
                                       if (RateGame* g = self.get()) g->mailSent(outcome.sent, outcome.error, body);
                                   });
}

void RateGame::mailSent(bool sent, const std::string& error, const std::string& body) {
    setSending(false);
    // After a failure the form stays open with its button enabled again and nothing is stored, so
    // the player can try once more.
    if (!sent) {
        engine().log().error("rating window: the feedback mail was not sent: " + error);
        return;
    }
    engine().log().info("Mail send:\n" + body);
    // Passing false avoids a second report, as SendMail has already made one, while still marking
    // the player as done.
    CloseWindow(false);
}

// Keeps the flag, the sign and the button in step; changing sending_ elsewhere would let them
// disagree.
void RateGame::setSending(bool on) {
    sending_ = on;
    show(sending, on);
    if (engine::Button* send = sendButton.get()) send->interactable = !on;
}

void RateGame::showStorePanel() {
    show(mainPanel, false);
    show(ratingMarketPanel, true);
}

void RateGame::showFeedbackForm() {
    show(mainPanel, false);
    show(feedBackPanel, true);
}

} // namespace game
