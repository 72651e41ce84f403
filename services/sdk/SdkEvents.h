#pragma once

#include <string>

namespace game {

/// What an ad facade's events carry. The facades leave `adsType` empty; `param` is the placement or
/// request text the service reports back; `error` is empty except on errors.
struct AdListenerEventAgr {
    std::string adsType;
    std::string param;
    std::string error;
};

/// The service's start-up report, passed on unchanged.
struct SDKInitListenerEventArgs {
    int paramInt = 0;
    std::string paramString;
};

} // namespace game
