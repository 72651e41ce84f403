#pragma once

#include <optional>
#include <string>

/// The C++ side of the game's page (web/page/): what the program tells the page and reads from it.
namespace web {

/// Writes the data folder back to the browser's persistent storage. Syncs never overlap: one
/// asked for while another runs starts when that one ends.
void syncStorage();

/// The first frame is on screen: the page takes its loading screen away.
void firstFrameShown();

/// A parameter of the page's address (`?script=...&speed=4`), decoded, or nothing.
std::optional<std::string> addressParameter(const std::string& name);

/// Puts `summary` in the page's title and both lines in its console (a test driving the browser
/// reads them there); an empty `detail` is left out.
void report(const std::string& summary, const std::string& detail);

} // namespace web
