#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// Class-wide game state exposed by name ("Class.field") to the headless state dump, the named
/// conditions ("win", "lose") that a scripted run may stop on, and the parts of the game a run
/// that misses its stop condition describes, each by name, in the order they were given.
class StateRegistry {
public:
    using Reader = std::function<nlohmann::json()>;
    using Condition = std::function<bool()>;
    using Description = std::function<std::string()>;

    void expose(std::string name, Reader reader) { readers_[std::move(name)] = std::move(reader); }
    void defineCondition(std::string name, Condition condition) { conditions_[std::move(name)] = std::move(condition); }
    bool hasCondition(const std::string& name) const { return conditions_.contains(name); }
    /// Empty when no such condition is defined.
    std::optional<bool> condition(const std::string& name) const {
        auto it = conditions_.find(name);
        if (it == conditions_.end()) return std::nullopt;
        return it->second();
    }
    void describe(std::string name, Description description) {
        std::erase_if(descriptions_, [&](const auto& d) { return d.first == name; });
        descriptions_.emplace_back(std::move(name), std::move(description));
    }
    /// "name: text; name: text" over every described part; empty when none is.
    std::string description() const {
        std::string out;
        for (const auto& [name, describe] : descriptions_) {
            out += (out.empty() ? "" : "; ") + name + ": " + describe();
        }
        return out;
    }
    nlohmann::json snapshot() const {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [name, read] : readers_) out[name] = read();
        return out;
    }

private:
    std::map<std::string, Reader> readers_;
    std::map<std::string, Condition> conditions_;
    std::vector<std::pair<std::string, Description>> descriptions_;
};

} // namespace engine
