/*
 * Ties three image buttons to other apps, from the service's catalogue when it has entries and
 * from the given links otherwise. setUpMoreGameButtons settles that choice once, starts an icon
 * routine for each place with an app and adds a tap handler to each button it finds.
 * displayDownloadedIcon waits for the download and then swaps the picture.
 */
#include "services/promo/MoreGameButtons.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Platform.h"
#include "platform/WebDownload.h"
#include "services/promo/RemoteIcon.h"
#include "services/promo/StorePage.h"
#include "services/sdk/ConstantSdk.h"

namespace game {

void setUpMoreGameButtons(engine::Component& owner, const std::array<engine::Ref<engine::Image>, 3>& buttons,
                          const std::vector<std::string>& fallbackLinks) {
    const bool catalogue = ConstantSdk::listMoreApp && !ConstantSdk::listMoreApp->empty();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const std::string fallback = i < fallbackLinks.size() ? fallbackLinks[i] : std::string();
        // With a catalogue of two, place 2 gets no routine and keeps its picture.
        if (catalogue && i < ConstantSdk::listMoreApp->size()) {
            owner.startRoutine("DisplayMoregame",
                               displayDownloadedIcon(owner.engine(), (*ConstantSdk::listMoreApp)[i].icon, buttons[i]));
        }
        engine::Image* image = buttons[i].get();
        engine::Button* button = image ? image->gameObject().getComponent<engine::Button>() : nullptr;
        if (!button) continue;
        button->onClick([catalogue, i, fallback] {
            const auto& apps = ConstantSdk::listMoreApp;
            // The catalogue is shared and may have shrunk or gone since set-up, so pointer and
            // index are tested again at the tap.
            openAddress(catalogue && apps && i < apps->size() ? (*apps)[i].url : fallback);
        });
    }
}

// Takes its address and image reference by value, because the routine runs on after the caller's
// arguments are gone.
engine::Routine displayDownloadedIcon(engine::Engine& engine, std::string url, engine::Ref<engine::Image> img) {
    const auto download = platform::current().downloads->get(url);
    co_await engine::waitForDownload(download);
    const auto icon = iconFrom(engine, *download);
    // Resolved only after the wait, as the image may be destroyed during the download.
    engine::Image* image = img.get();
    if (!icon || !image) co_return;
    image->setSprite(*icon);
    engine.log().info("Lay dc data anh");
}

} // namespace game
