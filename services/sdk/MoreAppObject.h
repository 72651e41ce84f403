#pragma once

#include <optional>
#include <string>

namespace game {

/// One app of the more-apps catalogue.
struct MoreAppObject {
    std::string icon; ///< address of the app's icon image
    std::optional<std::string> info; ///< description; the catalogue reader leaves it absent
    std::string id;   ///< the catalogue's id of the app
    std::string name;
    std::string package_name; ///< the app's application id
    std::optional<std::string> status; ///< the catalogue reader leaves it absent
    std::string url;  ///< the address to open when the player picks the app
};

} // namespace game
