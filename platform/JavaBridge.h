#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/JavaProblems.h"

namespace platform {

// The game's way into Java classes: the phone's own (the service plugin, the activity) on
// Android, and on the desktop a Java VM with a stand-in for the plugin (docs/java-bridge.md).
// Classes are named as Java names them ("a.a.AdConfig"); methods are picked by name, number of
// arguments and what each argument is, so the game never spells a Java type signature.
//
// Contract of every implementation:
//  - no call reports failure to its caller or throws: a Java exception is logged with the method's
//    name and the call answers nothing; a class, method or field that is not there is logged
//    once (per name) and every later use of it does nothing, silently;
//  - any thread may call; a thread that is not known to Java is attached for the call's sake and
//    let go when it ends;
//  - nothing is held in Java for a call after it returns, except what the callee keeps.

/// A Java object the game holds on to (the current activity). Java keeps it while a handle lives.
class JavaObject {
public:
    virtual ~JavaObject() = default;
};
using JavaRef = std::shared_ptr<const JavaObject>;

/// A Java class found by name.
class JavaClass : public JavaObject {
public:
    explicit JavaClass(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

/// What a Java call answers: nothing (void, null, or a failed call), a boolean, an int, a text,
/// or any other object.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::string, JavaRef>;

/// The game's side of a Java interface. The bridge presents it to Java as an object that
/// implements the interface, and calls invoke for every call of one of the interface's methods,
/// with the method's name and its arguments, at once, on the Java thread that made it: keep it
/// short and thread-safe. Calls that come after the target has gone are dropped.
class JavaProxyTarget {
public:
    virtual ~JavaProxyTarget() = default;
    virtual void invoke(const std::string& method, const std::vector<JavaValue>& args) = 0;
};

/// An argument that becomes a new Java object implementing the interface `interfaceName`, made
/// for this one call, that forwards to `target`.
struct JavaProxy {
    std::string interfaceName;
    std::shared_ptr<JavaProxyTarget> target;
};

/// One argument of a call, boxed as Java's reflection takes it: null, Boolean, Integer, String,
/// an object the game holds, or a proxy.
using JavaArg = std::variant<std::monostate, bool, std::int32_t, std::string, JavaRef, JavaProxy>;

/// A text that may be absent: null in Java when it is.
inline JavaArg javaText(const std::optional<std::string>& text) {
    if (!text) return std::monostate{};
    return *text;
}

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// The class of this name; null when there is none.
    virtual std::shared_ptr<const JavaClass> findClass(const std::string& name) = 0;
    /// The object in the public static field `field` of `type`; null when the field holds null,
    /// holds something that is not an object or is not there.
    virtual JavaRef staticField(const JavaClass& type, const std::string& field) = 0;
    /// Calls the public static method `method` of `type` that takes `args`.
    virtual JavaValue callStatic(const JavaClass& type, const std::string& method, const std::vector<JavaArg>& args) = 0;
    /// Calls the public method `method` of `target` that takes `args`.
    virtual JavaValue call(const JavaRef& target, const std::string& method, const std::vector<JavaArg>& args) = 0;
};

/// Where there is no Java (the browser, a build without a JDK, before a Java VM is started): no
/// class is ever found; each name asked for is logged once.
class NoJavaBridge final : public JavaBridge {
public:
    std::shared_ptr<const JavaClass> findClass(const std::string& name) override;
    JavaRef staticField(const JavaClass&, const std::string&) override { return nullptr; }
    JavaValue callStatic(const JavaClass&, const std::string&, const std::vector<JavaArg>&) override { return {}; }
    JavaValue call(const JavaRef&, const std::string&, const std::vector<JavaArg>&) override { return {}; }

private:
    JavaProblems problems_;
};

} // namespace platform
