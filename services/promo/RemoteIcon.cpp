/*
 * Turns a finished icon download into an image key, with one log line for any failure.
 */
#include "services/promo/RemoteIcon.h"

#include "engine/core/Engine.h"
#include "platform/WebDownload.h"

namespace game {

std::optional<std::string> iconFrom(engine::Engine& engine, const platform::Download& download) {
    std::string why;
    // Not ok covers both a failed download and one still running, for which a reason is supplied
    // here.
    if (!download.ok()) {
        why = download.done() ? download.error() : std::string("the download has not ended");
    } else if (engine.graphics().addOutsideImage(download.url(), download.body(), kMaxIconSide, why)) {
        return download.url();
    }
    engine.log().error("more games: the icon " + download.url() + " is not used (" + why + "); the picture stays as it was");
    return std::nullopt;
}

} // namespace game
