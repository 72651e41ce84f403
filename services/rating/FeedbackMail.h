#pragma once

#include <string>

#include "platform/MailSender.h"

namespace game {

/// What a feedback mail says about the game and the device it came from.
struct FeedbackFacts {
    std::string companyName;
    std::string productName;
    std::string bundleIdentifier;
    std::string applicationVersion;
    std::string engineName;
    std::string engineVersion;
    std::string systemLanguage;
    std::string platform;

    /// This build on this device: names and versions of the build, the application id of the
    /// platform's activity, the language of the user's locale.
    static FeedbackFacts ofThisGame();
};

/// The rating window's feedback mail from `from` to `to`: subject "Feedback Mail (<userMail>)"
/// and the body of the feedback form, line by line, each line ending with a line feed.
platform::MailMessage feedbackMail(const FeedbackFacts& facts, const std::string& from, const std::string& to,
                                   const std::string& userMail, const std::string& userMessage, int ratedApp);

/// The English name of a locale's language ("de_DE.UTF-8" gives "German"); "Unknown" when it is
/// not one the game knows.
std::string languageName(const std::string& locale);

} // namespace game
