#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// Where the lines ('\n'-separated) of a text sit when each is laid out on its own.
struct TextLayout {
    struct Line {
        std::size_t start = 0;  ///< byte offset of the line in the text
        float top = 0.0f;       ///< y of its top, from the text's top
        float height = 0.0f;    ///< more than one line height when it wraps
        float widestSoFar = 0.0f; ///< the widest of the lines up to and including this one
    };
    std::vector<Line> lines; ///< at least one
    float maxWidth = 0.0f;
    /// Sum of the line heights; a last empty line (the text ends in a line feed) does not count.
    float height = 0.0f;
};

/// Lays texts out with a line-measuring function and keeps the last few layouts. A text that only
/// grew at its end since it was last laid out (a log) is laid out again from its last line only,
/// so that re-measuring a long log each frame costs a comparison, not a layout.
class TextLayoutCache {
public:
    /// Width and height of one line (no line feed in it).
    using MeasureLine = std::function<glm::vec2(std::string_view line)>;

    /// `key` names how `measure` measures (font size, wrap width); layouts of different keys
    /// never mix. The result stays valid until the next call.
    const TextLayout& layout(std::string_view text, std::uint64_t key, const MeasureLine& measure);

private:
    struct Entry {
        std::uint64_t key = 0;
        std::string text;
        TextLayout layout;
        std::uint64_t lastUse = 0;
    };
    static constexpr std::size_t kEntries = 8;

    std::vector<Entry> entries_;
    std::uint64_t clock_ = 0;
};

} // namespace engine
