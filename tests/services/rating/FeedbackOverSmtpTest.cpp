// The rating window's feedback through the real mail client, to a mail server on 127.0.0.1 that
// the test starts: the mail arrives as the player wrote it, a refused login keeps the form.

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "platform/curl/SmtpMailSender.h"
#include "services/rating/FeedbackMail.h"
#include "tests/services/rating/RatingFixture.h"
#include "tests/support/TestServers.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The test body chooses the password with useServer after the fixture's SetUp has run, so each
// test decides whether its login will be accepted.
class FeedbackOverSmtp : public testing::RatingWindow {
protected:
    // Replaces the scripted sender and the config that the base SetUp installed. The password
    // travels through the config, not through SmtpServer, and only "ember and frost" matches the
    // account given to `servers`.
    void useServer(const std::string& password) {
        platform::SmtpServer s;
        s.host = "127.0.0.1";
        s.port = servers.port("starttls");
        s.caFile = servers.authority();
        s.connectTimeout = 2000ms;
        s.totalTimeout = 5000ms;
        platform::current().mail = std::make_shared<platform::SmtpMailSender>(s);
        platform::current().config = platform::GameConfig(nlohmann::json{
            {"app", {{"application_id", "com.emberfrost.game"}}},
            {"mail", {{"from", "feedback@emberfrost.test"}, {"to", "studio@emberfrost.test"}, {"password", password}}}});
    }
    // Three stars is the highest rating that still leads to the form, not the store. The accented
    // letter and the emoji take several bytes each in UTF-8, so damage to the encoding on the way
    // would show.
    void writeFeedback() {
        openGame();
        window().Init(3);
        window().RateApplication(3);
        window().AcceptRating();
        component<engine::TextInput>("inputUserMail").setText("player@example.com");
        component<engine::TextInput>("inputUserMessage").setText("Más niveles, por favor. 🔥");
        window().SendMail();
    }
    /// Frames until the send has come back, in real time, as the game would go on.
    bool sendEnds() {
        // 3000 frames of at least 2 ms each make 6 s or more, longer than the 5 s totalTimeout, so
        // a stuck send can end with its own error before the wait gives up.
        return framesUntil(3000, [this] {
            std::this_thread::sleep_for(2ms);
            return !window().isSending();
        });
    }

    // Built with the fixture object, before SetUp, so the port and the authority file can be asked
    // for in useServer.
    game::testing::TestServers servers{"smtp", {"feedback@emberfrost.test", "ember and frost"}};
};

TEST_F(FeedbackOverSmtp, TheMailArrivesWithTheExactSubjectAndBody) {
    useServer("ember and frost");
    writeFeedback();
    // Without this check, sendEnds would also succeed at once if no send had ever started.
    ASSERT_TRUE(window().isSending());
    ASSERT_TRUE(sendEnds());
    EXPECT_FALSE(window().gameObject().activeSelf());
    EXPECT_EQ(pref("isAppRated"), 1);
    const auto file = servers.folder() / "mail-1.json";
    // An ASSERT, because the parse below needs the file.
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto got = nlohmann::json::parse(testing_support::readBytes(file));
    EXPECT_EQ(got["subject"], "Feedback Mail (player@example.com)");
    EXPECT_EQ(got["login"], "feedback@emberfrost.test");
    const std::string text = got["body"];
    // rfind with position 0 can match only at the very start, so this tests how the body begins.
    EXPECT_EQ(text.rfind("Hi\nThis is a feedback message sent from your application.\n\nFeedback Data:\n", 0), 0u) << text;
    EXPECT_NE(text.find("\nUser Rate: 3\n"), std::string::npos);
    EXPECT_NE(text.find("\nMás niveles, por favor. 🔥\n" + std::string(58, '-') + "\n"), std::string::npos) << text;
    // Byte for byte what the window wrote (its lines are checked one by one in RateGameTest).
    EXPECT_EQ(text, feedbackMail(FeedbackFacts::ofThisGame(), "feedback@emberfrost.test", "studio@emberfrost.test",
                                 "player@example.com", "Más niveles, por favor. 🔥", 3).body);
}

TEST_F(FeedbackOverSmtp, ARefusedLoginKeepsTheFormAndNeverLogsThePassword) {
    useServer("not the password");
    writeFeedback();
    ASSERT_TRUE(sendEnds());
    EXPECT_TRUE(active("rateFeedback"));
    EXPECT_EQ(component<engine::TextInput>("inputUserMessage").text(), "Más niveles, por favor. 🔥");
    // -1 is what pref gives for a missing key: the refusal stored nothing, and the question stays
    // open.
    EXPECT_EQ(pref("isAppRated"), -1);
    EXPECT_FALSE(std::filesystem::exists(servers.folder() / "mail-1.json"));
    for (const std::string& line : engine.log().lines()) {
        EXPECT_EQ(line.find("not the password"), std::string::npos) << line;
    }
    // The reason must be the last line logged, which also shows that the send was tried and failed
    // at the login.
    EXPECT_NE(engine.log().lines().back().find("refused the login"), std::string::npos) << engine.log().lines().back();
}

} // namespace
} // namespace game
