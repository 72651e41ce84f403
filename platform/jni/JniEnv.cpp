/*
 * Ties JNI's per-thread and per-reference duties to C++ lifetimes. envFor gives the calling thread
 * its environment and attaches it if needed, with a thread-local object detaching it again at
 * thread exit. GlobalRef goes through envFor when it deletes, which is why it may die on a thread
 * other than its maker's.
 */
#include "platform/jni/JniEnv.h"

#include <utility>

#include "platform/jni/JniText.h"

namespace platform::jni {

namespace {

/// Detaches, at the thread's end, a thread that envFor attached.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
// Its VM stays null on threads that were attached already, so their attachment is left to whoever
// made it.
thread_local Attachment tAttachment;

/// Android's jni.h takes a JNIEnv** where the JDK's takes a void**: this goes as either.
struct EnvOut {
    JNIEnv** env;
    operator JNIEnv**() const { return env; }
    operator void**() const { return reinterpret_cast<void**>(env); }
};

} // namespace

JNIEnv* envFor(JavaVM* vm) {
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint known = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (known == JNI_OK) return env;
    // Only a detached thread can be helped by attaching; another failure, such as an unsupported
    // version, ends here.
    if (known != JNI_EDETACHED) return nullptr;
    char name[] = "game thread (native)";
    JavaVMAttachArgs args{JNI_VERSION_1_6, name, nullptr};
    if (vm->AttachCurrentThread(EnvOut{&env}, &args) != JNI_OK) return nullptr;
    tAttachment.vm = vm;
    return env;
}

LocalFrame::LocalFrame(JNIEnv* env, jint capacity) : env_(env), ok_(env->PushLocalFrame(capacity) == JNI_OK) {
    if (!ok_) env_->ExceptionClear(); // the OutOfMemoryError it raised; the caller gives up
}

LocalFrame::~LocalFrame() {
    // Popping without a successful push would release a frame that belongs to the caller.
    if (ok_) env_->PopLocalFrame(nullptr);
}

std::optional<std::string> takeException(JNIEnv* env, jclass kind, bool* isA) {
    if (!env->ExceptionCheck()) return std::nullopt;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before the calls below, as JNI forbids most functions while an exception is pending.
    // `thrown` still holds the object.
    env->ExceptionClear();
    if (isA) *isA = kind && env->IsInstanceOf(thrown, kind);
    std::string text = "an exception that cannot be described";
    jclass object = env->FindClass("java/lang/Object");
    jmethodID toString = object ? env->GetMethodID(object, "toString", "()Ljava/lang/String;") : nullptr;
    auto described = toString ? static_cast<jstring>(env->CallObjectMethod(thrown, toString)) : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear(); // its own toString threw: keep the plain text
    } else if (described) {
        text = readString(env, described);
    }
    if (described) env->DeleteLocalRef(described);
    if (object) env->DeleteLocalRef(object);
    env->DeleteLocalRef(thrown);
    return text;
}

GlobalRef::GlobalRef(JavaVM* vm, JNIEnv* env, jobject local) : vm_(vm), ref_(local ? env->NewGlobalRef(local) : nullptr) {}

GlobalRef::~GlobalRef() { reset(); }

GlobalRef::GlobalRef(GlobalRef&& other) noexcept
    : vm_(std::exchange(other.vm_, nullptr)), ref_(std::exchange(other.ref_, nullptr)) {}

GlobalRef& GlobalRef::operator=(GlobalRef&& other) noexcept {
    if (this != &other) {
        reset();
        vm_ = std::exchange(other.vm_, nullptr);
        ref_ = std::exchange(other.ref_, nullptr);
    }
    return *this;
}

void GlobalRef::reset() {
    if (!ref_) return;
    // If the VM refuses the thread, the reference is not deleted, but this object forgets it all
    // the same.
    if (JNIEnv* env = envFor(vm_)) env->DeleteGlobalRef(ref_);
    ref_ = nullptr;
}

} // namespace platform::jni
