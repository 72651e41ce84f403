#include "platform/AddressOpener.h"

#include <algorithm>

#include "engine/core/OpenAddress.h"
#include "engine/log/Log.h"
#include "platform/ConfigForms.h"

namespace platform {

namespace {
constexpr std::string_view kStorePage = "market://details?id=";

void logLine(engine::LogType type, const std::string& line) {
    if (engine::Log* log = engine::Log::current()) log->write(type, line);
}
} // namespace

std::string storePageOf(std::string_view applicationId) { return std::string(kStorePage) + std::string(applicationId); }

std::optional<std::string> desktopAddressFor(std::string_view address, std::string_view storeWebPage) {
    if (std::any_of(address.begin(), address.end(), [](char c) { return c <= ' ' || c == 127; })) return std::nullopt;
    if (address.starts_with(kStorePage)) {
        const std::string_view id = address.substr(kStorePage.size());
        if (storeWebPage.empty() || !forms::applicationId(id)) return std::nullopt;
        return std::string(storeWebPage) + std::string(id);
    }
    if (address.starts_with("https://") || address.starts_with("http://")) return std::string(address);
    return std::nullopt;
}

void DesktopAddressOpener::open(const std::string& address) {
    const auto target = desktopAddressFor(address, store_.value_or(""));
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
