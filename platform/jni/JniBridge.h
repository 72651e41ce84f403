#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include <jni.h>

#include "platform/JavaBridge.h"
#include "platform/JavaProblems.h"
#include "platform/jni/JniEnv.h"

namespace platform::jni {

/// The Java bridge over JNI, the same on a phone and on the desktop: it needs only a Java VM and
/// a class loader that knows the application's classes, among them the bridge's own Java side
/// (org.emberfrost.bridge, compiled with the game). On a phone the VM is the application's and
/// the loader the activity's (threads that the game starts would otherwise see only the
/// system's classes); on the desktop both come from the VM the game starts (DesktopJvm).
///
/// Calls are made through JavaCalls, which picks the method by name and arguments with Java's
/// reflection; each call's local references live in a frame of their own, and every JNI call is
/// followed by an exception check.
class JniBridge final : public JavaBridge {
public:
    /// A bridge over `vm` whose classes come from `loader` (null: the system class loader).
    /// Null when the bridge's own Java side cannot be found or its native method registered;
    /// why is logged. Call on a thread that Java knows or may attach.
    static std::shared_ptr<JniBridge> create(JavaVM* vm, jobject loader);

    std::shared_ptr<const JavaClass> findClass(const std::string& name) override;
    JavaRef staticField(const JavaClass& type, const std::string& field) override;
    JavaValue callStatic(const JavaClass& type, const std::string& method, const std::vector<JavaArg>& args) override;
    JavaValue call(const JavaRef& target, const std::string& method, const std::vector<JavaArg>& args) override;

    JavaVM* vm() const { return vm_; }

private:
    explicit JniBridge(JavaVM* vm) : vm_(vm) {}
    /// Calls the JavaCalls method `helper` with `target` (a class or an object), the method's
    /// name and the boxed arguments; `what` names the method in the log.
    JavaValue through(jmethodID helper, jobject target, const std::string& what, const std::string& method,
                      const std::vector<JavaArg>& args);
    /// The interface of a proxy, found once.
    jclass interfaceClass(JNIEnv* env, const std::string& name);
    /// The argument as a Java object (a local reference); false when it cannot be made.
    bool box(JNIEnv* env, const JavaArg& arg, jobject& out);
    /// The class of this name as a local reference, or null (logged once).
    jclass load(JNIEnv* env, const std::string& name);
    /// Logs the pending exception: `missingLine` once when it says a member is missing, else the
    /// exception with `what` every time.
    void reportException(JNIEnv* env, const std::string& what, const std::string& missingLine);

    JavaVM* vm_;
    GlobalRef loader_;
    GlobalRef calls_;   // org.emberfrost.bridge.JavaCalls
    GlobalRef missing_; // org.emberfrost.bridge.MissingMember
    jmethodID find_ = nullptr;
    jmethodID callStatic_ = nullptr;
    jmethodID call_ = nullptr;
    jmethodID staticField_ = nullptr;
    jmethodID proxy_ = nullptr;
    std::mutex interfacesMutex_;
    std::unordered_map<std::string, GlobalRef> interfaces_; // of the proxies made so far
    JavaProblems problems_;
};

} // namespace platform::jni
