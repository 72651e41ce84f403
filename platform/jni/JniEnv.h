#pragma once

#include <optional>
#include <string>

#include <jni.h>

namespace platform::jni {

// The thread and reference rules of JNI, kept in one place. Nothing here is desktop-only.

/// The calling thread's JNI environment. A thread that Java does not know is attached first and
/// let go (detached) when it ends. Null when the VM refuses the thread.
JNIEnv* envFor(JavaVM* vm);

/// Every local reference made while it lives is released when it ends, as a call that makes a
/// reference per argument must not leave them behind on a thread that never returns to Java.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    /// False when the frame could not be made (out of memory); nothing should be made then.
    bool ok() const { return ok_; }

private:
    JNIEnv* env_;
    bool ok_;
};

/// The exception pending on `env`, cleared, as "<exception class>: <message>"; absent when none.
/// `isA`, when given, says whether it was an instance of that class.
std::optional<std::string> takeException(JNIEnv* env, jclass kind = nullptr, bool* isA = nullptr);

/// A global reference, deleted when this goes (from whichever thread that is).
class GlobalRef {
public:
    GlobalRef() = default;
    /// A new global reference to `local` (which stays the caller's).
    GlobalRef(JavaVM* vm, JNIEnv* env, jobject local);
    ~GlobalRef();
    GlobalRef(GlobalRef&& other) noexcept;
    GlobalRef& operator=(GlobalRef&& other) noexcept;
    GlobalRef(const GlobalRef&) = delete;
    GlobalRef& operator=(const GlobalRef&) = delete;

    jobject get() const { return ref_; }
    jclass asClass() const { return static_cast<jclass>(ref_); }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    void reset();
    JavaVM* vm_ = nullptr;
    jobject ref_ = nullptr;
};

} // namespace platform::jni
