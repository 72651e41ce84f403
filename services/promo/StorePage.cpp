/*
 * Builds an app's store address and opens addresses through the platform. The empty string links
 * the two: storePageAddress returns it on failure, and openAddress logs it and opens nothing.
 */
#include "services/promo/StorePage.h"

#include "engine/log/Log.h"
#include "platform/AddressOpener.h"
#include "platform/ConfigForms.h"
#include "platform/Platform.h"

namespace game {

namespace {
void logError(const std::string& line) {
    // With no current log the line is dropped.
    if (engine::Log* log = engine::Log::current()) log->error(line);
}
} // namespace

std::string storePageAddress(const std::string& package) {
    engine::Log* log = engine::Log::current();
    if (!log) return {};
    const auto prefix = platform::current().config.text("store.web_page", platform::kHttpsAddress, *log);
    if (!prefix) {
        logError("no store page address is configured (store.web_page)");
        return {};
    }
    // Checked before joining, so that stray text does not end up in the address.
    if (!platform::forms::applicationId(package)) {
        logError("more games: '" + package + "' is not an application id");
        return {};
    }
    return *prefix + package;
}

void openAddress(const std::string& address) {
    if (address.empty()) {
        logError("more games: no address to open");
        return;
    }
    platform::current().addresses->open(address);
}

} // namespace game
