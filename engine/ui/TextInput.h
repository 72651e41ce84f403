#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

/// A one-line text field. Selecting it (a press on it) gives it the keyboard focus and turns the
/// platform's text entry on; losing the selection (a press elsewhere, Enter, disabling it) turns it
/// off again. While focused it takes the frame's typed text in its update. It shows its text in
/// `textComponent` (with a caret while focused) and `placeholder` in `placeholderComponent` while empty.
class TextInput : public Selectable {
public:
    std::string placeholder;
    /// Most characters (code points) kept; 0: no limit.
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<Text> placeholderComponent;

    const std::string& text() const { return text_; }
    /// Cut to the character limit; listeners hear a change.
    void setText(std::string text);
    bool focused() const { return focused_; }
    void onValueChanged(std::function<void(const std::string&)> listener) { changed_.push_back(std::move(listener)); }
    /// Heard when the field loses focus, with its text.
    void onEndEdit(std::function<void(const std::string&)> listener) { ended_.push_back(std::move(listener)); }

    void onSelect() override;
    void onDeselect() override;
    void update() override;
    void lateUpdate() override;

private:
    void notify(const std::vector<std::function<void(const std::string&)>>& listeners);

    std::string text_;
    bool focused_ = false;
    std::vector<std::function<void(const std::string&)>> changed_;
    std::vector<std::function<void(const std::string&)>> ended_;
};

/// Applies typed input to `text`: UTF-8 text is appended, each '\b' removes the last code point;
/// control characters are dropped and at most `limit` code points kept (0: no limit).
std::string applyTyping(std::string text, std::string_view typed, int limit);

} // namespace engine
