#pragma once

#include <string_view>

namespace platform {

/// The form a text value of the game's configuration must have to be used.
struct TextForm {
    const char* description; ///< for the log: what was expected (never the value itself)
    bool (*matches)(std::string_view text);
};

namespace forms {
/// "ca-app-pub-", 16 digits, "~", 10 digits: 38 characters.
bool adAppId(std::string_view text);
/// "ca-app-pub-", 16 digits, "/", 10 digits: 38 characters.
bool adUnitId(std::string_view text);
/// An ad unit id, or empty text (a unit left unset on purpose).
bool adUnitIdOrEmpty(std::string_view text);
/// 20 upper-case letters and digits.
bool analyticsKey(std::string_view text);
/// "1", the 12-digit project number, "android" and 16 hexadecimal digits, joined by colons.
bool messagingAppId(std::string_view text);
/// 39 printable characters, no blanks.
bool apiKey(std::string_view text);
/// 16 hexadecimal digits.
bool testDeviceId(std::string_view text);
/// A Java-style application id: two or more dot-separated names, each a letter then letters,
/// digits or underscores.
bool applicationId(std::string_view text);
/// "https://" and a host, with no blanks or control characters anywhere.
bool httpsAddress(std::string_view text);
/// A mail address: a local part of letters, digits and !#$%&'*+/=?^_`{|}~.- (no leading, trailing
/// or double dot), an "@", and a host name; at most 254 characters.
bool mailAddress(std::string_view text);
/// A host name: dot-separated labels of letters, digits and inner hyphens; at most 253 characters.
bool hostName(std::string_view text);
/// A store page ("market://details?id=" and an application id) or an https address.
bool storeOrWebAddress(std::string_view text);
/// Printable text of one line, 1 to 200 bytes (UTF-8 allowed, no control characters).
bool displayText(std::string_view text);
/// A password or similar secret: 1 to 256 bytes, no control characters.
bool secret(std::string_view text);
} // namespace forms

inline constexpr TextForm kAdAppId{"an ad network application id (ca-app-pub-, 16 digits, ~, 10 digits)", forms::adAppId};
inline constexpr TextForm kAdUnitId{"an ad unit id (ca-app-pub-, 16 digits, /, 10 digits)", forms::adUnitId};
inline constexpr TextForm kAdUnitIdOrEmpty{"an ad unit id (ca-app-pub-, 16 digits, /, 10 digits) or empty text",
                                           forms::adUnitIdOrEmpty};
inline constexpr TextForm kAnalyticsKey{"20 upper-case letters and digits", forms::analyticsKey};
inline constexpr TextForm kMessagingAppId{"1:<12-digit project>:android:<16 hex digits>", forms::messagingAppId};
inline constexpr TextForm kApiKey{"39 characters without blanks", forms::apiKey};
inline constexpr TextForm kTestDeviceId{"16 hexadecimal digits", forms::testDeviceId};
inline constexpr TextForm kApplicationId{"an application id such as com.example.game", forms::applicationId};
inline constexpr TextForm kHttpsAddress{"an https:// address", forms::httpsAddress};
inline constexpr TextForm kMailAddress{"a mail address (name@example.com)", forms::mailAddress};
inline constexpr TextForm kHostName{"a host name (mail.example.com)", forms::hostName};
inline constexpr TextForm kStoreOrWebAddress{"market://details?id=<application id> or an https:// address",
                                             forms::storeOrWebAddress};
inline constexpr TextForm kDisplayText{"one line of 1 to 200 bytes", forms::displayText};
inline constexpr TextForm kSecret{"1 to 256 bytes without control characters", forms::secret};

} // namespace platform
