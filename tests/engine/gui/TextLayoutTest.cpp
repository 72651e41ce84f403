#include "engine/gui/TextLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// A monospaced measure: 10 units per character, rows of 20 units, wrapping at 100 (10 characters).
struct FakeMeasure {
    int calls = 0;
    glm::vec2 operator()(std::string_view line) {
        ++calls;
        const float width = 10.0f * static_cast<float>(line.size());
        const int rows = std::max(1, static_cast<int>((line.size() + 9) / 10));
        return {std::min(width, 100.0f), 20.0f * static_cast<float>(rows)};
    }
};

void expectSame(const TextLayout& a, const TextLayout& b, const std::string& context) {
    ASSERT_EQ(a.lines.size(), b.lines.size()) << context;
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        EXPECT_EQ(a.lines[i].start, b.lines[i].start) << context << " line " << i;
        EXPECT_FLOAT_EQ(a.lines[i].top, b.lines[i].top) << context << " line " << i;
        EXPECT_FLOAT_EQ(a.lines[i].height, b.lines[i].height) << context << " line " << i;
    }
    EXPECT_FLOAT_EQ(a.maxWidth, b.maxWidth) << context;
    EXPECT_FLOAT_EQ(a.height, b.height) << context;
}

TEST(TextLayoutTest, LinesStackAndTheWidestCounts) {
    TextLayoutCache cache;
    FakeMeasure m;
    struct Case {
        const char* text;
        std::size_t lines;
        float maxWidth;
        float height;
    };
    const Case cases[] = {
        {"", 1, 0, 20},
        {"abc", 1, 30, 20},
        {"ab\nabcdef\nabc", 3, 60, 60},
        {"ab\n\nabc", 3, 30, 60},          // an empty line in the middle counts
        {"ab\nabc\n", 3, 30, 40},          // a last empty line does not
        {"abcdefghijklmnopqrstuvwxy", 1, 100, 60}, // wraps into three rows
        {"abcdefghijklmnopqrstuvwxy\nz", 2, 100, 80},
    };
    for (const Case& c : cases) {
        const TextLayout& layout = cache.layout(c.text, 1, std::ref(m));
        EXPECT_EQ(layout.lines.size(), c.lines) << c.text;
        EXPECT_FLOAT_EQ(layout.maxWidth, c.maxWidth) << c.text;
        EXPECT_FLOAT_EQ(layout.height, c.height) << c.text;
    }
    const TextLayout& layout = cache.layout("abcdefghijklmnopqrstuvwxy\nz\nq", 1, std::ref(m));
    EXPECT_EQ(layout.lines[1].start, 26u);
    EXPECT_FLOAT_EQ(layout.lines[1].top, 60.0f);
    EXPECT_FLOAT_EQ(layout.lines[2].top, 80.0f);
}

TEST(TextLayoutTest, AGrowingLogIsLaidOutFromItsLastLineOnly) {
    TextLayoutCache cache;
    FakeMeasure m;
    std::string log;
    const char* pieces[] = {"first message\n", "second", " message, longer than a row\n", "x\n", "", "tail"};
    for (const char* piece : pieces) {
        log += piece;
        FakeMeasure fresh;
        TextLayoutCache reference;
        expectSame(cache.layout(log, 7, std::ref(m)), reference.layout(log, 7, std::ref(fresh)), "after '" + std::string(piece) + "'");
    }
    // Growth re-measured the last line and the new ones, not the whole log each time.
    EXPECT_LE(m.calls, 12);

    const int before = m.calls;
    cache.layout(log, 7, std::ref(m));
    EXPECT_EQ(m.calls, before); // unchanged text: nothing measured
}

TEST(TextLayoutTest, EditedShrunkAndDifferentlyMeasuredTextsAreLaidOutAfresh) {
    TextLayoutCache cache;
    FakeMeasure m;
    cache.layout("aaaa\nbbbb\ncccc", 1, std::ref(m));
    struct Case {
        const char* text;
        std::uint64_t key;
    };
    // An edit before the last line, a shorter text, a cleared text, then the same text under another key.
    for (const Case& c : {Case{"aaXa\nbbbb\ncccc", 1}, Case{"aaXa\nbb", 1}, Case{"", 1}, Case{"aaXa\nbb", 2}}) {
        FakeMeasure fresh;
        TextLayoutCache reference;
        expectSame(cache.layout(c.text, c.key, std::ref(m)), reference.layout(c.text, c.key, std::ref(fresh)), c.text);
    }
    // Layouts of another key are kept apart: key 2 measured with a different function.
    const TextLayout& other = cache.layout("aaaa", 3, [](std::string_view) { return glm::vec2(1.0f, 1.0f); });
    EXPECT_FLOAT_EQ(other.height, 1.0f);
    EXPECT_FLOAT_EQ(cache.layout("aaaa", 1, std::ref(m)).height, 20.0f);
}

} // namespace
} // namespace engine
