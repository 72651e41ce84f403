#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace game {

/// One app of a more-games panel's editor list: its store package id and its icon. In a layout
/// file: {"_package": "com.example.app", "_sprite": "ui/promo/app.svg"}.
struct Obj {
    std::string _package;
    std::string _sprite; ///< an asset path or a downloaded image's key; empty: the tile's own picture
    bool operator==(const Obj&) const = default;
};

// The records of Type2Control's and Type3Control's lists: the same record under their own names.
using Obj1 = Obj;
using Obj2 = Obj;

inline void from_json(const nlohmann::json& j, Obj& o) {
    j.at("_package").get_to(o._package);
    o._sprite = j.value("_sprite", std::string());
}

inline void to_json(nlohmann::json& j, const Obj& o) { j = {{"_package", o._package}, {"_sprite", o._sprite}}; }

} // namespace game
