#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/AddressOpener.h"

namespace platform {
namespace {

TEST(DesktopAddresses, StorePagesBecomeTheStoresWebPageAndOnlyWebAddressesOpen) {
    constexpr const char* kStore = "https://store.example/details?id=";
    const struct {
        const char* address;
        std::optional<std::string> opened;
    } cases[] = {
        {"market://details?id=com.emberfrost.game", "https://store.example/details?id=com.emberfrost.game"},
        {"market://details?id=com.emberfrost.game&x=1", std::nullopt}, // not an application id
        {"market://details?id=", std::nullopt},
        {"https://example.com/page?a=b", "https://example.com/page?a=b"},
        {"http://example.com/", std::nullopt}, // only https
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"https://example.com/ --flag", std::nullopt},
        {"https://example.com/\nx", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(desktopAddressFor(c.address, kStore), c.opened) << c.address;
    EXPECT_EQ(desktopAddressFor("market://details?id=com.a.b", ""), std::nullopt) << "no store configured";
}

} // namespace
} // namespace platform
