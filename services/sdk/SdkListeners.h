#pragma once

#include <string>

namespace game {

// How a service client reports back to its facade. A client may call these on any thread: the
// facades bring each call over to the game loop before anything of the game runs.

class ISDKListener {
public:
    virtual ~ISDKListener() = default;
    virtual void onFinish(int intfinish, const std::string& str) = 0;
};

class IAdListener {
public:
    virtual ~IAdListener() = default;
    virtual void onLoaded(const std::string& param) = 0;
    virtual void onError(const std::string& param, const std::string& error) = 0;
    virtual void onDismissed(const std::string& param) = 0;
};

class RAdListener {
public:
    virtual ~RAdListener() = default;
    virtual void onRewarded() = 0;
    virtual void onRewardedVideoAdFailedToLoad(const std::string& param) = 0;
    virtual void onRewardedVideoAdLoaded() = 0;
    virtual void onVideoCloseWithOutRewarded() = 0;
};

} // namespace game
