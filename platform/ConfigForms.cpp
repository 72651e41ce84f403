/*
 * Checks whether a text has the form a configuration value or address must have. Each public check
 * is a pure function of its text, so its address can sit in a TextForm. They share the character
 * tests and the helpers all and run, and the larger forms build on smaller ones: mailAddress ends
 * in hostName, and storeOrWebAddress chooses between applicationId and httpsAddress. Length is
 * tested before any fixed position is read.
 */
#include "platform/ConfigForms.h"

#include <algorithm>

namespace platform::forms {

namespace {

constexpr std::string_view kAdPrefix = "ca-app-pub-";
constexpr std::string_view kMailSpecials = "!#$%&'*+/=?^_`{|}~.-";

bool digit(char c) { return c >= '0' && c <= '9'; }
bool upper(char c) { return c >= 'A' && c <= 'Z'; }
bool letter(char c) { return upper(c) || (c >= 'a' && c <= 'z'); }
bool hex(char c) { return digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// True for empty text, so callers that need content test the length or emptiness themselves.
bool all(std::string_view text, bool (*ok)(char)) { return std::all_of(text.begin(), text.end(), ok); }

/// `n` characters at `at` that all pass `ok`.
bool run(std::string_view text, std::size_t at, std::size_t n, bool (*ok)(char)) {
    // The length test comes first because substr throws when `at` lies past the end.
    return at + n <= text.size() && all(text.substr(at, n), ok);
}

bool adId(std::string_view text, char separator) {
    const std::size_t p = kAdPrefix.size();
    // The prefix has 11 characters, so the digits fill 11 to 26, the separator is at 27 and the
    // last ten digits fill 28 to 37. The size test in front keeps the index within the text.
    return text.size() == p + 16 + 1 + 10 && text.starts_with(kAdPrefix) && run(text, p, 16, digit) &&
           text[p + 16] == separator && run(text, p + 17, 10, digit);
}

} // namespace

bool adAppId(std::string_view text) { return adId(text, '~'); }
bool adUnitId(std::string_view text) { return adId(text, '/'); }
bool adUnitIdOrEmpty(std::string_view text) { return text.empty() || adUnitId(text); }

bool analyticsKey(std::string_view text) {
    return text.size() == 20 && all(text, [](char c) { return upper(c) || digit(c); });
}

bool messagingAppId(std::string_view text) {
    constexpr std::string_view kPlatform = ":android:";
    // Positions: "1:" at 0, twelve digits from 2, ":android:" from 14, sixteen hexadecimal digits
    // from 23, which ends at 39.
    return text.size() == 39 && text.starts_with("1:") && run(text, 2, 12, digit) &&
           text.substr(14, kPlatform.size()) == kPlatform && run(text, 23, 16, hex);
}

bool apiKey(std::string_view text) {
    return text.size() == 39 && all(text, [](char c) { return c > ' ' && c < 127; });
}

bool testDeviceId(std::string_view text) { return text.size() == 16 && all(text, hex); }

bool applicationId(std::string_view text) {
    int names = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        const std::string_view name = text.substr(start, end - start);
        if (name.empty() || !letter(name[0])) return false;
        if (!all(name, [](char c) { return letter(c) || digit(c) || c == '_'; })) return false;
        ++names;
        // After the last name this is size + 1 and ends the loop. A trailing dot leaves start
        // equal to size, so one more turn sees an empty name and refuses: "com.game." has 9
        // characters, its last dot is at 8 and start becomes 9.
        start = end + 1;
    }
    return names >= 2;
}

bool httpsAddress(std::string_view text) {
    constexpr std::string_view kScheme = "https://";
    return text.starts_with(kScheme) && text.size() > kScheme.size() && text[kScheme.size()] != '/' &&
           all(text, [](char c) { return c > ' ' && c < 127; });
}

bool hostName(std::string_view text) {
    if (text.empty() || text.size() > 253) return false;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        const std::string_view label = text.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        if (!all(label, [](char c) { return letter(c) || digit(c) || c == '-'; })) return false;
        start = end + 1;
    }
    return true;
}

bool mailAddress(std::string_view text) {
    const std::size_t at = text.rfind('@');
    // Refusing '@' at position 0 guarantees a local part of at least one character, which front()
    // and back() need further down.
    if (text.size() > 254 || at == std::string_view::npos || at == 0) return false;
    const std::string_view local = text.substr(0, at);
    const bool allowed = all(local, [](char c) { return letter(c) || digit(c) || kMailSpecials.find(c) != std::string_view::npos; });
    return allowed && local.size() <= 64 && local.front() != '.' && local.back() != '.' &&
           local.find("..") == std::string_view::npos && hostName(text.substr(at + 1));
}

bool storeOrWebAddress(std::string_view text) {
    constexpr std::string_view kStore = "market://details?id=";
    if (text.starts_with(kStore)) return applicationId(text.substr(kStore.size()));
    return httpsAddress(text);
}

namespace {
bool noControls(std::string_view text) {
    // The cast lets UTF-8 bytes from 0x80 up pass; where char is signed they would compare as
    // negative.
    return all(text, [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f; });
}
} // namespace

bool displayText(std::string_view text) { return !text.empty() && text.size() <= 200 && noControls(text); }

bool secret(std::string_view text) { return !text.empty() && text.size() <= 256 && noControls(text); }

} // namespace platform::forms
