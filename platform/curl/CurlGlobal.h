#pragma once

namespace platform {

/// libcurl's process-wide start-up, done once before the first handle is made (any thread).
void ensureCurlStarted();

} // namespace platform
