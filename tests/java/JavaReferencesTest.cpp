// Many calls, from the game's thread and from others, leave nothing behind in Java: no JNI
// reference, no attached thread, no proxy target.

#include "platform/JavaActivity.h"
#include "platform/jni/ProxyRegistry.h"
#include "services/sdk/AndroidClients.h"
#include "tests/java/JavaTest.h"

namespace game {
namespace {

struct JniReferences {
    long globals = 0;
    long locals = 0;
    bool operator==(const JniReferences&) const = default;
};

jint JNICALL countRoot(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong, jlong, jlong*,
                       jlong*, jint, void* counts) {
    auto* c = static_cast<JniReferences*>(counts);
    if (kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL) ++c->globals;
    if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++c->locals;
    return 0; // the roots alone: nothing they reach
}

/// The JNI references the VM holds now, of every thread, as its tool interface sees them.
JniReferences countReferences(JavaVM* vm) {
    jvmtiEnv* jvmti = nullptr;
    EXPECT_EQ(vm->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2), JNI_OK);
    jvmtiCapabilities wanted{};
    wanted.can_tag_objects = 1;
    EXPECT_EQ(jvmti->AddCapabilities(&wanted), JVMTI_ERROR_NONE);
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = countRoot;
    JniReferences counts;
    EXPECT_EQ(jvmti->FollowReferences(0, nullptr, nullptr, &callbacks, &counts), JVMTI_ERROR_NONE);
    jvmti->DisposeEnvironment();
    return counts;
}

using JavaReferences = testing::JavaTest;

TEST_F(JavaReferences, AThousandCallsLeaveTheReferenceCountsFlat) {
    testing::HeardCalls heard;
    AndroidSDKClient sdk(heard);
    AndroidInterstitialAdClient ads(heard);
    AndroidBannerAdClient banner;
    AndroidRewaredAdClient video(heard);
    platform::JavaActivity activity(bridge);
    auto java = bridge->findClass("java.lang.Thread");
    ASSERT_TRUE(java);
    const auto threads = [&] { return std::get<std::int32_t>(bridge->callStatic(*java, "activeCount", {})); };
    const auto round = [&] {
        ads.setAdListener();
        video.setRewardedVideoListener();
        sdk.logEvent("level", "won");
        banner.showBanner(2);
        EXPECT_FALSE(sdk.getMoreApp().empty());
        EXPECT_FALSE(sdk.isExitAdLoaded());
        EXPECT_FALSE(video.getRewardedAdsInfo().empty());
        video.loadRewarded(std::nullopt);
        EXPECT_EQ(activity.packageName(), "com.emberfrost.test"); // an object read and let go each time
    };
    // No answer comes while the references are counted: a callback under way holds locals.
    control("setDelayMillis", {60000});
    round(); // the bridge finds what it keeps for good on first use
    const JniReferences before = countReferences(vm);
    const int threadsBefore = threads();
    const std::size_t targetsBefore = platform::jni::ProxyRegistry::shared().size();

    for (int i = 0; i < 1000; ++i) round();
    // Calls from threads that Java does not know: each is attached for them and let go after.
    for (int t = 0; t < 4; ++t) {
        std::thread other([&] {
            for (int i = 0; i < 25; ++i) round();
        });
        other.join();
    }
    takeCalls();
    EXPECT_EQ(countReferences(vm), before);
    EXPECT_EQ(threads(), threadsBefore);
    EXPECT_EQ(platform::jni::ProxyRegistry::shared().size(), targetsBefore);
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

} // namespace
} // namespace game
