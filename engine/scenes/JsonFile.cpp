/*
 * Turns JSON text into a document, with limits on nesting and repeated keys, and offers checked
 * reads of single values. nlohmann's SAX parser calls GuardedBuilder for each token; a handler
 * that returns false stops the parse, and the builder keeps the reason for parseJsonLimited to
 * report. readJsonFile puts the file's path in front of that reason. The member reads share one
 * lookup and write `out` only after the value has passed its checks.
 */
#include "engine/scenes/JsonFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/scenes/FileProvider.h"

namespace engine {

namespace {

using nlohmann::json;

/// Builds the document from the parser's events, refusing what is nested too deep and a key
/// written twice in one object. Each value goes straight to its place, so the cost is linear.
class GuardedBuilder {
public:
    // Keeps a reference to `root`, which must outlive the builder and stay where it is during the
    // parse.
    GuardedBuilder(json& root, int maxDepth) : root_(root), maxDepth_(maxDepth) {}

    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(json::number_integer_t v) { return put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return put(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return put(v); }
    bool string(json::string_t& v) { return put(std::move(v)); }
    bool binary(json::binary_t&) { return false; } // JSON text has none
    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& k) {
        // Stores null as a placeholder, so a failed insertion means the key is already there. The
        // address taken below stays good while other keys are added, because the object is a
        // std::map.
        auto [it, inserted] = stack_.back()->get_ref<json::object_t&>().emplace(k, nullptr);
        if (!inserted) {
            problem_ = "the key \"" + k + "\" appears twice in " + where();
            return false;
        }
        slot_ = &it->second;
        keys_.back() = k;
        return true;
    }
    // Only syntax errors record a position; the builder's own refusals leave it empty, which is
    // how parseJsonLimited tells them apart.
    bool parse_error(std::size_t position, const std::string&, const json::exception& e) {
        failedAt_ = position;
        problem_ = e.what();
        return false;
    }

    const std::string& problem() const { return problem_; }
    std::optional<std::size_t> failedAt() const { return failedAt_; }

private:
    // Places a value at the root, at the end of the open array or in the slot of the last key. The
    // pointers in `stack_` survive array growth: an array only receives values while it is the
    // innermost open container, so any children that move are already closed.
    bool put(json value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            last_ = &root_;
        } else if (json& top = *stack_.back(); top.is_array()) {
            top.push_back(std::move(value));
            last_ = &top.back();
        } else {
            *slot_ = std::move(value);
            last_ = slot_;
        }
        return true;
    }
    bool open(json container) {
        // Counts the containers already open: a limit of 2 accepts [[1]] and refuses [[[1]]].
        if (static_cast<int>(stack_.size()) >= maxDepth_) {
            problem_ = "JSON nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        // The container must be put first, since `last_` then points at its final place in the
        // document, where its children will be added.
        put(std::move(container));
        stack_.push_back(last_);
        // Arrays get an unused entry too, so that `keys_` and `stack_` share their indices.
        keys_.emplace_back();
        return true;
    }
    bool close() {
        stack_.pop_back();
        keys_.pop_back();
        return true;
    }
    /// The object being read, as a path from the top ("the top-level object", "events[2]").
    std::string where() const {
        std::string path;
        // Stops before the innermost container, as each step names the child entered from that
        // level. An open child is its array's last element, hence size() - 1: in
        // {"a":[0,{"b":1,"b":2}]} the steps add "a" and "[1]", giving 'a[1]'.
        for (std::size_t i = 0; i + 1 < stack_.size(); ++i) {
            if (stack_[i]->is_array()) {
                path += "[" + std::to_string(stack_[i]->size() - 1) + "]";
            } else {
                path += (path.empty() ? "" : ".") + keys_[i];
            }
        }
        return path.empty() ? "the top-level object" : "'" + path + "'";
    }

    json& root_;
    int maxDepth_;
    std::vector<json*> stack_;       // the open containers, outermost first
    std::vector<std::string> keys_;  // per open object: the key being read
    json* slot_ = nullptr;           // where the value of the last key goes
    json* last_ = nullptr;           // the value put last
    std::string problem_;
    std::optional<std::size_t> failedAt_;
};

/// "line 3, column 7" of the byte at `offset`, counting from 1.
std::string lineAndColumn(std::string_view text, std::size_t offset) {
    // For "{\n  x" and offset 4, one newline comes before, so the line is 2; that line starts at
    // offset 2, so the column is 4 - 2 + 1 = 3. Columns count bytes, not characters.
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

/// The parser's own reason without its prefix ("[json.exception.parse_error.101] parse error at
/// line 1, column 2: ").
std::string reasonOf(const std::string& what) {
    // Searches for ": " only from "parse error" on; a text without either is returned whole.
    const std::size_t at = what.find("parse error");
    const std::size_t colon = at == std::string::npos ? std::string::npos : what.find(": ", at);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

} // namespace

std::optional<nlohmann::json> parseJsonLimited(std::string_view text, std::string& error, int maxDepth) {
    nlohmann::json parsed;
    GuardedBuilder builder(parsed, maxDepth);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& e) { // out-of-range sizes and the like
        error = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    }
    if (ok) return parsed;
    if (const auto at = builder.failedAt()) {
        // The parser counts the bytes it has read; the fault is in the last of them.
        error = "not valid JSON at " + lineAndColumn(text, *at > 0 ? *at - 1 : 0) + ": " + reasonOf(builder.problem());
    } else {
        error = builder.problem();
    }
    return std::nullopt;
}

std::optional<nlohmann::json> readJsonFile(const FileProvider& files, const std::string& path, std::string& error) {
    // The provider's error passes through unchanged as it already names the path; parse reasons do
    // not, so the path is added below.
    auto bytes = files.read(path, error);
    if (!bytes) return std::nullopt;
    std::string why;
    auto parsed = parseJsonLimited(*bytes, why);
    if (!parsed) {
        error = path + ": " + why;
        return std::nullopt;
    }
    return parsed;
}

std::optional<long long> wholeNumber(const nlohmann::json& value, long long min, long long max) {
    // Must come first: is_number_integer() is also true for unsigned values, and
    // 18446744073709551615 read as a signed number would become -1.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        // A negative `max` is tested separately because the cast would turn it into a huge bound
        // that lets everything through.
        if (max < 0 || u > static_cast<std::uint64_t>(max)) return std::nullopt;
        const auto v = static_cast<long long>(u);
        return v < min ? std::nullopt : std::optional<long long>(v);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto v = value.get<std::int64_t>();
    if (v < min || v > max) return std::nullopt;
    return static_cast<long long>(v);
}

namespace {
// A value that is not an object counts as lacking the key. The pointer leads into `object` and
// lasts only as long as that does.
const nlohmann::json* member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}
} // namespace

bool readInt(const nlohmann::json& object, const char* key, int& out, int min, int max, bool required,
             std::string& error) {
    const nlohmann::json* v = member(object, key);
    if (!v) {
        if (required) error = std::string("'") + key + "' is missing";
        return !required;
    }
    // Unlike wholeNumber, this accepts a float without a fraction: 3.0 reads as 3, 3.5 is refused.
    // The finite test is needed because infinity equals its own floor.
    const bool whole = v->is_number_integer() ||
                       (v->is_number_float() && std::isfinite(v->get<double>()) && v->get<double>() == std::floor(v->get<double>()));
    const double value = whole ? v->get<double>() : 0.0;
    // The range is compared as double before the cast, since converting a double that does not fit
    // an int is undefined. A double holds each 32-bit int exactly.
    if (!whole || value < min || value > max) {
        error = std::string("'") + key + "' must be a whole number from " + std::to_string(min) + " to " + std::to_string(max);
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool readNumber(const nlohmann::json& object, const char* key, double& out, bool required, std::string& error,
                double limit) {
    const nlohmann::json* v = member(object, key);
    if (!v) {
        if (required) error = std::string("'") + key + "' is missing";
        return !required;
    }
    // Integers pass as well as floats, and the limit itself is included: by default 1e9 and -1e9
    // are both accepted.
    if (!v->is_number() || !std::isfinite(v->get<double>()) || std::abs(v->get<double>()) > limit) {
        error = std::string("'") + key + "' must be a finite number";
        return false;
    }
    out = v->get<double>();
    return true;
}

bool readString(const nlohmann::json& object, const char* key, std::string& out, bool required, std::string& error) {
    const nlohmann::json* v = member(object, key);
    if (!v) {
        if (required) error = std::string("'") + key + "' is missing";
        return !required;
    }
    if (!v->is_string()) {
        error = std::string("'") + key + "' must be a string";
        return false;
    }
    out = v->get<std::string>();
    return true;
}

bool readBool(const nlohmann::json& object, const char* key, bool& out, std::string& error) {
    const nlohmann::json* v = member(object, key);
    // There is no `required` here: a missing member succeeds and the caller's default stays in
    // `out`.
    if (!v) return true;
    if (!v->is_boolean()) {
        error = std::string("'") + key + "' must be true or false";
        return false;
    }
    out = v->get<bool>();
    return true;
}

} // namespace engine
