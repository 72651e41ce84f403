#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace engine {
namespace {

TEST(Event, HandlersRunInSubscriptionOrderUntilTheyUnsubscribe) {
    Event<int> event;
    std::vector<std::string> heard;
    event.raise(1); // nobody listens: nothing happens, nothing is kept for later
    const Subscription a = event.subscribe([&](int v) { heard.push_back("a" + std::to_string(v)); });
    event.subscribe([&](int v) { heard.push_back("b" + std::to_string(v)); });
    event.raise(2);
    EXPECT_TRUE(event.unsubscribe(a));
    EXPECT_FALSE(event.unsubscribe(a)) << "removing twice is harmless";
    EXPECT_FALSE(event.unsubscribe(0));
    event.raise(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "b2", "b3"}));
    EXPECT_EQ(event.size(), 1u);
}

TEST(Event, ChangesDuringARaiseTakeEffectAsTheContractSays) {
    Event<> event;
    std::vector<std::string> heard;
    Subscription second = 0;
    Subscription self = 0;
    self = event.subscribe([&] {
        heard.push_back("first");
        event.unsubscribe(self);   // itself: still finishes this call
        event.unsubscribe(second); // a later one: not called in this raise
        event.subscribe([&] { heard.push_back("added"); }); // first called next time
    });
    second = event.subscribe([&] { heard.push_back("second"); });
    event.raise();
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    event.raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));
}

} // namespace
} // namespace engine
