/*
 * Answers download requests from a table, either inside get() or after a countdown that advance()
 * moves on.
 */
#include "platform/ScriptedDownloader.h"

#include <algorithm>

namespace platform {

std::shared_ptr<const Download> ScriptedDownloader::get(const std::string& url) {
    requested_.push_back(url);
    auto download = std::make_shared<Download>(url);
    auto it = answers_.find(url);
    // Addresses with no answer or an unfit form never wait, whatever their steps.
    if (it == answers_.end() || it->second.steps <= 0 || !downloadableAddress(url)) {
        settle(*download);
    } else {
        waiting_.push_back({download, it->second.steps});
    }
    return download;
}

void ScriptedDownloader::advance() {
    for (Waiting& w : waiting_) {
        // With 2 steps, the first call leaves 1 and the second settles the download; settled
        // entries are erased after the loop.
        if (--w.framesLeft <= 0) settle(*w.download);
    }
    std::erase_if(waiting_, [](const Waiting& w) { return w.framesLeft <= 0; });
}

void ScriptedDownloader::settle(Download& download) const {
    if (!downloadableAddress(download.url())) {
        download.fail("not an http or https address");
        return;
    }
    // The answer is looked up on arrival, so one replaced during the wait takes effect.
    auto it = answers_.find(download.url());
    if (it == answers_.end()) {
        download.fail(unknown_);
    } else if (!it->second.error.empty()) {
        download.fail(it->second.error);
    } else {
        download.succeed(it->second.body);
    }
}

} // namespace platform
