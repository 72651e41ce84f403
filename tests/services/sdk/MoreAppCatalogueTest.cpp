/*
 * Checks how a JSON text becomes the static catalogue ConstantSdk::listMoreApp, and how
 * parseMoreApps fills single entries. Reading goes element by element and ends at the first
 * unreadable one, keeping those before it. Since the list is static, the tests that use it clear
 * it when they finish.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "services/sdk/ConstantSdk.h"

namespace game {
namespace {

TEST(MoreAppCatalogue, ReadsEntriesInOrderAndStopsAtTheFirstItCannotRead) {
    // One entry named Old makes a kept catalogue distinguishable from a replaced one. The values
    // follow the member order of MoreAppObject, where name comes fourth.
    const std::vector<MoreAppObject> earlier{{"i", std::nullopt, "0", "Old", "com.old", std::nullopt, "u"}};
    struct Case {
        const char* what;
        const char* text;
        // Every row supplies a list, and the comparison below dereferences it without a check.
        std::optional<std::vector<std::string>> names; // the list's names afterwards; nullopt: absent
        bool logsError;
    } cases[] = {
        {"absent text keeps the catalogue", "", std::vector<std::string>{"Old"}, false},
        {"an empty array", "[]", std::vector<std::string>{}, false},
        {"two apps, one without url",
         R"([{"icon":"a.png","name":"Lantern Drift","id":"7","package_name":"com.a","url":"https://a"},
             {"icon":"b.png","name":"Tidewright","id":8,"package_name":"com.b","extra":true}])",
         std::vector<std::string>{"Lantern Drift", "Tidewright"}, false},
        {"not an array", R"({"name":"x"})", std::vector<std::string>{}, true},
        {"not JSON", "[{\"name\": ", std::vector<std::string>{}, true},
        {"a bad element in the middle", R"([{"name":"A"}, 5, {"name":"C"}])", std::vector<std::string>{"A"}, true},
        {"a member that is no text", R"([{"name":"A"}, {"name":["B"]}])", std::vector<std::string>{"A"}, true},
    };
    // A missing url, a numeric id and an unknown member are accepted without an error. In [A, 5,
    // C] reading ends at 5, so only A remains and C is never reached.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new log for each case, so that the last line cannot come from the case before.
        engine::Log log;
        log.setEchoToStderr(false);
        ConstantSdk::listMoreApp = earlier;
        ConstantSdk::readMoreApp(c.text, log);
        ASSERT_TRUE(ConstantSdk::listMoreApp.has_value());
        std::vector<std::string> names;
        for (const auto& app : *ConstantSdk::listMoreApp) names.push_back(app.name);
        EXPECT_EQ(names, *c.names);
        const auto lines = log.lines();
        // The emptiness test comes first because back() on an empty vector is undefined.
        EXPECT_EQ(!lines.empty() && lines.back().starts_with("E "), c.logsError);
    }
    ConstantSdk::listMoreApp.reset();
}

// The numeric id 3 is stored as the text "3". The info and status members are present in the input
// but must still be absent in the result.
TEST(MoreAppCatalogue, CopiesTheFiveMembersAndLeavesTheRestAbsent) {
    std::vector<MoreAppObject> apps;
    std::string problem;
    ASSERT_TRUE(parseMoreApps(R"([{"icon":"i","name":"n","id":3,"package_name":"p","url":"u","info":"x","status":"s"},
                                  {"name":"second"}])",
                              apps, problem));
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0].icon, "i");
    EXPECT_EQ(apps[0].name, "n");
    EXPECT_EQ(apps[0].id, "3");
    EXPECT_EQ(apps[0].package_name, "p");
    EXPECT_EQ(apps[0].url, "u");
    EXPECT_FALSE(apps[0].info.has_value());
    EXPECT_FALSE(apps[0].status.has_value());
    EXPECT_EQ(apps[1].url, "") << "a missing member reads as empty text";
    EXPECT_EQ(apps[1].icon, "");
}

TEST(MoreAppCatalogue, ASecondReportReplacesTheWholeList) {
    engine::Log log;
    log.setEchoToStderr(false);
    ConstantSdk::readMoreApp(R"([{"name":"a"},{"name":"b"},{"name":"c"}])", log);
    // The string element ends the reading after d. Appending would have given four entries, a, b,
    // c and d, instead of one.
    ConstantSdk::readMoreApp(R"([{"name":"d"}, "broken"])", log);
    ASSERT_EQ(ConstantSdk::listMoreApp->size(), 1u) << "replaced, not appended; kept up to the bad element";
    EXPECT_EQ(ConstantSdk::listMoreApp->front().name, "d");
    ConstantSdk::listMoreApp.reset();
}

} // namespace
} // namespace game
