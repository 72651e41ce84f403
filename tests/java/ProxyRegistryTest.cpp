#include <gtest/gtest.h>

#include "platform/jni/ProxyRegistry.h"

namespace platform::jni {
namespace {

struct Target final : JavaProxyTarget {
    void invoke(const std::string&, const std::vector<JavaValue>&) override {}
};

TEST(ProxyRegistry, OneNumberPerLiveTargetAndNothingForOneThatWent) {
    ProxyRegistry registry;
    auto first = std::make_shared<Target>();
    auto second = std::make_shared<Target>();
    const auto a = registry.numberOf(first);
    EXPECT_EQ(registry.numberOf(first), a); // many proxies, one entry
    const auto b = registry.numberOf(second);
    EXPECT_NE(a, b);
    EXPECT_EQ(registry.find(a), first);
    EXPECT_EQ(registry.find(b), second);
    EXPECT_EQ(registry.size(), 2u);

    first.reset();
    EXPECT_EQ(registry.find(a), nullptr);
    // A new target, possibly where the old one lived, gets a new number; the old entry goes.
    auto third = std::make_shared<Target>();
    const auto c = registry.numberOf(third);
    EXPECT_NE(c, a);
    EXPECT_EQ(registry.find(a), nullptr);
    EXPECT_EQ(registry.size(), 2u);
    EXPECT_EQ(registry.find(0), nullptr);
}

} // namespace
} // namespace platform::jni
