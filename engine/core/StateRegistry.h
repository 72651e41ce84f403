#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

/// Class-wide game state exposed by name ("Class.field") to the headless state dump, and the
/// named conditions ("win", "lose") that a scripted run may stop on.
class StateRegistry {
public:
    using Reader = std::function<nlohmann::json()>;
    using Condition = std::function<bool()>;

    void expose(std::string name, Reader reader) { readers_[std::move(name)] = std::move(reader); }
    void defineCondition(std::string name, Condition condition) { conditions_[std::move(name)] = std::move(condition); }
    bool hasCondition(const std::string& name) const { return conditions_.contains(name); }
    /// Empty when no such condition is defined.
    std::optional<bool> condition(const std::string& name) const {
        auto it = conditions_.find(name);
        if (it == conditions_.end()) return std::nullopt;
        return it->second();
    }
    nlohmann::json snapshot() const {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [name, read] : readers_) out[name] = read();
        return out;
    }

private:
    std::map<std::string, Reader> readers_;
    std::map<std::string, Condition> conditions_;
};

} // namespace engine
