#pragma once

/// Which browser frames run a game frame. The browser hands out frames at the display's rate
/// (60, 90, 120, 144 Hz ...); the game is tuned for about 60 frames a second (the desktop's frame
/// cap), so on a faster display some browser frames are skipped. Pure arithmetic on the browser's
/// clock in milliseconds, so it is tested on the desktop.
class FramePacer {
public:
    static constexpr double kFrameMs = 1000.0 / 60.0;
    /// A frame that arrives this early is still taken: display frames jitter by a millisecond or
    /// two either way. Under half of a 120 Hz frame, so that such a display still skips every other.
    static constexpr double kSlackMs = 4.0;

    /// True when the frame arriving at `nowMs` should run the game.
    bool due(double nowMs) {
        if (started_ && nowMs + kSlackMs < next_) return false;
        // Behind by more than a frame (the first frame, a hidden tab): start afresh rather than
        // running a burst of frames to catch up.
        next_ = (!started_ || nowMs - next_ > kFrameMs) ? nowMs + kFrameMs : next_ + kFrameMs;
        started_ = true;
        return true;
    }

private:
    double next_ = 0.0;
    bool started_ = false;
};
