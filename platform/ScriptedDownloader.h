#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/WebDownload.h"

namespace platform {

/// Downloads for tests, headless runs and builds without a network client: each address answers
/// with the body or the failure set for it; any other address fails at once with `unknownAnswer`.
/// An answer is ready `steps` calls of advance() after it was asked for (0: at once), so a test
/// decides when and in which order downloads arrive.
class ScriptedDownloader final : public WebDownloader {
public:
    explicit ScriptedDownloader(std::string unknownAnswer = "no network in this run") : unknown_(std::move(unknownAnswer)) {}

    void answer(const std::string& url, std::vector<unsigned char> body, int steps = 0) {
        answers_[url] = {std::move(body), {}, steps};
    }
    void refuse(const std::string& url, std::string why, int steps = 0) { answers_[url] = {{}, std::move(why), steps}; }

    std::shared_ptr<const Download> get(const std::string& url) override;
    /// One step of time: answers that are due arrive.
    void advance();

    /// Every address asked for, in order.
    const std::vector<std::string>& requested() const { return requested_; }

private:
    struct Answer {
        std::vector<unsigned char> body;
        std::string error;
        int steps = 0;
    };
    struct Waiting {
        std::shared_ptr<Download> download;
        int framesLeft;
    };
    void settle(Download& download) const;

    std::string unknown_;
    std::map<std::string, Answer> answers_;
    std::vector<Waiting> waiting_;
    std::vector<std::string> requested_;
};

} // namespace platform
