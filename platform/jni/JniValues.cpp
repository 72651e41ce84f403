/*
 * Translates between Java objects and the game's values. boxes looks up the Java classes and
 * methods once and shares them across threads, and unbox uses them to pick a C++ type for each
 * answer. What unbox does not convert is wrapped in a JniObject, from which refOf later recovers
 * the reference.
 */
#include "platform/jni/JniValues.h"

#include "platform/jni/JniText.h"

namespace platform::jni {

// The reference still belongs to the handle, so it is usable only while the handle lives. A null
// handle fails both casts and gives null.
jobject refOf(const JavaObject* object) {
    if (auto* o = dynamic_cast<const JniObject*>(object)) return o->ref.get();
    if (auto* c = dynamic_cast<const JniClass*>(object)) return c->ref.get();
    return nullptr;
}

namespace {

const Boxes* makeBoxes(JNIEnv* env) {
    auto global = [env](const char* name) {
        jclass local = env->FindClass(name);
        if (!local) return jclass{};
        // The global reference also keeps the class loaded, which the method IDs looked up below
        // depend on.
        auto kept = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
        return kept;
    };
    Boxes b{global("java/lang/Object"), global("java/lang/String"), global("java/lang/Integer"),
            global("java/lang/Boolean"), nullptr, nullptr, nullptr, nullptr};
    if (env->ExceptionCheck() || !b.object || !b.string || !b.integer || !b.boolean) {
        env->ExceptionClear();
        return nullptr;
    }
    b.integerOf = env->GetStaticMethodID(b.integer, "valueOf", "(I)Ljava/lang/Integer;");
    b.booleanOf = env->GetStaticMethodID(b.boolean, "valueOf", "(Z)Ljava/lang/Boolean;");
    b.intValue = env->GetMethodID(b.integer, "intValue", "()I");
    b.booleanValue = env->GetMethodID(b.boolean, "booleanValue", "()Z");
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return new Boxes(b);
}

} // namespace

const Boxes* boxes(JNIEnv* env) {
    // The first call decides for the whole process: a null result is kept too, and the lookup is
    // not repeated.
    static const Boxes* found = makeBoxes(env);
    return found;
}

JavaValue unbox(JNIEnv* env, JavaVM* vm, jobject value) {
    const Boxes* b = boxes(env);
    if (!value || !b) return {};
    if (env->IsInstanceOf(value, b->string)) return readString(env, static_cast<jstring>(value));
    JavaValue out;
    if (env->IsInstanceOf(value, b->boolean)) {
        out = env->CallBooleanMethod(value, b->booleanValue) == JNI_TRUE;
    } else if (env->IsInstanceOf(value, b->integer)) {
        out = static_cast<std::int32_t>(env->CallIntMethod(value, b->intValue));
    } else {
        // Other boxed numbers, such as a Long or a Double, also end up here as held objects.
        out = JavaRef(std::make_shared<JniObject>(GlobalRef(vm, env, value)));
    }
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return {};
    }
    return out;
}

} // namespace platform::jni
