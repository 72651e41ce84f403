/*
 * Answers the service's client interfaces with log lines: a method builds its text, passes it to
 * say() and returns. Nothing is stored between calls, so the order of calls does not matter.
 * Queries give the answer for "nothing there", false or an empty string.
 */
#include "services/sdk/LoggingClients.h"

#include <string>

#include "engine/log/Log.h"

namespace game {

namespace {
// The current log is looked up for each line and not kept by the clients. With no current log the
// line is dropped, so a client can be made and used before there is one.
void say(const std::string& line) {
    if (engine::Log* log = engine::Log::current()) log->info(line);
}
} // namespace

DummyClient::DummyClient(ISDKListener& listener) : listener_(listener) { say("Created DummyClient"); }
void DummyClient::startSDK() { say("Dummy start SDK"); }
// Only the fact of the call is recorded; the parameters are unnamed because the body must not use
// them.
void DummyClient::initSDK(const std::string&, const std::string&, const std::string&) { say("Dummy init SDK"); }
void DummyClient::initializeAppX(const std::string&, const std::string&, const std::string&, const std::string&,
                                 const std::string&) {
    say("Dummy initialize tracking");
}
// Two spaces part the values: logEvent("level", "3") writes "Dummy log event: level  3".
void DummyClient::logEvent(const std::string& s1, const std::string& s2) { say("Dummy log event: " + s1 + "  " + s2); }
void DummyClient::exitApp() { say("Dummy exit App"); }
void DummyClient::showTest(const std::string& str) { say("Dummy show Test :  " + str); }
void DummyClient::showExitAds() { say("Dummy Show exit ads"); }
void DummyClient::loadExitAds() { say("Dummy Load exit ads"); }

// False whatever was called before, in step with loadExitAds, which loads nothing.
bool DummyClient::isExitAdLoaded() {
    say("Dummy Load exit ads false !");
    return false;
}

// An empty string is the normal answer here, so a caller that parses the result must accept it.
std::string DummyClient::getMoreApp() {
    say("Dummy Load data more app !");
    return {};
}

std::string DummyClient::getRatingDialog() {
    say("Get Data to popup Rate !");
    return {};
}

// The six numbers do not reach the line, so two calls that differ only in them look the same in
// the log.
void DummyClient::setDefaultAds(const std::string& param, const std::string& type, const std::string& idads,
                                std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    say("Dummy Set Ads Default With Param: " + param + " type: " + type + " ids: " + idads);
}

void DummyClient::setDefaultAdsAllParam(const std::string& type, const std::string& idads, std::int32_t,
                                        std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    say("Dummy Set Ads Default With All Param- Type= " + type + " ids: " + idads);
}

DummyAdClient::DummyAdClient(IAdListener& listener) : listener_(listener) { say("Created DummyAdClient"); }
void DummyAdClient::setAdListener() { say("Dummy set ads listener"); }
void DummyAdClient::loadAds(const std::string& param) { say("Dummy load ad with activity, param = " + param); }
// Writes the fixed name Time_ads, the placement that the network client also uses when none is
// given.
void DummyAdClient::loadAds() { say("Dummy load ad with activity, param = Time_ads "); }
// Writes one line of its own and calls neither loadAds nor showAds, so their lines do not appear
// for it.
void DummyAdClient::loadAndShowAds(const std::string& param) {
    say("Dummy load & show ad with activity, param = " + param);
}
void DummyAdClient::showAds(const std::string& param) { say("Dummy show ad with activity, param = " + param); }
void DummyAdClient::showAds() { say("Dummy show ad with activity, param = Time_ads"); }
void DummyAdClient::showTest(const std::string& str) { say("Dummy " + str); }
void DummyAdClient::addDeviceTest(const std::string& str) { say("Dummy add device test " + str); }

DummyBannerAdClient::DummyBannerAdClient() { say("Created DummyBannerAdClient"); }
// The number is logged as it came, without turning it into top or bottom.
void DummyBannerAdClient::showBanner(std::int32_t position) {
    say("Show Banner Ads with activity, position = " + std::to_string(position));
}
void DummyBannerAdClient::hideBanner() { say("Dummy Hide Banner"); }

DummyRewardedAdClient::DummyRewardedAdClient(RAdListener& listener) : listener_(listener) {
    say("Created DummyRewardedClient");
}
void DummyRewardedAdClient::setRewardedVideoListener() { say("Dummy set rewarded ads listener"); }
std::string DummyRewardedAdClient::getRewardedAdsInfo() { return {}; }
// An absent id is written as empty text, so the line looks the same for no id and for an empty
// one.
void DummyRewardedAdClient::loadAndShowRewarded(const std::optional<std::string>& id) {
    say("Dummy load & show rewarded ad with activity, id = " + id.value_or(""));
}
void DummyRewardedAdClient::showRewarded() { say("Dummy show rewared ad with activity"); }
void DummyRewardedAdClient::loadRewarded(const std::optional<std::string>& id) {
    say("Dummy load rewarded ad with activity, id = " + id.value_or(""));
}

} // namespace game
