#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The replacement character that stands in for bytes that are not well-formed UTF-8.
constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Length of the well-formed UTF-8 sequence at the start of `s` (no overlong forms, no
/// surrogates, nothing past U+10FFFF), or 0 when it is not one or `s` is empty.
std::size_t utf8SequenceLength(std::string_view s);

/// The code points of `text`; every byte that does not start a well-formed sequence becomes one
/// U+FFFD, and decoding goes on with the next byte. Never reads past the end.
std::u32string decodeUtf8(std::string_view text);

} // namespace engine
