#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// Standard base64 (padding optional, whitespace ignored); nothing for any other character.
std::optional<std::string> decodeBase64(std::string_view text);

/// Inflates zlib or gzip data (detected from the header) that must come to exactly `expected`
/// bytes; nothing (with a reason) for corrupt data or a different size.
std::optional<std::string> inflateExactly(std::string_view compressed, std::size_t expected, std::string& error);

/// The raw 32-bit tile entries (flip bits included) of a tile layer's "data": a JSON array, or a
/// base64 string, uncompressed or with "zlib" / "gzip" compression. `cells` is width × height.
std::optional<std::vector<std::uint32_t>> decodeLayerData(const nlohmann::json& data, const std::string& encoding,
                                                          const std::string& compression, std::size_t cells,
                                                          std::string& error);

} // namespace engine
