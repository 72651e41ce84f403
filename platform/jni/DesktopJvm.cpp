#include "platform/jni/DesktopJvm.h"

#include <dlfcn.h>

#include <mutex>

namespace platform::jni {

namespace {

using CreateJavaVM = jint (*)(JavaVM**, void**, void*);

struct Started {
    JavaVM* vm = nullptr;
    std::string problem;
};

Started start(const DesktopJvmOptions& options) {
    const std::filesystem::path library = options.javaHome / "lib" / "server" / "libjvm.so";
    // Never closed: the VM lives as long as the process.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle) return {nullptr, "cannot load " + library.string() + " (" + dlerror() + ")"};
    auto create = reinterpret_cast<CreateJavaVM>(dlsym(handle, "JNI_CreateJavaVM"));
    if (!create) return {nullptr, library.string() + " has no JNI_CreateJavaVM"};

    std::string classPath = "-Djava.class.path=";
    for (std::size_t i = 0; i < options.classPath.size(); ++i) {
        classPath += (i ? ":" : "") + options.classPath[i].string();
    }
    std::vector<std::string> texts = {
        classPath,
        "-Xrs",                     // the game, not the VM, answers Ctrl-C and the window's close
        "-XX:+UseSerialGC",         // a small heap and no collector threads to speak of
        "-XX:TieredStopAtLevel=1",  // quick to start; nothing here runs long enough for more
        "-XX:-UsePerfData",         // no statistics file in the temporary folder
        "-Xmx64m",
    };
    for (const std::string& p : options.properties) texts.push_back("-D" + p);
    std::vector<JavaVMOption> vmOptions;
    for (std::string& t : texts) vmOptions.push_back(JavaVMOption{t.data(), nullptr});
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint result = create(&vm, reinterpret_cast<void**>(&env), &args);
    if (result != JNI_OK) return {nullptr, "the Java VM did not start (JNI error " + std::to_string(result) + ")"};
    return {vm, ""};
}

} // namespace

JavaVM* desktopJvm(const DesktopJvmOptions& options, std::string& problem) {
    static std::once_flag once;
    static Started started;
    std::call_once(once, [&] { started = start(options); });
    problem = started.problem;
    return started.vm;
}

} // namespace platform::jni
