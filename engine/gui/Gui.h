#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/gui/TextLayout.h"

struct ImFont;
struct ImGuiContext;

namespace engine {

class Engine;
class GuiRenderer;
struct GuiFont;

/// A rectangle in GUI coordinates: logical screen pixels, origin at the top left, y down.
/// Inside a window, widget rectangles are relative to the window's top-left corner; inside a
/// scroll view, to the top-left corner of its content.
struct GuiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const GuiRect&) const = default;
};

/// How a label's text looks. The defaults are the GUI's default label style.
struct TextStyle {
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f}; ///< RGBA, 0..1
    float size = 0.0f;                       ///< font size in pixels; 0: Gui::kDefaultFontSize
    bool wrap = true;                        ///< labels wrap at their rectangle's width
};

/// The immediate-mode GUI (Dear ImGui underneath, with the bundled font). Widgets may only be
/// used between beginFrame and endFrame, that is, from a component's onGui; measuring works at
/// any time. Windows and scroll views are begun and ended in pairs. The pointer is the engine's
/// primary pointer (Input), so scripted headless runs drive the GUI the way a player does.
/// Misuse (a widget outside a window, an unbalanced end) is logged once and ignored.
class Gui {
public:
    static constexpr float kDefaultFontSize = 20.0f;
    static constexpr const char* kFontFile = "fonts/Comfortaa-Bold.ttf";

    explicit Gui(Engine& engine);
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;
    ~Gui();

    // --- driven by the engine ---
    void beginFrame();
    /// Closes what was left open, then draws the GUI over the frame when there is a renderer.
    void endFrame();
    /// Engine-internal: one SDL_Event from the window's event pump (wheel, text input, focus).
    void processEvent(const void* sdlEvent);
    /// Whether the pointer is over a GUI window or moving one, as of the last GUI frame; the
    /// interface should then leave the pointer alone.
    bool wantsPointer() const;
    /// Whether a screen point (logical pixels) is inside a window drawn in the last GUI frame.
    /// The engine gives pointers that go down there to the GUI alone (Input::capturePointers).
    bool isOverWindow(glm::vec2 point) const;

    // --- widgets ---
    /// A window that the player can drag by any part that is not a control. `id` tells windows
    /// apart. The window is placed at `rect` whenever that differs from the rectangle this
    /// returned the frame before, so callers keep the returned rectangle and pass it back.
    /// Its size is always the one passed. An empty title leaves out the title bar.
    GuiRect beginWindow(int id, const GuiRect& rect, std::string_view title = {});
    void endWindow();
    /// True in the frame the button is clicked (released over it after a press on it).
    bool button(const GuiRect& rect, std::string_view label);
    /// A scrolled area showing part of `content` (only its size counts); returns the scroll
    /// offset, moved by the mouse wheel and the scroll bars. Like windows, the offset passed in
    /// is applied when it differs from the one returned the frame before.
    glm::vec2 beginScrollView(const GuiRect& view, glm::vec2 scroll, const GuiRect& content);
    void endScrollView();
    /// Text at `rect`, clipped to it; wrapped at its width when the style wraps.
    void label(const GuiRect& rect, std::string_view text, const TextStyle& style = {});

    // --- measuring (any time) ---
    /// Width of the widest line, no wrapping.
    float textMaxWidth(std::string_view text, const TextStyle& style = {});
    /// Height of the text wrapped at `width` (a last empty line does not count).
    float textHeight(std::string_view text, float width, const TextStyle& style = {});
    static float lineHeight(const TextStyle& style = {});

private:
    enum class Open { Window, ScrollView };

    void loadFont();
    bool ensureFrame(const char* what);
    bool inWindow(const char* what);
    void misuse(const std::string& message);
    void closeTop();
    const TextLayout& layout(std::string_view text, float size, float wrapWidth);
    std::string nextId(std::string_view label, const char* kind);

    Engine* engine_;
    const GuiFont* font_ = nullptr;
    ImGuiContext* context_ = nullptr;
    std::unique_ptr<GuiRenderer> renderer_;
    TextLayoutCache layouts_;
    bool inFrame_ = false;       ///< between beginFrame and endFrame
    bool imguiFrame_ = false;    ///< ImGui's frame started (on the first widget of the frame)
    bool lastFrameUsed_ = false; ///< the last frame started ImGui's frame
    std::vector<Open> open_;
    std::vector<int> widgetCounts_; ///< per open window or scroll view: widgets so far
    std::map<int, GuiRect> windowRects_;
    std::vector<GuiRect> drawnWindows_;     ///< windows of the frame being drawn
    std::vector<GuiRect> lastFrameWindows_; ///< windows of the last GUI frame
    std::map<unsigned, glm::vec2> scrolls_;
    std::set<std::string> logged_;
};

} // namespace engine
