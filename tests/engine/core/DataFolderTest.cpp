/*
 * Checks where saved data and cached files go, depending on HOME and the XDG variables. Each row
 * sets the environment through a guard object, asks for the default folder and compares the
 * answer. The variables belong to the whole process, so the guards put them back at the end of
 * each row. The data folder must exist after the call, whereas the cache folder is compared only
 * as a path.
 */
#include "engine/core/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/core/TempFolder.h"

namespace engine {
namespace {

/// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // Copies the old value before changing anything, because setenv may invalidate the pointer
    // from getenv. The name is kept as a bare pointer, so it must outlive the guard; the string
    // literals used here do.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    // A variable that was unset before is unset again rather than set to an empty string, since
    // the two are different states.
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the old value a second time, possibly over a newer one.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, AnInvalidXdgDataHomeFallsBackToTheHomeFolder) {
    struct Case {
        const char* what;
        std::optional<std::string> xdg; ///< "@" stands for an absolute folder made by the test
        bool underXdg;
    };
    const Case cases[] = {
        {"unset", std::nullopt, false},
        {"empty", "", false},
        {"relative", "share", false},
        {"dot-relative", "./share", false},
        {"absolute", "@", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder home;
        testing_support::TempFolder xdgFolder;
        testing_support::TempFolder workDir;
        const auto cwd = std::filesystem::current_path();
        std::filesystem::current_path(workDir.path()); // where a relative folder would appear
        ScopedEnv homeEnv("HOME", home.path().string());
        // Declared after the temporary folders, so the guards are destroyed first and the
        // variables stop naming those folders before they go.
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg && *c.xdg == "@" ? xdgFolder.path().string() : c.xdg);

        const std::filesystem::path folder = defaultDataFolder();
        // Goes back before the first assertion, because a failing ASSERT leaves the test at once
        // and the process would stay in the temporary folder.
        std::filesystem::current_path(cwd);

        ASSERT_FALSE(folder.empty());
        EXPECT_TRUE(folder.is_absolute()) << folder;
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
        const auto expected = c.underXdg ? xdgFolder / "emberfrost" : home.path() / ".local/share/emberfrost";
        // Compares the folders themselves rather than their spelling, so a symbolic link in the
        // temporary path does no harm.
        EXPECT_TRUE(std::filesystem::equivalent(folder, expected)) << folder << " instead of " << expected;
        EXPECT_TRUE(std::filesystem::is_empty(workDir.path())) << "a folder appeared in the working directory";
    }
}

TEST(DataFolder, TheCacheFolderFollowsXdgCacheHomeOnlyWhenAbsolute) {
    // An empty expected string means an empty path: with neither variable absolute there is no
    // cache folder.
    const struct {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string expected;
    } cases[] = {
        {"/var/cache/u", "/home/u", "/var/cache/u/emberfrost"},
        {std::nullopt, "/home/u", "/home/u/.cache/emberfrost"},
        {"", "/home/u", "/home/u/.cache/emberfrost"},
        {"cache", "/home/u", "/home/u/.cache/emberfrost"},
        {std::nullopt, std::nullopt, ""},
        {std::nullopt, "relative", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)") + " / " + c.home.value_or("(unset)"));
        ScopedEnv xdgEnv("XDG_CACHE_HOME", c.xdg);
        ScopedEnv homeEnv("HOME", c.home);
        EXPECT_EQ(defaultCacheFolder(), std::filesystem::path(c.expected));
    }
}

} // namespace
} // namespace engine
