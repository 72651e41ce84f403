/*
 * Decides which addresses the desktop opens, then opens or records them. The decision sits whole
 * in desktopAddressFor, which has no side effects. DesktopAddressOpener hands its result to the
 * system and logs success, refusal or failure, while RecordingAddressOpener skips the decision and
 * keeps the address just as given.
 */
#include "platform/AddressOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/OpenAddress.h"
#include "engine/log/Log.h"
#include "platform/ConfigForms.h"

namespace platform {

namespace {
constexpr std::string_view kStorePage = "market://details?id=";

void logLine(engine::LogType type, const std::string& line) {
    if (engine::Log* log = engine::Log::current()) log->write(type, line);
}

bool isMailLink(std::string_view address) {
    constexpr std::string_view kMail = "mailto:";
    if (!address.starts_with(kMail)) return false;
    const std::string_view rest = address.substr(kMail.size());
    const std::size_t query = rest.find('?');
    if (!forms::mailAddress(rest.substr(0, query))) return false;
    if (query == std::string_view::npos) return true;
    // Only unreserved characters, escapes and the field separators: nothing a handler could read
    // as a second address or a command.
    return std::all_of(rest.begin() + static_cast<long>(query) + 1, rest.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-._~%&=").find(c) != std::string_view::npos;
    });
}

} // namespace

std::string storePageOf(std::string_view applicationId) { return std::string(kStorePage) + std::string(applicationId); }

std::optional<std::string> desktopAddressFor(std::string_view address, std::string_view storeWebPage, bool mailLinks) {
    // Runs before the branches, since the https branch looks at nothing but the prefix.
    if (std::any_of(address.begin(), address.end(), [](char c) { return c <= ' ' || c == 127; })) return std::nullopt;
    if (mailLinks && isMailLink(address)) return std::string(address);
    if (address.starts_with(kStorePage)) {
        const std::string_view id = address.substr(kStorePage.size());
        // A store address is settled here: with no store web page, or with a malformed id, it is
        // refused and never reaches the https test.
        if (storeWebPage.empty() || !forms::applicationId(id)) return std::nullopt;
        return std::string(storeWebPage) + std::string(id);
    }
    // The game's pages are all https; a plain http address would open a page anyone on the way can change.
    if (address.starts_with("https://")) return std::string(address);
    return std::nullopt;
}

void DesktopAddressOpener::open(const std::string& address) {
    // An absent store page becomes empty text, which refuses store addresses but leaves https ones
    // working.
    const auto target = desktopAddressFor(address, store_.value_or(""), mailLinks_);
    if (!target) {
        logLine(engine::LogType::Error, "not opened: " + address + " is no store or web address this desktop opens");
        return;
    }
    std::string error;
    if (engine::openAddressWithSystem(*target, error)) {
        logLine(engine::LogType::Info, "opened " + *target);
    } else {
        logLine(engine::LogType::Error, "could not open " + *target + ": " + error);
    }
}

void RecordingAddressOpener::open(const std::string& address) {
    opened_.push_back(address);
    logLine(engine::LogType::Info, "open address: " + address);
}

} // namespace platform
