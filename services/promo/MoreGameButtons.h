#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Component;
class Engine;
class Image;
} // namespace engine

namespace game {

/// The three-button more-games panel of moreGame and DemoScript, when the panel starts: with a
/// catalogue of at least one app, each button shows the icon of the app of its place (downloaded
/// by the routine "DisplayMoregame", displayDownloadedIcon, one per button on `owner`) and a tap opens that app's address as the
/// catalogue has it at the moment of the tap; otherwise each button keeps its own picture and a
/// tap opens the fallback link of its place. A button whose place has no app (a catalogue of one
/// or two) also opens its fallback link. The taps are added to the click listeners of the buttons
/// on the images' objects, in order.
void setUpMoreGameButtons(engine::Component& owner, const std::array<engine::Ref<engine::Image>, 3>& buttons,
                          const std::vector<std::string>& fallbackLinks);

/// The icon routine of the three-button panels: downloads `url` and, when it is an icon that can
/// be used, shows it on `img` and writes the info log "Lay dc data anh"; otherwise `img` keeps its
/// picture and the log says why.
engine::Routine displayDownloadedIcon(engine::Engine& engine, std::string url, engine::Ref<engine::Image> img);

} // namespace game
