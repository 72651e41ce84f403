/*
 * Draws an immediate-mode GUI through Dear ImGui and answers the engine's questions about who owns
 * the pointer. beginFrame only resets bookkeeping; the first widget call starts ImGui's frame in
 * ensureFrame, and endFrame renders it and keeps its window rectangles for isOverWindow until the
 * next endFrame. open_ and widgetCounts_ form one stack, pushed and popped together. The window
 * and scroll maps remember what was last returned, which separates a caller's move from the
 * player's. Measuring and label share the cached line layout, which needs the font but no frame.
 */
#include "engine/gui/Gui.h"

#include <algorithm>
#include <bit>
#include <cfloat>

#include <SDL.h>
#include <glm/common.hpp>
#include <imgui.h>

#include "engine/core/Engine.h"
#include "engine/gui/GuiFont.h"
#include "engine/gui/GuiRenderer.h"

namespace engine {

namespace {

// Zero or a negative size selects the default: 0 gives 20, while 14 stays 14.
float fontSize(const TextStyle& style) { return style.size > 0.0f ? style.size : Gui::kDefaultFontSize; }

} // namespace

Gui::Gui(Engine& engine) : engine_(&engine) {}

// The SDL renderer must still exist here if anything was drawn, because the reset destroys a
// texture made with it. The atlas survives: it was handed to the context as a shared one, and
// guiFont keeps it for other Guis.
Gui::~Gui() {
    renderer_.reset();
    if (context_) {
        ImGui::SetCurrentContext(context_);
        ImGui::DestroyContext(context_);
    }
}

// The whole text is the key, so a fault repeated every frame logs one line. Messages should carry
// no changing values, or each variant would log again and stay in the set.
void Gui::misuse(const std::string& message) {
    if (logged_.insert(message).second) engine_->log().error("gui: " + message);
}

// Reached from ensureFrame and from layout, so texts can be measured before any widget is drawn.
// font_ is set even when the file failed, so the error is logged once per Gui.
void Gui::loadFont() {
    if (font_) return;
    font_ = &guiFont(engine_->assetPath(kFontFile));
    if (!font_->error.empty()) engine_->log().error("gui: " + font_->error + "; using the built-in font");
}

void Gui::beginFrame() {
    inFrame_ = true;
    imguiFrame_ = false;
    open_.clear();
    widgetCounts_.clear();
}

// Once this returns true, this Gui's context is current and ImGui's frame is running. Later
// widgets of the frame take the short path, which still sets the context because another Gui may
// have changed it.
bool Gui::ensureFrame(const char* what) {
    if (!inFrame_) {
        misuse(std::string(what) + " outside the GUI pass");
        return false;
    }
    if (imguiFrame_) {
        ImGui::SetCurrentContext(context_);
        return true;
    }
    // ImGui starts with the first widget of a frame: frames without any cost nothing, and a run
    // that never shows a GUI never loads its font.
    loadFont();
    if (!context_) {
        context_ = ImGui::CreateContext(font_->atlas);
        ImGui::SetCurrentContext(context_);
        ImGuiIO& io = ImGui::GetIO();
        // Null names keep ImGui from reading or writing its settings and log files.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        // Lets one draw list hold more vertices than a 16-bit index can reach; GuiRenderer::draw
        // honours the offset.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        io.FontDefault = font_->font;
        // 20 / 32 = 0.625, so glyphs rasterised at 32 pixels show at 20 in buttons and titles.
        // label passes its own pixel size instead.
        io.FontGlobalScale = kDefaultFontSize / GuiFont::kAtlasSize;
        // Widgets sit exactly at the rectangles they are given.
        ImGui::GetStyle().WindowPadding = ImVec2(0.0f, 0.0f);
    }
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    const glm::ivec2 display = engine_->graphics().logicalSize();
    io.DisplaySize = ImVec2(static_cast<float>(display.x), static_cast<float>(display.y));
    // ImGui asserts on a step that is not positive, so a step of 0 becomes 0.0001.
    io.DeltaTime = std::max(engine_->time().unscaledDeltaTime(), 1e-4f);
    // The GUI sees the pointer as it is, also while it holds it (the rest of the game then does not).
    const PointerState pointer = engine_->input().rawPointer();
    io.MousePos = ImVec2(pointer.position.x, pointer.position.y);
    // A press and release within one frame still reads as a press this frame.
    io.MouseDown[0] = pointer.held || pointer.wentDown;
    ImGui::NewFrame();
    imguiFrame_ = true;
    return true;
}

void Gui::endFrame() {
    if (imguiFrame_) {
        ImGui::SetCurrentContext(context_);
        // ImGui needs every Begin matched before Render, so leftovers are closed innermost first.
        if (!open_.empty()) misuse("a window or scroll view was not ended");
        while (!open_.empty()) closeTop();
        ImGui::Render();
        // Without a renderer the ImGui frame is still completed above, so widgets behave the same
        // and only the drawing is left out.
        if (SDL_Renderer* target = engine_->graphics().sdlRenderer()) {
            if (!renderer_) renderer_ = std::make_unique<GuiRenderer>(target, *font_->atlas);
            const glm::ivec2 display = engine_->graphics().logicalSize();
            renderer_->draw(*ImGui::GetDrawData(), glm::vec2(display));
        }
    } else if (context_) {
        // Wheel turns and typing of a frame without GUI would otherwise land in a later one.
        ImGui::SetCurrentContext(context_);
        ImGuiIO& io = ImGui::GetIO();
        io.MouseWheel = 0.0f;
        io.MouseWheelH = 0.0f;
        io.ClearInputCharacters();
    }
    lastFrameUsed_ = imguiFrame_;
    // A frame without windows leaves an empty list here, so isOverWindow stops claiming points as
    // soon as the GUI is gone.
    lastFrameWindows_.swap(drawnWindows_);
    drawnWindows_.clear();
    inFrame_ = false;
    imguiFrame_ = false;
}

// Input gathers in ImGui's state until the next NewFrame. Before the first widget there is no
// context, and events are dropped.
void Gui::processEvent(const void* sdlEvent) {
    if (!context_ || !sdlEvent) return;
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    switch (e.type) {
    case SDL_MOUSEWHEEL: {
        // SDL reports flipped wheels with opposite signs; a flipped 1.5 is added as -1.5.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        io.MouseWheel += flip * e.wheel.preciseY;
        io.MouseWheelH += flip * e.wheel.preciseX;
        break;
    }
    case SDL_TEXTINPUT:
        io.AddInputCharactersUTF8(e.text.text);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) io.AddFocusEvent(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) io.AddFocusEvent(false);
        break;
    default:
        break;
    }
}

// ImGui updates this flag in NewFrame, so it would stay stale after the GUI disappears;
// lastFrameUsed_ guards against that.
bool Gui::wantsPointer() const {
    if (!context_ || !lastFrameUsed_) return false;
    ImGui::SetCurrentContext(context_);
    return ImGui::GetIO().WantCaptureMouse;
}

bool Gui::isOverWindow(glm::vec2 point) const {
    // Right and bottom edges are exclusive: x 10 with width 100 contains 10 but not 110, so
    // adjoining windows do not share an edge.
    return std::any_of(lastFrameWindows_.begin(), lastFrameWindows_.end(), [point](const GuiRect& r) {
        return point.x >= r.x && point.x < r.x + r.width && point.y >= r.y && point.y < r.y + r.height;
    });
}

bool Gui::inWindow(const char* what) {
    if (!ensureFrame(what)) return false;
    if (open_.empty()) {
        misuse(std::string(what) + " outside a window");
        return false;
    }
    return true;
}

// open_ must not be empty. Its top entry decides the call, since ImGui wants End for a window and
// EndChild for a child.
void Gui::closeTop() {
    if (open_.back() == Open::Window) {
        ImGui::End();
    } else {
        ImGui::EndChild();
    }
    open_.pop_back();
    widgetCounts_.pop_back();
}

// ImGui hides what follows "##" but hashes it into the id. A scroll view and then a button "OK"
// become "##scroll0" and "OK##button1", so a button added before them shifts their ids. Requires
// an open window, as the count at the top of the stack is used.
std::string Gui::nextId(std::string_view label, const char* kind) {
    // Widgets are told apart by their order in their window, as immediate-mode code draws them.
    return std::string(label) + "##" + kind + std::to_string(widgetCounts_.back()++);
}

GuiRect Gui::beginWindow(int id, const GuiRect& rect, std::string_view title) {
    if (!ensureFrame("beginWindow")) return rect;
    if (!open_.empty()) {
        misuse("beginWindow inside a window");
        return rect;
    }
    // Forcing the position every frame would undo the player's dragging. A rectangle passed back
    // unchanged leaves the position to ImGui; a new id or any changed field, size included, places
    // the window at `rect`.
    const auto last = windowRects_.find(id);
    if (last == windowRects_.end() || last->second != rect) {
        ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Always);
    }
    ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height), ImGuiCond_Always);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                             ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                             ImGuiWindowFlags_NoScrollWithMouse;
    if (title.empty()) flags |= ImGuiWindowFlags_NoTitleBar;
    // "###": the window stays the same window when its title changes.
    const std::string name = std::string(title) + "###window" + std::to_string(id);
    // The result is not checked because ImGui wants End after Begin whatever it returned, hence
    // the unconditional push.
    ImGui::Begin(name.c_str(), nullptr, flags);
    open_.push_back(Open::Window);
    widgetCounts_.push_back(0);
    // Read back after Begin, so a drag ImGui has applied this frame is in the rectangle the caller
    // gets.
    const ImVec2 pos = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    const GuiRect current{pos.x, pos.y, size.x, size.y};
    windowRects_[id] = current;
    drawnWindows_.push_back(current);
    return current;
}

void Gui::endWindow() {
    if (!imguiFrame_ || open_.empty()) {
        misuse("endWindow without beginWindow");
        return;
    }
    ImGui::SetCurrentContext(context_);
    // The loop below always meets a window: beginWindow requires an empty stack and
    // beginScrollView a filled one, so the bottom entry is a window.
    if (open_.back() == Open::ScrollView) misuse("endWindow with a scroll view open");
    while (open_.back() == Open::ScrollView) closeTop();
    closeTop();
}

bool Gui::button(const GuiRect& rect, std::string_view label) {
    if (!inWindow("button")) return false;
    ImGui::SetCursorPos(ImVec2(rect.x, rect.y));
    // A width or height of 0 makes ImGui fit that side to the label.
    return ImGui::Button(nextId(label, "button").c_str(), ImVec2(rect.width, rect.height));
}

glm::vec2 Gui::beginScrollView(const GuiRect& view, glm::vec2 scroll, const GuiRect& content) {
    if (!inWindow("beginScrollView")) return scroll;
    ImGui::SetCursorPos(ImVec2(view.x, view.y));
    const std::string id = nextId("", "scroll");
    // Taken before BeginChild, while the parent is current: the parent's id is part of the hash,
    // so "##scroll0" in two windows gives two keys.
    const ImGuiID key = ImGui::GetID(id.c_str());
    // Fixes the scroll range from the caller's size, whatever widgets are drawn inside.
    ImGui::SetNextWindowContentSize(ImVec2(content.width, content.height));
    ImGui::BeginChild(id.c_str(), ImVec2(view.width, view.height), false, ImGuiWindowFlags_HorizontalScrollbar);
    open_.push_back(Open::ScrollView);
    widgetCounts_.push_back(0);

    glm::vec2 current(ImGui::GetScrollX(), ImGui::GetScrollY());
    const auto last = scrolls_.find(key);
    // With a maximum y of 300, a passed 400 is answered and stored as 300. Passing 300 back then
    // leaves scrolling to the player, while passing 400 again forces it each frame.
    if (last == scrolls_.end() || last->second != scroll) {
        // Takes effect when the view is next begun; answer the clamped offset already.
        current = glm::clamp(scroll, glm::vec2(0.0f), glm::vec2(ImGui::GetScrollMaxX(), ImGui::GetScrollMaxY()));
        ImGui::SetScrollX(current.x);
        ImGui::SetScrollY(current.y);
    }
    scrolls_[key] = current;
    return current;
}

void Gui::endScrollView() {
    // A window on top is refused too, so a stray call cannot close the window itself.
    if (!imguiFrame_ || open_.empty() || open_.back() != Open::ScrollView) {
        misuse("endScrollView without beginScrollView");
        return;
    }
    ImGui::SetCurrentContext(context_);
    closeTop();
}

void Gui::label(const GuiRect& rect, std::string_view text, const TextStyle& style) {
    if (!inWindow("label") || text.empty()) return;
    const float size = fontSize(style);
    const float wrap = style.wrap ? rect.width : 0.0f;
    ImGui::SetCursorPos(ImVec2(rect.x, rect.y));
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->PushClipRect(origin, ImVec2(origin.x + rect.width, origin.y + rect.height), true);
    // The clip rectangle is already intersected with the window's, so these bounds, measured from
    // the text's top, shrink as the label scrolls out of view.
    const float clipTop = draw->GetClipRectMin().y - origin.y;
    const float clipBottom = draw->GetClipRectMax().y - origin.y;

    // Only the lines that reach into the clip rectangle go to ImGui, which would otherwise lay
    // out (and reserve vertices for) every line of a long wrapped text.
    const auto& lines = layout(text, size, wrap).lines;
    // Both searches rely on line tops that never decrease. With 20 pixel lines and a clip from 50
    // to 90, the first line is the one at 40 (it ends at 60) and the last bound is the one at 100,
    // so the lines at 40, 60 and 80 are drawn.
    const auto first = std::upper_bound(lines.begin(), lines.end(), clipTop,
                                        [](float y, const TextLayout::Line& l) { return y < l.top + l.height; });
    const auto last = std::lower_bound(first, lines.end(), clipBottom,
                                       [](const TextLayout::Line& l, float y) { return l.top < y; });
    if (first < last) {
        const char* begin = text.data() + first->start;
        const char* end = last == lines.end() ? text.data() + text.size() : text.data() + last->start;
        const ImU32 color = ImGui::ColorConvertFloat4ToU32(ImVec4(style.color.r, style.color.g, style.color.b, style.color.a));
        draw->AddText(font_->font, size, ImVec2(origin.x, origin.y + first->top), color, begin, end, wrap);
    }
    draw->PopClipRect();
}

const TextLayout& Gui::layout(std::string_view text, float size, float wrapWidth) {
    loadFont();
    const ImFont* font = font_->font;
    // Size bits go in the upper half and wrap width bits in the lower, so 20 and 20.5 get separate
    // layouts, which converting to integers would merge.
    const std::uint64_t key = (std::uint64_t{std::bit_cast<std::uint32_t>(size)} << 32) | std::bit_cast<std::uint32_t>(wrapWidth);
    return layouts_.layout(text, key, [font, size, wrapWidth](std::string_view line) {
        // An empty text still has one line. Answering it here also keeps a null string_view
        // pointer away from ImGui.
        if (line.empty()) return glm::vec2(0.0f, size);
        const ImVec2 s = font->CalcTextSizeA(size, FLT_MAX, wrapWidth, line.data(), line.data() + line.size());
        return glm::vec2(s.x, s.y);
    });
}

float Gui::textMaxWidth(std::string_view text, const TextStyle& style) { return layout(text, fontSize(style), 0.0f).maxWidth; }

float Gui::textHeight(std::string_view text, float width, const TextStyle& style) {
    // A width of zero or less ends up as 0, which ImGui takes as no wrapping.
    return layout(text, fontSize(style), style.wrap ? std::max(width, 0.0f) : 0.0f).height;
}

float Gui::lineHeight(const TextStyle& style) { return fontSize(style); }

} // namespace engine
