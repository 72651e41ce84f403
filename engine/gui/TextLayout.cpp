#include "engine/gui/TextLayout.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

/// Lays out `text` from byte `from`, which starts a line; `layout` holds the lines before it.
void layOutFrom(std::string_view text, std::size_t from, TextLayout& layout,
                const TextLayoutCache::MeasureLine& measure) {
    float top = 0.0f;
    float widest = 0.0f;
    if (!layout.lines.empty()) {
        top = layout.lines.back().top + layout.lines.back().height;
        widest = layout.lines.back().widestSoFar;
    }
    std::size_t start = from;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const glm::vec2 size = measure(text.substr(start, end - start));
        widest = std::max(widest, size.x);
        layout.lines.push_back({start, top, size.y, widest});
        top += size.y;
        if (end == text.size()) break;
        start = end + 1;
    }
    const auto& lines = layout.lines;
    const bool trailingEmpty = lines.size() >= 2 && lines.back().start == text.size();
    const TextLayout::Line& last = trailingEmpty ? lines[lines.size() - 2] : lines.back();
    layout.height = last.top + last.height;
    layout.maxWidth = widest;
}

} // namespace

const TextLayout& TextLayoutCache::layout(std::string_view text, std::uint64_t key, const MeasureLine& measure) {
    ++clock_;
    // The same text again; else a text of the same key that this one only extends.
    Entry* grown = nullptr;
    std::size_t grownFrom = 0;
    for (Entry& e : entries_) {
        if (e.key != key) continue;
        if (e.text == text) {
            e.lastUse = clock_;
            return e.layout;
        }
        // Every complete line of the old text still leads the new one: only its last line
        // and what follows need laying out.
        const std::size_t lastStart = e.layout.lines.back().start;
        if (!grown && lastStart > 0 && text.size() >= e.text.size() && std::memcmp(text.data(), e.text.data(), lastStart) == 0) {
            grown = &e;
            grownFrom = lastStart;
        }
    }
    Entry* entry = grown;
    if (entry) {
        entry->layout.lines.pop_back();
    } else {
        if (entries_.size() < kEntries) {
            entry = &entries_.emplace_back();
        } else {
            entry = &*std::min_element(entries_.begin(), entries_.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        }
        entry->key = key;
        entry->layout = TextLayout{};
    }
    entry->lastUse = clock_;
    layOutFrom(text, grownFrom, entry->layout, measure);
    entry->text.assign(text);
    return entry->layout;
}

} // namespace engine
