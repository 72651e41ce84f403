// The rating window's rules: when it shows, what "later" postpones it to, where the stars lead,
// what each choice reports and stores, and the feedback mail that goes off the game loop.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "services/rating/FeedbackMail.h"
#include "tests/services/rating/RatingFixture.h"

namespace game {
namespace {

using Event = platform::RecordingAnalytics::Event;

// Compares whole entries, with the "I " of an info line put in front. An entry may hold line
// breaks, as the logged mail body does.
bool logged(const engine::Log& log, const std::string& infoLine) {
    for (const std::string& l : log.lines()) {
        if (l == "I " + infoLine) return true;
    }
    return false;
}

class RateGameRules : public testing::RatingWindow {};

// The new threshold is the old one plus the step, whatever open the player is at. With step 3 and
// "later" first chosen at open 7, 3 + 3 = 6 is stored, not 10, so open 8 asks again. A second
// "later" at open 6 moves it to 9, and step 0 leaves it at 0, so each open asks.
TEST_F(RateGameRules, LaterPostponesByOneStepFromThePreviousThreshold) {
    enum Act { None, Later };
    struct Open {
        int count;
        bool shows;
        Act act;
    };
    struct Case {
        const char* name;
        int remindRating;
        std::vector<Open> opens;
        int storedAfter;
    } cases[] = {
        {"later at the first showing", 3, {{1, false, None}, {2, false, None}, {3, true, Later}, {4, false, None},
                                           {5, false, None}, {6, true, None}}, 6},
        {"later first chosen past the threshold", 3, {{3, true, None}, {7, true, Later}, {8, true, None}}, 6},
        {"a second later", 3, {{3, true, Later}, {6, true, Later}, {8, false, None}, {9, true, None}}, 9},
        {"every open when the step is 0", 0, {{1, true, Later}, {2, true, Later}, {3, true, None}}, 0},
    };
    openGame();
    for (const Case& c : cases) {
        // The threshold stored by the case before would otherwise decide when this one shows.
        clearRating();
        RateGame& w = window();
        // The scene is loaded once for all cases, so the step has to be set anew on the same
        // component, before the first Init of the case.
        w.remindRating = c.remindRating;
        for (const Open& o : c.opens) {
            w.gameObject().setActive(true); // a new opening brings the window back
            w.Init(o.count);
            EXPECT_EQ(showing(), o.shows) << c.name << ", open " << o.count;
            // An opening starts at the question itself, with neither of the follow-up panels.
            EXPECT_FALSE(active("rateStore") || active("rateFeedback")) << c.name;
            if (o.act == Later) {
                w.RateLater();
                EXPECT_FALSE(w.gameObject().activeSelf()) << c.name;
            }
        }
        EXPECT_EQ(pref("remindRating"), c.storedAfter) << c.name;
    }
    // Comes from the last open of "a second later": postponed at 3 and at 6, the threshold stands
    // at 9 when open 9 arrives.
    EXPECT_TRUE(logged(engine.log(), "Game open: 9, remind rating: 9, is app rated: False"));
    // The last "later" is the one at open 2 of the step 0 case; the open after it reports nothing.
    EXPECT_EQ(analytics->events().back(), (Event{"rate_type", "rate_type", std::string("Rate later")}));
}

// One window serves all five rounds, so each Init must also clear the stars and the panel that the
// round before left behind.
TEST_F(RateGameRules, StarsLightUpToTheChoiceAndLeadToTheStoreOrTheForm) {
    openGame();
    for (int stars = 1; stars <= 5; ++stars) {
        window().gameObject().setActive(true);
        window().Init(3);
        EXPECT_FALSE(interactable("btnRateAccept")) << "no star yet";
        tap("btnRateAccept");
        frames(1);
        // Called directly as well, because a tap on a disabled button does not prove that
        // AcceptRating itself refuses when no star is chosen.
        window().AcceptRating();
        EXPECT_TRUE(showing()) << "accepting without a star does nothing";
        // Lights all five first, so that a lower choice has stars to put out: with stars = 2,
        // three of them must go dark.
        tap("star5");
        frames(1);
        tap("star" + std::to_string(stars));
        frames(1);
        EXPECT_EQ(window().ratedApp, stars);
        EXPECT_EQ(litStars(), stars) << "the stars above the choice go dark again";
        ASSERT_TRUE(interactable("btnRateAccept"));
        tap("btnRateAccept");
        frames(1);
        EXPECT_FALSE(active("rateMain"));
        // The border lies between 3 and 4: one to three stars open the form, four and five the
        // store panel.
        EXPECT_EQ(active("rateStore"), stars >= 4) << stars;
        EXPECT_EQ(active("rateFeedback"), stars <= 3) << stars;
        EXPECT_EQ(analytics->events().back(), (Event{"rate_app", "rate_app", static_cast<long long>(stars)}));
    }
    // The five direct calls to AcceptRating without a star would show up here too if they reported
    // anything.
    EXPECT_EQ(analytics->events().size(), 5u) << "one report per accept, none for the stars";
    EXPECT_EQ(pref("isAppRated"), -1) << "choosing stars stores nothing";
}

// Each row is one button that stores isAppRated = 1. Closing the main panel reports nothing, and
// going to the store is the one way out that leaves the window open.
TEST_F(RateGameRules, EveryWayOutButLaterEndsTheQuestionForGood) {
    struct Case {
        const char* button;
        const char* panel; ///< the panel the button is on
        std::vector<Event> events;
        bool windowStays;
        std::vector<std::string> opened;
    } cases[] = {
        {"btnRateClose", "rateMain", {}, false, {}},
        {"btnRateNoThanks", "rateStore", {{"rate_type", "rate_type", std::string("Rated and close")}}, false, {}},
        {"btnFeedbackCancel", "rateFeedback", {{"rate_type", "rate_type", std::string("Rated and close")}}, false, {}},
        {"btnRateStore", "rateStore", {{"rate_type", "rate_type", std::string("Rated and open Google Play")}}, true,
         {"market://details?id=com.emberfrost.game"}},
    };
    for (const Case& c : cases) {
        // Comes before openGame, because the flag left by the row before would keep the question
        // away for good.
        clearRating();
        openGame();
        // Fresh recorders for each row, as events() and opened() are compared whole. The fixture's
        // pointer and the platform's must change together, or the test would read a recorder that
        // nothing writes to.
        analytics = std::make_shared<platform::RecordingAnalytics>();
        platform::current().analytics = analytics;
        addresses = std::make_shared<platform::RecordingAddressOpener>();
        platform::current().addresses = addresses;
        window().Init(3);
        // Puts the window straight onto the panel of the button without playing through the stars;
        // rateMain stays on only when the button is there.
        object("rateMain").setActive(std::string(c.panel) == "rateMain");
        object(c.panel).setActive(true);
        tap(c.button);
        frames(1);
        EXPECT_EQ(pref("isAppRated"), 1) << c.button;
        EXPECT_EQ(analytics->events(), c.events) << c.button;
        EXPECT_EQ(window().gameObject().activeSelf(), c.windowStays) << c.button;
        EXPECT_EQ(addresses->opened(), c.opened) << c.button;
        window().gameObject().setActive(true);
        // Open 100 is far past the open that showed the window before, so only the stored flag can
        // hold it back.
        window().Init(100);
        EXPECT_FALSE(showing()) << c.button << ": never again";
    }
}

// Follows one mail over two frames: the first handles the tap and hands the mail to the sender,
// the second brings the answer back. The checks between them pin the state while sending, so an
// extra frame there would break them.
TEST_F(RateGameRules, FeedbackGoesOutLineByLineAndClosesTheWindowOnceSent) {
    openGame();
    window().Init(3);
    window().RateApplication(2);
    window().AcceptRating();
    component<engine::TextInput>("inputUserMail").setText("player@example.com");
    component<engine::TextInput>("inputUserMessage").setText("The ice level with the mirrors is too hard.");
    tap("btnSendFeedback");
    frames(1);
    ASSERT_EQ(mail->sent().size(), 1u);
    const platform::MailMessage& m = mail->sent()[0].message;
    EXPECT_EQ(mail->sent()[0].user, "feedback@emberfrost.test");
    EXPECT_EQ(m.from, "feedback@emberfrost.test");
    EXPECT_EQ(m.to, "studio@emberfrost.test");
    EXPECT_EQ(m.subject, "Feedback Mail (player@example.com)");
    // Versions, language and platform differ between machines, so they are read from the same
    // source as the mail's; the layout around them is spelled out in full.
    const FeedbackFacts facts = FeedbackFacts::ofThisGame();
    const std::string rule(58, '-');
    const std::string body = "Hi\nThis is a feedback message sent from your application.\n\nFeedback Data:\n" + rule +
                             "\nUser mail: player@example.com\nCompany Name: " + facts.companyName +
                             "\nProduct Name: " + facts.productName + "\nBundle Identifier: com.emberfrost.game" +
                             "\nApplication Build Version: " + facts.applicationVersion + "\n" + facts.engineName +
                             " Build Version: " + facts.engineVersion + "\nDevice System Language: " +
                             facts.systemLanguage + "\nPlatform: " + facts.platform + "\nUser Rate: 2\n" + rule +
                             "\n\nFeedback Message:\n" + rule + "\nThe ice level with the mirrors is too hard.\n" + rule +
                             "\n";
    EXPECT_EQ(m.body, body);
    EXPECT_TRUE(window().isSending());
    EXPECT_TRUE(active("rateSending")) << "the form shows that it is sending";
    EXPECT_FALSE(interactable("btnSendFeedback")) << "and is not sent twice";
    // Goes past the disabled button, so the refusal to send twice must sit in SendMail itself.
    window().SendMail();
    EXPECT_EQ(mail->sent().size(), 1u);
    EXPECT_EQ(pref("isAppRated"), -1) << "nothing is stored before the server took it";
    // The sender's answer arrives in this frame; only now may the window close and store the
    // rating.
    frames(1);
    EXPECT_FALSE(window().gameObject().activeSelf());
    EXPECT_EQ(pref("isAppRated"), 1);
    EXPECT_TRUE(logged(engine.log(), "Mail send:\n" + body));
    EXPECT_EQ(analytics->events().back(), (Event{"rate_type", "rate_type", std::string("Rated and send Feedback")}));
}

// A failure must undo the sending state without touching the text, and must not store isAppRated,
// or the player would lose both the message and the chance to send it.
TEST_F(RateGameRules, AMailThatIsNotSentKeepsTheFormAsThePlayerWroteIt) {
    // Scripts the sender's answer: not sent, with the reason that has to reappear at the end of
    // the log line.
    mail->answers = {{false, "the server refused the login"}};
    openGame();
    window().Init(3);
    window().RateApplication(1);
    window().AcceptRating();
    component<engine::TextInput>("inputUserMail").setText("player@example.com");
    component<engine::TextInput>("inputUserMessage").setText("Hello");
    tap("btnSendFeedback");
    frames(3);
    EXPECT_EQ(mail->sent().size(), 1u);
    EXPECT_TRUE(active("rateFeedback"));
    EXPECT_EQ(component<engine::TextInput>("inputUserMail").text(), "player@example.com");
    EXPECT_EQ(component<engine::TextInput>("inputUserMessage").text(), "Hello");
    EXPECT_FALSE(active("rateSending"));
    EXPECT_TRUE(interactable("btnSendFeedback")) << "the player may try again";
    EXPECT_EQ(pref("isAppRated"), -1);
    EXPECT_EQ(engine.log().lines().back(), "E rating window: the feedback mail was not sent: the server refused the login");
}

TEST_F(RateGameRules, WithoutConfiguredAddressesNoMailIsTried) {
    // Has mail.to but no mail.from: one missing address is enough to stop the mail. It is set
    // before openGame, so the scene loads with it.
    platform::current().config = platform::GameConfig(nlohmann::json::parse(R"({"mail": {"to": "studio@emberfrost.test"}})"));
    openGame();
    window().Init(3);
    window().RateApplication(2);
    window().AcceptRating();
    window().SendMail();
    frames(2);
    EXPECT_TRUE(mail->sent().empty());
    EXPECT_TRUE(active("rateFeedback"));
    // Stopping early must not leave the window waiting for an answer that will not come.
    EXPECT_FALSE(window().isSending());
    const auto lines = engine.log().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "E rating window: no feedback mail is configured (mail.from, mail.to); the feedback is not sent"),
              lines.end());
}

TEST_F(RateGameRules, NoHeaderCanBeSmuggledInThroughTheMailField) {
    openGame();
    window().Init(3);
    window().RateApplication(1);
    window().AcceptRating();
    // Typed text goes to the focused field. Typing instead of setText takes the characters through
    // the field's own input handling.
    tap("inputUserMail");
    frames(1);
    ASSERT_TRUE(component<engine::TextInput>("inputUserMail").focused());
    type("a@b.c\r\nBcc: everyone@example.com");
    frames(1);
    window().SendMail();
    ASSERT_EQ(mail->sent().size(), 1u);
    EXPECT_EQ(mail->sent()[0].message.subject, "Feedback Mail (a@b.cBcc: everyone@example.com)") << "one line";
}

// A full locale such as de_DE.UTF-8 and a bare code such as vi both give a name; the C locale
// names no language and gives "Unknown".
TEST(FeedbackMail, TheLanguageIsNamedFromTheLocale) {
    EXPECT_EQ(languageName("de_DE.UTF-8"), "German");
    EXPECT_EQ(languageName("vi"), "Vietnamese");
    EXPECT_EQ(languageName("C.UTF-8"), "Unknown");
    EXPECT_EQ(languageName(""), "Unknown");
}

} // namespace
} // namespace game
