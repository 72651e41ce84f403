#pragma once

#include <jni.h>

namespace platform::jni {

/// Registers the native side of org.emberfrost.bridge.NativeHandler on `handler`: each call of
/// a proxy's method goes to its target in ProxyRegistry, unboxed, on the Java thread that made
/// it; calls for a target that has gone are dropped. False (with the exception cleared) when the
/// VM refuses.
bool registerCallbacks(JNIEnv* env, jclass handler);

} // namespace platform::jni
