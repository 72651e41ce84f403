#pragma once

#include <string>

namespace game {

/// Lets scene files place a whole screen as one object: an object of class `className` becomes
/// the layout file `layout`, so the menu, the levels and the service demo open the panels without
/// knowing their parts.
void addScreenPrefab(const std::string& className, std::string layout);

} // namespace game
