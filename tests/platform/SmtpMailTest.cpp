/*
 * Sends mails to local SMTP servers and compares what the sender reports with what a server wrote
 * down. The fixture starts the servers and builds settings for one named variant, so a test picks
 * a variant, sends through the blocking sendNow or the queued send, and then looks for the
 * recorded mail. Refusals that involve a server are checked from both ends: the error text names
 * the reason and no mail file exists. The queued send needs a thread that adopts and drains the
 * main thread queue, a part the test itself plays.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/MainThreadQueue.h"
#include "platform/curl/SmtpMailSender.h"
#include "tests/support/TestServers.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr const char* kSender = "feedback@emberfrost.test";
constexpr const char* kPassword = "ember and frost";

class SmtpMail : public ::testing::Test {
protected:
    SmtpServer server(const std::string& variant) const {
        SmtpServer s;
        s.host = "127.0.0.1";
        // The variant changes the port and nothing else. Host, authority and time limits stay the
        // same, so a different outcome comes from the server's behaviour.
        s.port = servers.port(variant);
        s.caFile = servers.authority();
        s.connectTimeout = 2000ms;
        s.totalTimeout = 5000ms;
        return s;
    }
    static MailMessage message() {
        // In SMTP a line with a single dot ends the mail data, and a receiver strips one leading
        // dot from longer lines. The second and third lines therefore arrive intact only if the
        // sender doubles leading dots.
        return {kSender, "studio@emberfrost.test", "Feedback Mail (player@example.com)",
                "Hi\n.\n.. a line of dots is no end of data\nUser Rate: 2\n"};
    }
    /// What the server wrote down for its n-th mail.
    std::optional<nlohmann::json> received(int n) const {
        const auto file = servers.folder() / ("mail-" + std::to_string(n) + ".json");
        // A missing file means that no n-th mail was taken, which tests assert as an empty
        // optional. Counting starts at 1.
        if (!std::filesystem::exists(file)) return std::nullopt;
        return nlohmann::json::parse(testing_support::readBytes(file));
    }

    game::testing::TestServers servers{"smtp", {kSender, kPassword}};
    // Stays false in every test here, so no failure below is caused by a cancel.
    std::atomic<bool> cancel{false};
};

TEST_F(SmtpMail, AMailGoesOutOverStartTlsWithTheSendersLogin) {
    const MailOutcome outcome = SmtpMailSender::sendNow(server("starttls"), message(), {kSender, kPassword}, cancel);
    ASSERT_TRUE(outcome.sent) << outcome.error;
    const auto mail = received(1);
    ASSERT_TRUE(mail);
    EXPECT_EQ((*mail)["tls"], true);
    EXPECT_EQ((*mail)["login"], kSender);
    EXPECT_EQ((*mail)["mail_from"], kSender);
    EXPECT_EQ((*mail)["rcpt_tos"], nlohmann::json::array({"studio@emberfrost.test"}));
    EXPECT_EQ((*mail)["subject"], message().subject);
    EXPECT_EQ((*mail)["body"], message().body);
}

TEST_F(SmtpMail, NothingGoesToAServerThatCannotBeTrusted) {
    const struct {
        const char* variant;
        MailLogin login;
        const char* why;
    } cases[] = {
        {"plain", {kSender, kPassword}, "offers no STARTTLS"},
        {"untrusted", {kSender, kPassword}, "certificate could not be verified"},
        {"wrong_name", {kSender, kPassword}, "certificate could not be verified"},
        {"starttls", {kSender, "not the password"}, "refused the login"},
    };
    for (const auto& c : cases) {
        const MailOutcome outcome = SmtpMailSender::sendNow(server(c.variant), message(), c.login, cancel);
        EXPECT_FALSE(outcome.sent) << c.variant;
        EXPECT_NE(outcome.error.find(c.why), std::string::npos) << c.variant << ": " << outcome.error;
        EXPECT_EQ(outcome.error.find(kPassword), std::string::npos) << "no secret in a message";
    }
    // All variants record into the same folder, so one look after the loop covers the four cases.
    EXPECT_FALSE(received(1)) << "no server got a mail";
}

TEST_F(SmtpMail, AHeaderSmuggledInThroughTheSubjectIsRefusedBeforeAnyServer) {
    MailMessage m = message();
    // Copied into the mail as it is, the line break would end the Subject header and turn the rest
    // into a Bcc header of its own.
    m.subject = "Feedback Mail (a@b.c)\r\nBcc: everyone@example.com";
    const MailOutcome outcome = SmtpMailSender::sendNow(server("starttls"), m, {kSender, kPassword}, cancel);
    EXPECT_FALSE(outcome.sent);
    // The same server and login deliver a mail in the first test, so the subject alone causes this
    // refusal.
    EXPECT_NE(outcome.error.find("line break"), std::string::npos) << outcome.error;
    EXPECT_FALSE(received(1));
}

TEST_F(SmtpMail, TheResultComesBackOnTheGameLoopWhileTheLoopGoesOn) {
    engine::MainThreadQueue& queue = engine::MainThreadQueue::game();
    // The test thread plays the game loop: it adopts the queue before sending and drains it below.
    queue.adoptCallingThread();
    SmtpMailSender sender(server("starttls"));
    // No lock guards these two, because the callback writes them from inside drain on this same
    // thread, which the check of heardOn confirms.
    std::optional<MailOutcome> outcome;
    std::thread::id heardOn;
    sender.send(message(), {kSender, kPassword}, [&](const MailOutcome& o) {
        outcome = o;
        heardOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(outcome) << "send returns before the server has answered";
    long frames = 0;
    // Longer than the 5 s total timeout of the server settings, so a stuck send reports its own
    // error before this loop gives up.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!outcome && std::chrono::steady_clock::now() < deadline) {
        queue.drain();
        ++frames;
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->sent) << outcome->error;
    EXPECT_EQ(heardOn, std::this_thread::get_id());
    // A count above 1 means that the first drain came back without a result instead of waiting for
    // the mail.
    EXPECT_GT(frames, 1) << "the loop kept running meanwhile";
}

TEST_F(SmtpMail, WithoutAServerNothingIsTried) {
    // Left as constructed, with no host or port filled in, it counts as no server at all.
    SmtpServer none;
    const MailOutcome outcome = SmtpMailSender::sendNow(none, message(), {kSender, kPassword}, cancel);
    EXPECT_FALSE(outcome.sent);
    EXPECT_NE(outcome.error.find("no mail server"), std::string::npos);
}

} // namespace
} // namespace platform
