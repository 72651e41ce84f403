#include "diagnostics/DebuggerWindow.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "diagnostics/ConsoleGeometry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/Fields.h"

namespace game {

namespace {
/// The consoles alive, oldest first. The newest is the log's receiver; when it goes, the one
/// before it (a scene's console gone, the run's own console again) takes the log back.
std::vector<DebuggerWindow*> consoles;

#if defined(__ANDROID__)
constexpr bool kDesktop = false;
#else
constexpr bool kDesktop = true;
#endif
} // namespace

void DebuggerWindow::describe(engine::Fields<DebuggerWindow>& f) {
    f.field("OpenKey", &DebuggerWindow::OpenKey)
        .field("AutoShow", &DebuggerWindow::AutoShow)
        .field("ShowWindow", &DebuggerWindow::ShowWindow);
}

void DebuggerWindow::becomeReceiver() {
    engine::Ref<DebuggerWindow> self = engine::refTo(this);
    engine().log().setReceiver([self](const std::string& message, const std::string& trace, engine::LogType type) {
        if (DebuggerWindow* console = self.get()) console->HandleLog(message, trace, type);
    });
}

void DebuggerWindow::awake() {
    consoles.push_back(this);
    becomeReceiver();

    const glm::ivec2 screen = engine().graphics().logicalSize();
    const ConsoleGeometry g = consoleGeometry(screen.x, screen.y);
    Position = g.position;
    CloseButton = g.closeButton;
    ScrollView = g.scrollView;
    RectView = g.rectView;
    ScrollPos = {0.0f, 0.0f};
}

void DebuggerWindow::onDestroy() {
    const bool receiver = !consoles.empty() && consoles.back() == this;
    std::erase(consoles, this);
    if (!receiver) return;
    if (consoles.empty()) {
        engine().log().setReceiver(nullptr);
    } else {
        consoles.back()->becomeReceiver();
    }
}

void DebuggerWindow::HandleLog(const std::string& logString, const std::string& /*stackTrace*/,
                               engine::LogType /*type*/) {
    Log += logString;
    Log += '\n';
    if (AutoShow) ShowWindow = true;
}

void DebuggerWindow::update() {
    const engine::Input& input = engine().input();
    if (input.getKeyDown(OpenKey) || (kDesktop && input.getKeyDown(kDesktopOpenKey))) ShowWindow = true;
}

// Each line is measured once, when it arrives. The content area is as wide as the widest line,
// so no line wraps and every line is one line high. Both are measured in the style the label is
// drawn in, so the content area always fits what is drawn.
void DebuggerWindow::measureNewLines() {
    const std::string_view text(Log);
    const engine::TextStyle style = unwrapped();
    std::size_t next = lineStarts_.empty() ? 0 : measuredEnd_;
    while (next < text.size()) {
        const std::size_t end = text.find('\n', next);
        if (end == std::string_view::npos) break; // every line ends in a line feed
        textWidth_ = std::max(textWidth_, engine().gui().textMaxWidth(text.substr(next, end - next), style));
        lineStarts_.push_back(next);
        next = end + 1;
        measuredEnd_ = next;
    }
}

float DebuggerWindow::textHeight() const {
    return static_cast<float>(lineStarts_.size()) * engine::Gui::lineHeight(TextStyle);
}

engine::TextStyle DebuggerWindow::unwrapped() const {
    engine::TextStyle style = TextStyle;
    style.wrap = false;
    return style;
}

void DebuggerWindow::clear() {
    Log.clear();
    lineStarts_.clear();
    measuredEnd_ = 0;
    textWidth_ = 0.0f;
}

// Only the lines inside the scroll area go to the label, so drawing a long log costs no more
// than drawing a short one.
void DebuggerWindow::drawVisibleLines() {
    const float line = engine::Gui::lineHeight(TextStyle);
    const auto lines = static_cast<long>(lineStarts_.size());
    const auto [first, last] = visibleLines(ScrollPos.y, ScrollView.height, line, lines);
    if (first == last) return;
    const std::size_t from = lineStarts_[static_cast<std::size_t>(first)];
    const std::size_t to = last < lines ? lineStarts_[static_cast<std::size_t>(last)] : measuredEnd_;
    const engine::GuiRect rect{RectView.x, RectView.y + static_cast<float>(first) * line, RectView.width,
                               static_cast<float>(last - first) * line};
    engine().gui().label(rect, std::string_view(Log).substr(from, to - from), unwrapped());
}

void DebuggerWindow::onGui() {
    measureNewLines();
    RectView = grownToFit(RectView, textWidth_, textHeight());
    if (!ShowWindow) return;

    engine::Gui& gui = engine().gui();
    Position = gui.beginWindow(kWindowId, Position);
    if (gui.button(CloseButton, "X")) {
        ShowWindow = false;
        clear();
    }
    ScrollPos = gui.beginScrollView(ScrollView, ScrollPos, RectView);
    drawVisibleLines();
    gui.endScrollView();
    // The window drags by any part that is not a control.
    gui.endWindow();
}

} // namespace game
