// What the bridge does when Java is not as the game expects: nothing crashes, the game goes on,
// and the log says what was wrong (once, for what stays wrong).

#include "platform/AddressOpener.h"
#include "platform/JavaActivity.h"
#include "platform/jni/JniEnv.h"
#include "platform/jni/JniText.h"
#include "services/sdk/AndroidClients.h"
#include "services/sdk/SDKControl.h"
#include "tests/java/JavaTest.h"

namespace game {
namespace {

using platform::jni::JniBridge;

// Each test counts error lines, which works because the fixture gives every test a log of its own.
class JavaBridgeFailures : public testing::JavaTest {
protected:
    /// A class loader that knows the bridge's own classes and Java's, and not the plugin's.
    jobject bridgeOnlyLoader(JNIEnv* env) {
        jclass file = env->FindClass("java/io/File");
        jobject jar = env->NewObject(file, env->GetMethodID(file, "<init>", "(Ljava/lang/String;)V"),
                                     platform::jni::newString(env, (testing::javaBuild() / "emberfrost-bridge.jar").string()));
        // A File turned into a URI and then a URL gets its special characters escaped, so a build
        // directory with a space in its path still works.
        jobject uri = env->CallObjectMethod(jar, env->GetMethodID(file, "toURI", "()Ljava/net/URI;"));
        jclass uris = env->FindClass("java/net/URI");
        jobject url = env->CallObjectMethod(uri, env->GetMethodID(uris, "toURL", "()Ljava/net/URL;"));
        jclass urls = env->FindClass("java/net/URL");
        jobjectArray path = env->NewObjectArray(1, urls, url);
        jclass loaders = env->FindClass("java/lang/ClassLoader");
        // A class loader asks its parent first. With the system loader as parent, the plugin would
        // be found on the VM's own class path; the platform loader knows Java's modules but not
        // that class path.
        jobject platformLoader = env->CallStaticObjectMethod(
            loaders, env->GetStaticMethodID(loaders, "getPlatformClassLoader", "()Ljava/lang/ClassLoader;"));
        jclass urlLoaders = env->FindClass("java/net/URLClassLoader");
        jobject loader = env->NewObject(
            urlLoaders, env->GetMethodID(urlLoaders, "<init>", "([Ljava/net/URL;Ljava/lang/ClassLoader;)V"), path,
            platformLoader);
        EXPECT_FALSE(env->ExceptionCheck());
        // This is a JNI local reference, so it may be used only on the thread that owns env.
        return loader;
    }
};

TEST_F(JavaBridgeFailures, WhatIsNotThereIsLoggedOnceAndDoesNothing) {
    const auto ads = bridge->findClass("a.a.AdConfig");
    const auto player = bridge->findClass("org.emberfrost.app.GameActivity");
    // Both pointers are dereferenced below, so the test stops here if either class is missing.
    ASSERT_TRUE(ads && player);
    const platform::JavaRef activity = bridge->staticField(*player, "currentActivity");
    ASSERT_TRUE(activity);
    // Both rounds make the same five mistakes; the counts of one further down show that the second
    // round added nothing to the log.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(bridge->findClass("a.a.Gone"), nullptr);
        // A call that can't be made gives monostate, the empty JavaValue, so a caller must check
        // before it reads a string or number out of the result.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(bridge->callStatic(*ads, "noSuchCall", {1})));
        // No showBanner takes a text for the position.
        bridge->callStatic(*ads, "showBanner", {activity, std::string("2")});
        EXPECT_EQ(bridge->staticField(*player, "noSuchField"), nullptr);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(bridge->call(activity, "getNoName", {})));
    }
    EXPECT_EQ(errorsWith("a.a.Gone"), 1u);
    EXPECT_EQ(errorsWith("a.a.AdConfig.noSuchCall taking 1 arguments is not there"), 1u);
    EXPECT_EQ(errorsWith("a.a.AdConfig.showBanner taking 2 arguments is not there"), 1u);
    EXPECT_EQ(errorsWith("org.emberfrost.app.GameActivity.noSuchField is not there"), 1u);
    EXPECT_EQ(errorsWith("getNoName taking 0 arguments is not there"), 1u);
    // Ten failed lookups leave five lines. The total also catches an error that none of the
    // searches above looks for.
    EXPECT_EQ(errors().size(), 5u);
    // The showBanner call with a text never reached the plugin. Taking the calls also empties the
    // record, so the next take holds just the good call.
    EXPECT_EQ(takeCalls(), std::vector<std::string>{});

    // The same class, the right arguments: the call goes through.
    bridge->callStatic(*ads, "showBanner", {activity, 2});
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"a.a.AdConfig.showBanner(activity, 2)"});
}

TEST_F(JavaBridgeFailures, AJavaExceptionIsLoggedWithTheMethodEveryTimeAndTheGameGoesOn) {
    testing::HeardCalls heard;
    AndroidBannerAdClient banner;
    AndroidSDKClient sdk(heard);
    // The plugin throws in the named method until another failIn replaces the name, so both
    // showBanner calls below fail.
    control("failIn", {std::string("a.a.AdConfig.showBanner")});
    banner.showBanner(2);
    banner.showBanner(2);
    // Unlike a missing method, which is logged once, an exception is logged for each call: two
    // calls, two lines. The line names the method first, then the Java exception's class and
    // message.
    EXPECT_EQ(errorsWith("Java exception in a.a.AdConfig.showBanner: java.lang.IllegalStateException: "
                         "the plugin failed in a.a.AdConfig.showBanner"),
              2u);
    control("failIn", {std::string("a.a.AdConfig.getMoreApp")});
    EXPECT_EQ(sdk.getMoreApp(), ""); // an answer that never came reads as none
    control("failIn", {std::string()});
    banner.hideBanner();
    // JNI allows hardly any call while an exception is pending, so hideBanner reaching the plugin
    // shows that the earlier exceptions were not left behind. Only the last record is compared, as
    // the calls before it may be recorded too.
    EXPECT_EQ(takeCalls().back(), "a.a.AdConfig.hideBanner(activity)");
}

TEST_F(JavaBridgeFailures, WithoutThePluginEveryClientDoesNothing) {
    JNIEnv* env = platform::jni::envFor(vm);
    // A second bridge over the same VM, differing only in its class loader. The clients below are
    // handed this one, while takeCalls still asks the plugin through the fixture's bridge.
    const std::shared_ptr<JniBridge> bare = JniBridge::create(vm, bridgeOnlyLoader(env));
    ASSERT_TRUE(bare);
    testing::HeardCalls heard;
    AndroidSDKClient sdk(heard, bare);
    AndroidInterstitialAdClient ads(heard, bare);
    AndroidBannerAdClient banner(bare);
    AndroidRewaredAdClient video(heard, bare);
    // The second round repeats every lookup that failed in the first, to show that a missing class
    // is not reported again.
    for (int round = 0; round < 2; ++round) {
        sdk.startSDK();
        sdk.initSDK("K", "A", "P");
        sdk.logEvent("a", "b");
        // Without an answer from Java the getters fall back to false and empty text, so game code
        // needs no special case for a missing plugin.
        EXPECT_FALSE(sdk.isExitAdLoaded());
        EXPECT_EQ(sdk.getMoreApp(), "");
        sdk.setDefaultAds("p", "t", "i", 1, 2, 3, 4, 5, 6);
        ads.setAdListener();
        ads.loadAds("game_over");
        ads.addDeviceTest("x");
        banner.showBanner(2);
        video.setRewardedVideoListener();
        video.loadRewarded("id");
        EXPECT_EQ(video.getRewardedAdsInfo(), "");
    }
    // The system loader's plugin heard nothing; each missing class was logged once.
    EXPECT_EQ(takeCalls(), std::vector<std::string>{});
    for (const char* name : {"a.a.App", "a.a.AdConfig", "a.a.FB", "a.a.Rewarded", "com.facebook.ads.AdSettings",
                             "org.emberfrost.app.GameActivity"}) {
        EXPECT_EQ(errorsWith(std::string("Java class ") + name + " is not there"), 1u) << name;
    }
    // The listeners are not told of the failure either: no onFinish and no onError comes, so
    // nothing in the game may wait for one without end.
    EXPECT_EQ(heard.heard(), std::vector<std::string>{});
}

TEST_F(JavaBridgeFailures, WithoutItsOwnJavaSideThereIsNoBridge) {
    JNIEnv* env = platform::jni::envFor(vm);
    jclass loaders = env->FindClass("java/lang/ClassLoader");
    // The platform loader knows Java's own classes but none of the jars, so even the bridge's Java
    // side is out of reach.
    jobject javaOnly = env->CallStaticObjectMethod(
        loaders, env->GetStaticMethodID(loaders, "getPlatformClassLoader", "()Ljava/lang/ClassLoader;"));
    // Creation gives null rather than a bridge that half works, so the result must be tested
    // before use.
    EXPECT_EQ(JniBridge::create(vm, javaOnly), nullptr);
    EXPECT_EQ(errorsWith("its Java side (org.emberfrost.bridge) is not on the class path"), 1u);
}

TEST(JavaActivity, TheRatingLinkTakesTheApplicationIdFromJava) {
    engine::Log log;
    log.setEchoToStderr(false);
    // This test runs without the fixture, so it adopts the queue's thread, silences the log and
    // resets the platform by itself.
    engine::MainThreadQueue::game().adoptCallingThread();
    auto bridge = JniBridge::create(testing::testJvm(), nullptr);
    ASSERT_TRUE(bridge);
    // The recording opener keeps each address instead of opening it, which lets the test read the
    // link afterwards.
    auto opener = std::make_shared<platform::RecordingAddressOpener>();
    platform::current().addresses = opener;
    platform::current().activity = std::make_shared<platform::JavaActivity>(bridge);
    SDKControl sdk;
    sdk.RateGame();
    // The id starts as the emberfrost.application_id property given to the VM in testJvm, comes
    // back through JavaActivity, and ends up both in this field and at the end of the market link.
    EXPECT_EQ(sdk.packagename, "com.emberfrost.test");
    EXPECT_EQ(opener->opened(), std::vector<std::string>{"market://details?id=com.emberfrost.test"});
    // The platform's services are shared by the whole process; without the reset later tests would
    // get this test's opener and activity.
    platform::resetToStandIns();
}

} // namespace
} // namespace game
