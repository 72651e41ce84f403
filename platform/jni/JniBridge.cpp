/*
 * Lets C++ look up Java classes, read static fields and call methods by name, without JNI
 * signatures at the place of the call. create() binds the helper methods of the Java class
 * JavaCalls, and each later operation goes through one of them. callStatic() and call() meet in
 * through(), which boxes the arguments into an Object array, calls the helper and unboxes the
 * result. After such a call a Java exception is cleared and logged, and the caller gets an empty
 * value. References kept beyond one operation are held as GlobalRefs.
 */
#include "platform/jni/JniBridge.h"

#include "platform/jni/JniCallbacks.h"
#include "platform/jni/JniText.h"
#include "platform/jni/JniValues.h"
#include "platform/jni/ProxyRegistry.h"

namespace platform::jni {

namespace {

// Takes the problems met in create(), where there may be no bridge yet to hold them. The object is
// never deleted, so it can be used until the process ends.
JavaProblems& startProblems() {
    static auto* problems = new JavaProblems();
    return *problems;
}

} // namespace

std::shared_ptr<JniBridge> JniBridge::create(JavaVM* vm, jobject loader) {
    JNIEnv* env = envFor(vm);
    if (!env) {
        startProblems().report("Java bridge: the Java VM refuses this thread; no Java calls");
        return nullptr;
    }
    LocalFrame frame(env, 16);
    if (!frame.ok() || !boxes(env)) {
        startProblems().report("Java bridge: the Java VM lacks its own basic classes; no Java calls");
        return nullptr;
    }
    auto bridge = std::shared_ptr<JniBridge>(new JniBridge(vm));
    if (!loader) {
        jclass loaders = env->FindClass("java/lang/ClassLoader");
        jmethodID system =
            loaders ? env->GetStaticMethodID(loaders, "getSystemClassLoader", "()Ljava/lang/ClassLoader;") : nullptr;
        loader = system ? env->CallStaticObjectMethod(loaders, system) : nullptr;
        // takeException() comes first in these conditions so that it runs in either case: a
        // pending exception must be cleared before most other JNI calls are allowed.
        if (takeException(env) || !loader) {
            startProblems().report("Java bridge: no system class loader; no Java calls");
            return nullptr;
        }
    }
    bridge->loader_ = GlobalRef(vm, env, loader);

    jclass classes = env->FindClass("java/lang/Class");
    jmethodID forName = classes ? env->GetStaticMethodID(classes, "forName",
                                                         "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;")
                                : nullptr;
    if (takeException(env) || !forName) {
        startProblems().report("Java bridge: Class.forName is not there; no Java calls");
        return nullptr;
    }
    // Goes through Class.forName with the chosen loader, because FindClass picks its loader from
    // the calling context and may not see these classes. Names are therefore written with dots,
    // not slashes. Each lookup clears its own exception, so the next one starts without any
    // pending.
    auto own = [&](const char* name) -> jclass {
        jstring text = newString(env, name);
        jobject found = text ? env->CallStaticObjectMethod(classes, forName, text, JNI_TRUE, loader) : nullptr;
        return takeException(env) ? nullptr : static_cast<jclass>(found);
    };
    jclass calls = own("org.emberfrost.bridge.JavaCalls");
    jclass missing = own("org.emberfrost.bridge.MissingMember");
    jclass handler = own("org.emberfrost.bridge.NativeHandler");
    if (!calls || !missing || !handler) {
        startProblems().report("Java bridge: its Java side (org.emberfrost.bridge) is not on the class path; "
                               "no Java calls");
        return nullptr;
    }
    // This reference also keeps the class from being unloaded, on which the method ids below
    // depend.
    bridge->calls_ = GlobalRef(vm, env, calls);
    bridge->missing_ = GlobalRef(vm, env, missing);
    bridge->find_ = env->GetStaticMethodID(calls, "find", "(Ljava/lang/String;Ljava/lang/ClassLoader;)Ljava/lang/Class;");
    bridge->callStatic_ = env->GetStaticMethodID(calls, "callStatic",
                                                 "(Ljava/lang/Class;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;");
    bridge->call_ = env->GetStaticMethodID(calls, "call",
                                           "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;");
    bridge->staticField_ =
        env->GetStaticMethodID(calls, "staticField", "(Ljava/lang/Class;Ljava/lang/String;)Ljava/lang/Object;");
    bridge->proxy_ = env->GetStaticMethodID(calls, "proxy", "(Ljava/lang/Class;J)Ljava/lang/Object;");
    if (auto thrown = takeException(env)) {
        startProblems().report("Java bridge: its Java side does not fit this game (" + *thrown + "); no Java calls");
        return nullptr;
    }
    // The last step: a bridge is returned only when its classes, its helpers and its callbacks are
    // all in place.
    if (!registerCallbacks(env, handler)) {
        startProblems().report("Java bridge: its callbacks cannot be registered; no Java calls");
        return nullptr;
    }
    return bridge;
}

// Returns a local reference, so the caller needs a frame around it and must make a GlobalRef of
// what it keeps. A missing class is logged once per message, however often it is asked for.
jclass JniBridge::load(JNIEnv* env, const std::string& name) {
    jstring text = newString(env, name);
    jobject found = text ? env->CallStaticObjectMethod(calls_.asClass(), find_, text, loader_.get()) : nullptr;
    if (auto thrown = takeException(env)) {
        problems_.reportOnce("Java class " + name + " is not there (" + *thrown + "); what calls it does nothing");
        return nullptr;
    }
    return static_cast<jclass>(found);
}

// Each call looks the class up anew and makes a new JniClass; only the proxies' interfaces are
// cached, in interfaceClass().
std::shared_ptr<const JavaClass> JniBridge::findClass(const std::string& name) {
    JNIEnv* env = envFor(vm_);
    if (!env) {
        problems_.reportOnce("Java bridge: this thread cannot be attached; class " + name + " is not looked for");
        return nullptr;
    }
    LocalFrame frame(env, 4);
    if (!frame.ok()) return nullptr;
    jclass found = load(env, name);
    if (!found) return nullptr;
    return std::make_shared<JniClass>(name, GlobalRef(vm_, env, found));
}

JavaRef JniBridge::staticField(const JavaClass& type, const std::string& field) {
    jobject owner = refOf(&type);
    JNIEnv* env = envFor(vm_);
    if (!owner || !env) return nullptr;
    LocalFrame frame(env, 4);
    if (!frame.ok()) return nullptr;
    const std::string what = type.name() + "." + field;
    jstring text = newString(env, field);
    jobject value = text ? env->CallStaticObjectMethod(calls_.asClass(), staticField_, owner, text) : nullptr;
    // Only checked here, not taken: reportException() needs the exception still pending to tell a
    // missing field from another failure.
    if (env->ExceptionCheck()) {
        reportException(env, "reading " + what, "Java field " + what + " is not there; what reads it gets nothing");
        return nullptr;
    }
    // A field that holds Java null gives the same empty result as a missing one, but without a log
    // line.
    if (!value) return nullptr;
    return std::make_shared<JniObject>(GlobalRef(vm_, env, value));
}

JavaValue JniBridge::callStatic(const JavaClass& type, const std::string& method, const std::vector<JavaArg>& args) {
    return through(callStatic_, refOf(&type), type.name() + "." + method, method, args);
}

JavaValue JniBridge::call(const JavaRef& target, const std::string& method, const std::vector<JavaArg>& args) {
    jobject object = refOf(target.get());
    if (!object) {
        problems_.reportOnce("Java: " + method + " was asked of no object; it is not called");
        return {};
    }
    return through(call_, object, "the object's " + method, method, args);
}

JavaValue JniBridge::through(jmethodID helper, jobject target, const std::string& what, const std::string& method,
                             const std::vector<JavaArg>& args) {
    JNIEnv* env = envFor(vm_);
    if (!env) {
        problems_.reportOnce("Java bridge: this thread cannot be attached; " + what + " is not called");
        return {};
    }
    // call() has already reported a missing object, so nothing is logged here.
    if (!target) return {};
    // Makes room for the name, the array, the result and the references made while boxing: three
    // arguments ask for 14.
    LocalFrame frame(env, static_cast<jint>(8 + 2 * args.size()));
    if (!frame.ok()) {
        problems_.report("Java is out of memory: " + what + " is not called");
        return {};
    }
    jstring name = newString(env, method);
    // boxes() can be used without a check because create() gives no bridge when it returns null.
    jobjectArray boxed = name ? env->NewObjectArray(static_cast<jsize>(args.size()), boxes(env)->object, nullptr) : nullptr;
    if (!boxed) {
        takeException(env);
        problems_.report("Java is out of memory: " + what + " is not called");
        return {};
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        jobject value = nullptr;
        // On false the reason has already been logged and the whole call is dropped, so Java never
        // sees a partly filled argument list.
        if (!box(env, args[i], value)) return {};
        env->SetObjectArrayElement(boxed, static_cast<jsize>(i), value);
        if (takeException(env)) {
            problems_.report("Java: an argument of " + what + " cannot be passed; it is not called");
            return {};
        }
    }
    // The helper is a static Java method that receives the target, the name and the array, and
    // finds the member itself. That is why one path serves classes and objects alike.
    jobject result = env->CallStaticObjectMethod(calls_.asClass(), helper, target, name, boxed);
    if (env->ExceptionCheck()) {
        reportException(env, what,
                        "Java: " + what + " taking " + std::to_string(args.size()) +
                            " arguments is not there; calls of it do nothing");
        return {};
    }
    return unbox(env, vm_, result);
}

// Returns true with `out` null when the argument is meant to be Java null; false means that it
// could not be made and the call must not happen.
bool JniBridge::box(JNIEnv* env, const JavaArg& arg, jobject& out) {
    const Boxes& b = *boxes(env);
    if (std::holds_alternative<std::monostate>(arg)) {
        out = nullptr;
        return true;
    }
    if (const auto* z = std::get_if<bool>(&arg)) {
        out = env->CallStaticObjectMethod(b.boolean, b.booleanOf, *z ? JNI_TRUE : JNI_FALSE);
    } else if (const auto* i = std::get_if<std::int32_t>(&arg)) {
        out = env->CallStaticObjectMethod(b.integer, b.integerOf, static_cast<jint>(*i));
    } else if (const auto* s = std::get_if<std::string>(&arg)) {
        out = newString(env, *s);
    } else if (const auto* held = std::get_if<JavaRef>(&arg)) {
        out = refOf(held->get()); // a global reference may go into an array as it is
        return true;
    } else {
        const auto& proxy = std::get<JavaProxy>(arg);
        // The interface is looked up even when there is no target, so a missing interface stops
        // the call where a missing target only passes null.
        jclass type = interfaceClass(env, proxy.interfaceName);
        if (!type) return false; // logged once by load
        if (!proxy.target) {
            out = nullptr;
            return true;
        }
        // Java is given a number from the registry to stand for the target, not a C++ address.
        const jlong number = ProxyRegistry::shared().numberOf(proxy.target);
        out = env->CallStaticObjectMethod(calls_.asClass(), proxy_, type, number);
        if (env->ExceptionCheck()) {
            // The empty last argument means that no exception is treated as a missing member here,
            // so each one is logged in full.
            reportException(env, "making a " + proxy.interfaceName + " proxy", "");
            return false;
        }
        return true;
    }
    // Shared by the Boolean, Integer and String branches above; the others have already returned.
    if (auto thrown = takeException(env)) {
        problems_.report("Java: an argument cannot be made (" + *thrown + "); the call is not made");
        return false;
    }
    return true;
}

// The lock is held through the lookup, so two threads cannot both load the same interface. The
// returned reference belongs to the map's GlobalRef and needs no release by the caller. A failed
// lookup is not stored and is tried again next time.
jclass JniBridge::interfaceClass(JNIEnv* env, const std::string& name) {
    std::lock_guard lock(interfacesMutex_);
    if (auto known = interfaces_.find(name); known != interfaces_.end()) return known->second.asClass();
    jclass found = load(env, name);
    if (!found) return nullptr;
    return interfaces_.emplace(name, GlobalRef(vm_, env, found)).first->second.asClass();
}

void JniBridge::reportException(JNIEnv* env, const std::string& what, const std::string& missingLine) {
    bool missing = false;
    // Clears the pending exception and sets `missing` when it is the bridge's own MissingMember.
    const auto thrown = takeException(env, missing_.asClass(), &missing);
    if (!thrown) return;
    // A missing member would fail the same way at each call, so its line is logged once; other
    // exceptions are logged each time, since their text can differ.
    if (missing && !missingLine.empty()) {
        problems_.reportOnce(missingLine);
    } else {
        problems_.report("Java exception in " + what + ": " + *thrown);
    }
}

} // namespace platform::jni
