/*
 * Feeds JSON settings to applyHeadlessAds and checks what they change: the platform's ad network,
 * the network the overlay draws and the family of SDK clients. A scripted network is set up first
 * and then replaced by the local one. Settings that cannot be used must return false and say why.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/AdOverlay.h"
#include "platform/LocalAdNetwork.h"
#include "services/ads/AdsSetup.h"
#include "tests/services/ads/AdsFixture.h"

namespace game {
namespace {

using testing::AdsPlayground;

TEST_F(AdsPlayground, AHeadlessScriptChoosesTheNetworkItsAnswersAndTheServicesClients) {
    std::string error;
    ASSERT_TRUE(applyHeadlessAds(engine, nlohmann::json::parse(R"({"interstitial": ["fill"], "show_frames": 4,
                                                                    "sdk_clients": "adnetwork"})"),
                                 error))
        << error;
    auto* scripted = dynamic_cast<platform::ScriptedAdNetwork*>(platform::current().ads.get());
    ASSERT_NE(scripted, nullptr);
    EXPECT_TRUE(scripted->script().interstitial[0].fills);
    // The fixture's own network is scripted too but shows ads for 10 frames, so the 4 proves that
    // a new one has taken its place.
    EXPECT_EQ(scripted->script().showFrames, 4);
    EXPECT_EQ(SDKClientFactory::family, SdkClientFamily::AdNetwork);
    EXPECT_EQ(object("adOverlay").getComponent<platform::AdOverlay>()->network(), scripted) << "drawn and moved on";

    ASSERT_TRUE(applyHeadlessAds(engine, nlohmann::json::parse(R"({"network": "local"})"), error)) << error;
    EXPECT_NE(dynamic_cast<platform::LocalAdNetwork*>(platform::current().ads.get()), nullptr);

    // show_frames was accepted above for the scripted network but is refused next to the local
    // one.
    for (const char* bad : {R"({"network": "remote"})", R"({"network": "local", "show_frames": 3})",
                            R"({"sdk_clients": "plugin"})", R"({"watch": "reward"})", R"([1])"}) {
        // Emptied each time, so that the message of an earlier setting cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(applyHeadlessAds(engine, nlohmann::json::parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

} // namespace
} // namespace game
