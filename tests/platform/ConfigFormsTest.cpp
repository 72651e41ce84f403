#include <string>

#include <gtest/gtest.h>

#include "platform/ConfigForms.h"

namespace platform {
namespace {

TEST(ConfigForms, EachFormTakesExactlyItsTexts) {
    const struct {
        const TextForm& form;
        const char* text;
        bool ok;
    } cases[] = {
        {kAdAppId, "ca-app-pub-4821937365012846~3057719264", true},
        {kAdAppId, "ca-app-pub-4821937365012846/3057719264", false}, // a unit id, not an app id
        {kAdAppId, "ca-app-pub-482193736501284~30577192645", false}, // 15 + 11 digits
        {kAdAppId, "xx-app-pub-4821937365012846~3057719264", false},
        {kAdUnitId, "ca-app-pub-4821937365012846/6619842035", true},
        {kAdUnitId, "ca-app-pub-4821937365012846/661984203", false},
        {kAdUnitId, "ca-app-pub-48219373650128a6/6619842035", false},
        {kAdUnitId, "", false},
        {kAdUnitIdOrEmpty, "", true},
        {kAdUnitIdOrEmpty, "ca-app-pub-4821937365012846/6619842035", true},
        {kAdUnitIdOrEmpty, " ", false},
        {kAnalyticsKey, "ABCDEFGHIJ0123456789", true},
        {kAnalyticsKey, "ABCDEFGHIJ012345678", false},
        {kAnalyticsKey, "abcdefghij0123456789", false},
        {kMessagingAppId, "1:402913877151:android:7c41e09b5d2af386", true},
        {kMessagingAppId, "1:402913877151:android:7C41E09B5D2AF386", true},
        {kMessagingAppId, "2:402913877151:android:7c41e09b5d2af386", false},
        {kMessagingAppId, "1:40291387715x:android:7c41e09b5d2af386", false},
        {kMessagingAppId, "1:402913877151:ios:7c41e09b5d2af386aaaa", false},
        {kMessagingAppId, "1:402913877151:android:7c41e09b5d2af38g", false},
        {kApiKey, "AIzaSyD0123456789abcdefghijklmnopqrs_-x", true},
        {kApiKey, "AIzaSyD0123456789abcdefghijklmnopqr_-x", false}, // 38
        {kApiKey, "AIzaSyD0123456789abcdefghijklmnopqrs_-xy", false},
        {kApiKey, "AIzaSyD0123456789abcdefghijklmnopqrs -x", false},
        {kTestDeviceId, "3F9A51C07B2D64E8", true},
        {kTestDeviceId, "3f9a51c07b2d64e8", true},
        {kTestDeviceId, "3F9A51C07B2D64E", false},
        {kTestDeviceId, "3F9A51C07B2D64EZ", false},
        {kApplicationId, "com.emberfrost.game", true},
        {kApplicationId, "a.b", true},
        {kApplicationId, "game", false},
        {kApplicationId, "com..game", false},
        {kApplicationId, "com.2game", false},
        {kApplicationId, "com.game.", false},
        {kApplicationId, "com.game;rm", false},
        {kHttpsAddress, "https://play.google.com/store/apps/details?id=", true},
        {kHttpsAddress, "http://example.com/", false},
        {kHttpsAddress, "https://", false},
        {kHttpsAddress, "https://exa mple.com", false},
        {kHttpsAddress, "https:///path", false},
        {kMailAddress, "feedback@emberfrost.test", true},
        {kMailAddress, "first.last+tag@mail.example.com", true},
        {kMailAddress, "a@b", true},
        {kMailAddress, "@example.com", false},
        {kMailAddress, "a@", false},
        {kMailAddress, "a..b@example.com", false},
        {kMailAddress, ".a@example.com", false},
        {kMailAddress, "a b@example.com", false},
        {kMailAddress, "a@example.com>\r\nRCPT TO:<x@y.z", false},
        {kMailAddress, "a@exa_mple.com", false},
        {kMailAddress, "a@-example.com", false},
        {kHostName, "smtp.example.com", true},
        {kHostName, "127.0.0.1", true},
        {kHostName, "smtp.example.com.", false},
        {kHostName, "smtp example.com", false},
        {kHostName, "smtp.example.com:25", false},
        {kStoreOrWebAddress, "market://details?id=com.emberfrost.game", true},
        {kStoreOrWebAddress, "market://details?id=com.emberfrost.game&x", false},
        {kStoreOrWebAddress, "https://example.com/game", true},
        {kStoreOrWebAddress, "javascript:alert(1)", false},
        {kDisplayText, "Emberfrost Studio", true},
        {kDisplayText, "", false},
        {kDisplayText, "two\nlines", false},
        {kSecret, "ember and frost", true},
        {kSecret, "", false},
        {kSecret, "pass\rword", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.form.matches(c.text), c.ok) << c.form.description << ": \"" << c.text << "\"";
    }
}

} // namespace
} // namespace platform
