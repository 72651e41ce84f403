/*
 * Builds the text of a feedback mail from facts about the game and the device. ofThisGame collects
 * the facts from the build, the platform's activity and the environment, and feedbackMail lays
 * them out together with the player's address, message and rating. Keeping the two apart lets
 * feedbackMail work on any facts it is given, without reading the platform itself.
 */
#include "services/rating/FeedbackMail.h"

#include <cstdlib>
#include <string_view>

#include "platform/Activity.h"
#include "platform/Platform.h"

#ifndef EMBERFROST_VERSION
// Used when the build does not define a version, so the version lines are never blank.
#define EMBERFROST_VERSION "0"
#endif

namespace game {

namespace {

// A line of 58 dashes that separates the sections of the mail.
const std::string kRule(58, '-');

std::string userLocale() {
    // The order follows the usual locale precedence: LC_ALL overrides LC_MESSAGES, which overrides
    // LANG. A variable that is set but empty is passed over like an unset one.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

std::string platformName() {
#if defined(__EMSCRIPTEN__)
    return "WebGL";
#elif defined(__ANDROID__)
    // Android must be tested before Linux, because Android compilers define __linux__ as well.
    return "Android";
#elif defined(__linux__)
    return "Linux";
#else
    return "Desktop";
#endif
}

} // namespace

std::string languageName(const std::string& locale) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"ar", "Arabic"},  {"de", "German"},     {"en", "English"}, {"es", "Spanish"}, {"fr", "French"},
        {"hi", "Hindi"},   {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},
        {"nl", "Dutch"},   {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"}, {"sv", "Swedish"},
        {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    // The code is what stands before the first separator: "pt_BR.UTF-8" is cut at index 2 and
    // gives "pt". Without a separator the search returns npos and the whole string is kept, so "C"
    // or an empty locale ends as "Unknown". The comparison below is case-sensitive.
    const std::string_view code = std::string_view(locale).substr(0, locale.find_first_of("_.@-"));
    for (const auto& [c, name] : kNames) {
        if (c == code) return std::string(name);
    }
    return "Unknown";
}

FeedbackFacts FeedbackFacts::ofThisGame() {
    FeedbackFacts facts;
    facts.companyName = "Emberfrost Games";
    facts.productName = "Emberfrost";
    const auto& activity = platform::current().activity;
    // The activity may be absent or have no package name; the identifier is then empty and its
    // line in the mail shows only the label.
    facts.bundleIdentifier = activity ? activity->packageName().value_or("") : std::string();
    facts.applicationVersion = EMBERFROST_VERSION;
    facts.engineName = "Emberfrost Engine";
    facts.engineVersion = EMBERFROST_VERSION;
    facts.systemLanguage = languageName(userLocale());
    facts.platform = platformName();
    return facts;
}

platform::MailMessage feedbackMail(const FeedbackFacts& facts, const std::string& from, const std::string& to,
                                   const std::string& userMail, const std::string& userMessage, int ratedApp) {
    std::string body;
    // The order of this list is the order of the lines in the mail. The empty strings become blank
    // lines.
    for (const std::string& line : {std::string("Hi"), std::string("This is a feedback message sent from your application."),
                                    std::string(), std::string("Feedback Data:"), kRule, "User mail: " + userMail,
                                    "Company Name: " + facts.companyName, "Product Name: " + facts.productName,
                                    "Bundle Identifier: " + facts.bundleIdentifier,
                                    "Application Build Version: " + facts.applicationVersion,
                                    facts.engineName + " Build Version: " + facts.engineVersion,
                                    "Device System Language: " + facts.systemLanguage, "Platform: " + facts.platform,
                                    "User Rate: " + std::to_string(ratedApp), kRule, std::string(),
                                    std::string("Feedback Message:"), kRule, userMessage, kRule}) {
        body += line + "\n";
    }
    return {from, to, "Feedback Mail (" + userMail + ")", body};
}

} // namespace game
