#pragma once

// The tests that run the bridge in a real Java VM: the desktop's VM with the bridge's Java side
// and the stand-in for the service plugin, started once per test process.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <jvmti.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "platform/Platform.h"
#include "platform/jni/DesktopJvm.h"
#include "platform/jni/JniBridge.h"
#include "services/sdk/SdkListeners.h"

namespace game::testing {

inline std::filesystem::path javaBuild() { return EMBERFROST_JAVA_BUILD_DIR; }

inline JavaVM* testJvm() {
    platform::jni::DesktopJvmOptions options;
    options.javaHome = EMBERFROST_JAVA_HOME;
    options.classPath = {javaBuild() / "emberfrost-bridge.jar", javaBuild() / "emberfrost-desktop-plugin.jar"};
    options.properties = {"emberfrost.plugin.delay_ms=5", "emberfrost.application_id=com.emberfrost.test",
                          "emberfrost.plugin.catalogue=" EMBERFROST_TEST_CATALOGUE,
                          "emberfrost.plugin.assets=file:///game/assets"};
    std::string problem;
    JavaVM* vm = platform::jni::desktopJvm(options, problem);
    EXPECT_NE(vm, nullptr) << problem;
    return vm;
}

/// A fresh bridge over the process's VM, made the platform's, with the stand-in plugin reset and
/// a log of the test's own.
class JavaTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.setEchoToStderr(false);
        queue.adoptCallingThread();
        queue.drain();
        vm = testJvm();
        ASSERT_NE(vm, nullptr);
        bridge = platform::jni::JniBridge::create(vm, nullptr);
        ASSERT_NE(bridge, nullptr);
        platform::current().java = bridge;
        plugin = bridge->findClass("org.emberfrost.desktop.Plugin");
        ASSERT_NE(plugin, nullptr);
        control("reset", {});
        control("setDelayMillis", {5});
    }
    void TearDown() override {
        control("reset", {}); // late answers go nowhere
        platform::resetToStandIns();
    }

    platform::JavaValue control(const char* method, const std::vector<platform::JavaArg>& args) {
        return bridge->callStatic(*plugin, method, args);
    }
    /// The plugin calls recorded since the last take, oldest first.
    std::vector<std::string> takeCalls() {
        const auto text = control("takeCalls", {});
        std::vector<std::string> lines;
        std::istringstream in(std::get<std::string>(text));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    int listenersSeen() { return std::get<std::int32_t>(control("listenersSeen", {})); }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& line : log.lines()) {
            if (line.rfind("E ", 0) == 0) out.push_back(line.substr(2));
        }
        return out;
    }
    std::size_t errorsWith(const std::string& part) const {
        const auto all = errors();
        return static_cast<std::size_t>(
            std::count_if(all.begin(), all.end(), [&](const std::string& e) { return e.find(part) != e.npos; }));
    }
    /// Waits until `done` holds, two seconds at most; true when it did.
    template <typename Done>
    static bool waitUntil(Done done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    engine::Log log;
    engine::MainThreadQueue& queue = engine::MainThreadQueue::game();
    JavaVM* vm = nullptr;
    std::shared_ptr<platform::jni::JniBridge> bridge;
    std::shared_ptr<const platform::JavaClass> plugin;
};

/// A listener of all three kinds that notes every call, "name(arguments)", and the threads they
/// came on.
class HeardCalls final : public ISDKListener, public IAdListener, public RAdListener {
public:
    void onFinish(int code, const std::string& str) override { note("onFinish(" + std::to_string(code) + "," + str + ")"); }
    void onLoaded(const std::string& param) override { note("onLoaded(" + param + ")"); }
    void onError(const std::string& param, const std::string& error) override {
        note("onError(" + param + "," + error + ")");
    }
    void onDismissed(const std::string& param) override { note("onDismissed(" + param + ")"); }
    void onRewarded() override { note("onRewarded()"); }
    void onRewardedVideoAdFailedToLoad(const std::string& param) override {
        note("onRewardedVideoAdFailedToLoad(" + param + ")");
    }
    void onRewardedVideoAdLoaded() override { note("onRewardedVideoAdLoaded()"); }
    void onVideoCloseWithOutRewarded() override { note("onVideoCloseWithOutRewarded()"); }

    /// Waits (two seconds at most) until `call` has been heard; true when it was.
    bool waitFor(const std::string& call) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(2),
                                 [&] { return std::find(heard_.begin(), heard_.end(), call) != heard_.end(); });
    }
    std::vector<std::string> heard() {
        std::lock_guard lock(mutex_);
        return heard_;
    }
    std::set<std::thread::id> threads() {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    void note(std::string call) {
        std::lock_guard lock(mutex_);
        heard_.push_back(std::move(call));
        threads_.insert(std::this_thread::get_id());
        changed_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> heard_;
    std::set<std::thread::id> threads_;
};

} // namespace game::testing
