#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/gui/Gui.h"
#include "engine/log/Log.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

/// The on-screen log console: every line the application logs, in a draggable, scrollable window
/// drawn by the immediate-mode GUI. It opens by itself on a new line (AutoShow) or on the open key,
/// and its "X" closes it and clears the text. While the pointer presses on it, the level does not
/// see that press (the engine gives it to the GUI alone).
///
/// It is the application's single log receiver from its creation on; the newest console wins, and
/// when it goes, the console before it is the receiver again.
class DebuggerWindow : public engine::Component {
public:
    /// Opens the window: the device's menu key, unless a scene sets another key name.
    std::string OpenKey = "Menu";
    /// Open the window whenever a line arrives.
    bool AutoShow = true;
    bool ShowWindow = false;
    engine::TextStyle TextStyle{{0.93f, 0.95f, 1.0f, 1.0f}, 18.0f, true};
    /// Every line since creation or the last "X", each followed by a line feed.
    std::string Log;
    engine::GuiRect Position;
    engine::GuiRect CloseButton;
    engine::GuiRect ScrollView;
    engine::GuiRect RectView; ///< grows to fit the text, never shrinks
    glm::vec2 ScrollPos{0.0f};

    /// The desktop's own open key, beside OpenKey (phones have the menu key).
    static constexpr const char* kDesktopOpenKey = "F12";
    static constexpr int kWindowId = 100;

    static void describe(engine::Fields<DebuggerWindow>& f);

    void awake() override;
    void update() override;
    void onGui() override;
    void onDestroy() override;

    /// The log receiver: appends the line (stack trace and type are not shown).
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);

private:
    void becomeReceiver();
    void measureNewLines();
    float textHeight() const;
    void drawVisibleLines();
    /// TextStyle without wrapping: a log line is never broken, the area scrolls sideways instead.
    engine::TextStyle unwrapped() const;
    void clear();

    // The text is measured as it grows, one new line at a time, so a long log costs nothing more
    // to measure each frame than a short one.
    std::vector<std::size_t> lineStarts_; ///< where each measured line of Log starts
    std::size_t measuredEnd_ = 0;         ///< the end of the last measured line
    float textWidth_ = 0.0f;              ///< the widest measured line
};

} // namespace game
