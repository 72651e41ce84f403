/*
 * Takes the calls Java makes on proxies to the native targets behind them. Once registerCallbacks
 * has bound deliver to the handler class, the VM enters deliver with a target's number, and
 * ProxyRegistry turns that into a strong reference that keeps the target alive until invoke
 * returns. C++ exceptions end in deliver and are reported through one shared JavaProblems.
 */
#include "platform/jni/JniCallbacks.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/JavaProblems.h"
#include "platform/jni/JniText.h"
#include "platform/jni/JniValues.h"
#include "platform/jni/ProxyRegistry.h"

namespace platform::jni {

namespace {

JavaProblems& callbackProblems() {
    // Allocated once and not destroyed, so a callback that arrives while the process ends can
    // still report.
    static auto* problems = new JavaProblems();
    return *problems;
}

/// NativeHandler.deliver: a proxy's method was called, on a Java thread. Nothing may escape
/// into Java from here.
void JNICALL deliver(JNIEnv* env, jclass, jlong number, jstring method, jobjectArray args) {
    try {
        std::shared_ptr<JavaProxyTarget> target = ProxyRegistry::shared().find(number);
        if (!target) return; // its client has gone: the call is dropped
        JavaVM* vm = nullptr;
        if (env->GetJavaVM(&vm) != JNI_OK) return;
        const std::string name = readString(env, method);
        std::vector<JavaValue> values;
        const jsize count = args ? env->GetArrayLength(args) : 0;
        for (jsize i = 0; i < count; ++i) {
            jobject arg = env->GetObjectArrayElement(args, i);
            values.push_back(unbox(env, vm, arg));
            // Released per element, so a long argument array does not pile up local references.
            if (arg) env->DeleteLocalRef(arg);
        }
        if (env->ExceptionCheck()) env->ExceptionClear();
        target->invoke(name, values);
    } catch (const std::exception& e) {
        callbackProblems().report(std::string("a Java callback failed in the game: ") + e.what());
    } catch (...) {
        callbackProblems().report("a Java callback failed in the game");
    }
}

} // namespace

bool registerCallbacks(JNIEnv* env, jclass handler) {
    // The signature has to match deliver's parameters after the class: a long, a String and an
    // Object array, returning void.
    JNINativeMethod natives[] = {{const_cast<char*>("deliver"),
                                  const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)V"),
                                  reinterpret_cast<void*>(&deliver)}};
    if (env->RegisterNatives(handler, natives, 1) == JNI_OK) return true;
    env->ExceptionClear();
    return false;
}

} // namespace platform::jni
