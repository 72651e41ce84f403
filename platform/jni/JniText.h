#pragma once

#include <string>
#include <string_view>

#include <jni.h>

namespace platform::jni {

// Java's texts are UTF-16; the game's are UTF-8. JNI's own "UTF" functions speak a modified
// UTF-8 that garbles characters outside the first plane (an emoji in an app's name), so texts
// cross as UTF-16.

/// UTF-8 as UTF-16; a byte that does not begin a well-formed character becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);
/// UTF-16 as UTF-8; a surrogate without its partner becomes U+FFFD.
std::string utf8FromUtf16(std::u16string_view text);

/// A new local Java string; null (with an exception pending) when Java is out of memory.
jstring newString(JNIEnv* env, std::string_view text);
/// The text of a Java string; empty for null.
std::string readString(JNIEnv* env, jstring text);

} // namespace platform::jni
