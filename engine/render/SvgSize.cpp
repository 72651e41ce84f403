/*
 * Works out an SVG's pixel size from its text alone, without rasterising it. The root start tag is
 * located first, then its width and height are read as pixel lengths, and the view box fills in a
 * side that gives no positive number. The helpers pass views into the caller's text and copy
 * nothing. Whatever they cannot settle becomes an empty result, which ends the whole reading
 * instead of producing a guess.
 */
#include "engine/render/SvgSize.h"

#include <cmath>
#include <string>

namespace engine {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// A number at the start of `s` (sign, digits, a fraction, an exponent), whatever the locale;
/// `s` is left at what follows it.
std::optional<double> number(std::string_view& s) {
    // Only this trim touches `s` when no number is found; the view moves past the number on
    // success alone.
    s = trim(s);
    std::size_t i = 0;
    double sign = 1.0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) sign = s[i++] == '-' ? -1.0 : 1.0;
    double value = 0.0;
    bool digits = false;
    for (; i < s.size() && isDigit(s[i]); ++i, digits = true) value = value * 10.0 + (s[i] - '0');
    if (i < s.size() && s[i] == '.') {
        double scale = 0.1;
        for (++i; i < s.size() && isDigit(s[i]); ++i, digits = true, scale *= 0.1) value += (s[i] - '0') * scale;
    }
    if (!digits) return std::nullopt;
    // An 'e' counts as an exponent only before a digit or a sign, so "2em" reads as 2 and leaves
    // "em" for pixels() to refuse.
    if (i + 1 < s.size() && (s[i] == 'e' || s[i] == 'E') && (isDigit(s[i + 1]) || s[i + 1] == '-' || s[i + 1] == '+')) {
        std::size_t j = i + 1;
        const bool negative = s[j] == '-';
        if (s[j] == '-' || s[j] == '+') ++j;
        int exponent = 0;
        bool any = false;
        // Stopping once the exponent reaches 400 keeps it from overflowing an int; a positive one
        // that large makes the value non-finite, which is refused below.
        for (; j < s.size() && isDigit(s[j]) && exponent < 400; ++j, any = true) exponent = exponent * 10 + (s[j] - '0');
        if (any) {
            value *= std::pow(10.0, negative ? -exponent : exponent);
            i = j;
        }
    }
    if (!std::isfinite(value)) return std::nullopt;
    s.remove_prefix(i);
    return sign * value;
}

/// A length in pixels: a plain number or one in px. Other units are left to the rasteriser.
std::optional<double> pixels(std::string_view s) {
    auto value = number(s);
    if (!value) return std::nullopt;
    // "24px" and "24 px" both give 24, while "50%" leaves "%" and is refused.
    s = trim(s);
    if (!s.empty() && s != "px") return std::nullopt;
    return value;
}

/// The attributes of the root <svg> start tag: the text between "<svg" and its ">".
std::optional<std::string_view> rootTag(std::string_view text) {
    // Steps over the XML declaration, comments and the doctype, each by its own terminator, until
    // the first real element, which has to be the svg one.
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = text.substr(at);
        std::size_t skipTo = std::string_view::npos;
        if (rest.starts_with("<!--")) {
            skipTo = text.find("-->", at + 4);
        } else if (rest.starts_with("<?")) {
            skipTo = text.find("?>", at + 2);
        } else if (rest.starts_with("<!")) {
            skipTo = text.find('>', at + 2);
        } else if (rest.starts_with("<svg") && rest.size() > 4 && (isSpace(rest[4]) || rest[4] == '>' || rest[4] == '/')) {
            const std::size_t end = rest.find('>');
            if (end == std::string_view::npos) return std::nullopt;
            // A self-closing tag keeps its '/' at the end of this text; attribute() stops there,
            // after the real attributes have been looked at.
            return rest.substr(4, end - 4);
        } else {
            return std::nullopt; // another element comes first
        }
        if (skipTo == std::string_view::npos) return std::nullopt;
        at = skipTo + 1;
    }
    return std::nullopt;
}

/// The value of attribute `name` in a start tag's attribute text.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    // Walks name="value" pairs in order, with either kind of quote. Comparing whole names keeps
    // "stroke-width" from matching "width". Malformed text before the wanted name gives the same
    // empty result as a missing attribute.
    std::size_t at = 0;
    while (at < tag.size()) {
        while (at < tag.size() && isSpace(tag[at])) ++at;
        const std::size_t nameStart = at;
        while (at < tag.size() && tag[at] != '=' && !isSpace(tag[at])) ++at;
        const std::string_view key = tag.substr(nameStart, at - nameStart);
        while (at < tag.size() && isSpace(tag[at])) ++at;
        if (at >= tag.size() || tag[at] != '=') return std::nullopt; // not an attribute list we know
        ++at;
        while (at < tag.size() && isSpace(tag[at])) ++at;
        if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return std::nullopt;
        const char quote = tag[at++];
        const std::size_t close = tag.find(quote, at);
        if (close == std::string_view::npos) return std::nullopt;
        if (key == name) return tag.substr(at, close - at);
        at = close + 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<glm::ivec2> svgDocumentSize(std::string_view text) {
    const auto tag = rootTag(text);
    if (!tag) return std::nullopt;
    std::optional<double> width;
    std::optional<double> height;
    if (auto w = attribute(*tag, "width")) {
        width = pixels(*w);
        // A width that is present but unreadable, such as "50%", ends here and does not fall back
        // to the view box.
        if (!width) return std::nullopt;
    }
    if (auto h = attribute(*tag, "height")) {
        height = pixels(*h);
        if (!height) return std::nullopt;
    }
    // A missing (or zero) width or height comes from the view box, as the rasteriser does it.
    if (!(width > 0.0) || !(height > 0.0)) {
        // An empty optional compares below any number, so a missing, zero or negative side all
        // lead here.
        auto box = attribute(*tag, "viewBox");
        if (!box) return std::nullopt;
        std::string_view rest = *box;
        double values[4];
        for (double& v : values) {
            while (!rest.empty() && (isSpace(rest.front()) || rest.front() == ',')) rest.remove_prefix(1);
            auto n = number(rest);
            if (!n) return std::nullopt;
            v = *n;
        }
        // Each side is replaced on its own, without keeping proportions: width 48 with no height
        // and a view box of "0 0 24 32" gives 48 x 32.
        if (!(width > 0.0)) width = values[2];
        if (!(height > 0.0)) height = values[3];
    }
    if (!(*width > 0.0) || !(*height > 0.0) || *width > 1e6 || *height > 1e6) return std::nullopt;
    // Narrowing to float before rounding up matters: 100.000001 becomes exactly 100 and stays 100,
    // where a double would round up to 101. The limit above keeps the conversion to int in range.
    return glm::ivec2(static_cast<int>(std::ceil(static_cast<float>(*width))),
                      static_cast<int>(std::ceil(static_cast<float>(*height))));
}

} // namespace engine
