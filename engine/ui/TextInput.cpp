/*
 * Turns typed UTF-8 text into the field's content while the field has focus. update() runs the
 * frame's input through applyTyping, the same filter setText uses, so both obey the character
 * limit, and lateUpdate() then copies the result to the labels. Enter only clears the selection in
 * UiSystem, which calls back into onDeselect to end the edit.
 */
#include "engine/ui/TextInput.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t codePoints(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += continuation(c) ? 0 : 1;
    return n;
}

// Strips continuation bytes, then the lead byte: "aé" (61 C3 A9) loses A9, then C3, leaving "a".
void popCodePoint(std::string& s) {
    while (!s.empty() && continuation(static_cast<unsigned char>(s.back()))) s.pop_back();
    if (!s.empty()) s.pop_back();
}

} // namespace

std::string applyTyping(std::string text, std::string_view typed, int limit) {
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(typed[i]);
        if (c == '\b') {
            popCodePoint(text);
            continue;
        }
        if (c < 0x20 || c == 0x7F) continue;
        // One whole code point at a time, so a limit never splits a character.
        std::size_t end = i + 1;
        while (end < typed.size() && continuation(static_cast<unsigned char>(typed[end]))) ++end;
        // At the limit new characters are skipped but backspace still works: limit 3, text "abc"
        // and typed "d\b" give "ab".
        if (limit <= 0 || codePoints(text) < static_cast<std::size_t>(limit)) text.append(typed.substr(i, end - i));
        i = end - 1;
    }
    return text;
}

void TextInput::setText(std::string text) {
    // Starting from empty text, a '\b' inside the argument deletes what precedes it: "ab\bc"
    // becomes "ac".
    std::string next = applyTyping({}, text, characterLimit);
    if (next == text_) return;
    text_ = std::move(next);
    notify(changed_);
}

void TextInput::notify(const std::vector<std::function<void(const std::string&)>>& listeners) {
    // Iterates a copy because a listener may register another one, which could reallocate the
    // member vector mid-loop.
    const auto copy = listeners;
    for (const auto& l : copy) {
        if (l) l(text_);
    }
}

void TextInput::onSelect() {
    if (!interactable) return;
    focused_ = true;
    engine().graphics().setTextInputActive(true);
}

void TextInput::onDeselect() {
    // UiSystem also deselects fields whose onSelect returned early, and those must neither switch
    // text entry off nor report an end.
    if (!focused_) return;
    focused_ = false;
    engine().graphics().setTextInputActive(false);
    notify(ended_);
}

void TextInput::update() {
    if (!focused_) return;
    const Input& input = engine().input();
    if (!input.text().empty()) {
        std::string next = applyTyping(text_, input.text(), characterLimit);
        if (next != text_) {
            text_ = std::move(next);
            notify(changed_);
        }
    }
    if (input.getKeyDown("Return") || input.getKeyDown("Keypad Enter")) engine().ui().setSelected(nullptr);
}

void TextInput::lateUpdate() {
    Selectable::lateUpdate();
    if (Text* shown = textComponent.get()) {
        // The caret blinks on real time, so it also blinks while the game is paused.
        const bool caret = focused_ && std::fmod(engine().time().realtimeSinceStartup(), 1.0f) < 0.5f;
        shown->text = caret ? text_ + "|" : text_;
    }
    if (Text* hint = placeholderComponent.get()) {
        hint->text = placeholder;
        hint->gameObject().setActive(text_.empty());
    }
}

} // namespace engine
