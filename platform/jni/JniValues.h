#pragma once

#include <jni.h>

#include "platform/JavaBridge.h"
#include "platform/jni/JniEnv.h"

namespace platform::jni {

// How Java objects and values look to the game under JNI.

/// A Java object the game holds: a global reference.
class JniObject final : public JavaObject {
public:
    explicit JniObject(GlobalRef r) : ref(std::move(r)) {}
    GlobalRef ref;
};

class JniClass final : public JavaClass {
public:
    JniClass(std::string name, GlobalRef r) : JavaClass(std::move(name)), ref(std::move(r)) {}
    GlobalRef ref;
};

/// The Java object behind a handle made under JNI (by any bridge over the same VM); null for
/// anything else.
jobject refOf(const JavaObject* object);

/// The system's classes that arguments and answers are boxed in. Found once per process and
/// kept, as every class loader shares them; null when the VM lacks them.
struct Boxes {
    jclass object, string, integer, boolean;
    jmethodID integerOf, booleanOf, intValue, booleanValue;
};
const Boxes* boxes(JNIEnv* env);

/// A Java answer as the game takes it: texts, booleans and ints unboxed, other objects held.
/// Leaves no exception pending.
JavaValue unbox(JNIEnv* env, JavaVM* vm, jobject value);

} // namespace platform::jni
