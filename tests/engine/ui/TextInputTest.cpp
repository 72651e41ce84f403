/*
 * Covers typing into text fields: how a run of typed characters changes a string, and how focus
 * decides which field receives it. The fixture places two fields on a canvas, at y = 260 and y =
 * 460 on screen, and sends taps, text and keys through single engine frames. Focus also switches
 * the platform's text entry on and off, so the tests watch that state together with the fields.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

TEST(ApplyTyping, AppendsDeletesWholeCharactersAndKeepsToTheLimit) {
    struct Case {
        std::string text, typed;
        int limit;
        std::string expected;
    };
    // A limit of 0 means no limit. Otherwise it counts characters and not bytes: "abőz" is five
    // bytes but fits a limit of 4. Typed input is applied in order, so in the last row the
    // backspace first makes room for two more.
    const Case cases[] = {
        {"", "ban@mail.vn", 0, "ban@mail.vn"},
        {"hatası", "\b", 0, "hatas"},            // ı is two bytes: one backspace takes both
        {"Không", "\b\b\b", 0, "Kh"},
        {"", "\b", 0, ""},
        {"ab", "c\td\ne", 0, "abcde"},           // control characters are dropped
        {"abc", "dé", 4, "abcd"},
        {"abc", "\bőz", 4, "abőz"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::applyTyping(c.text, c.typed, c.limit), c.expected) << c.typed;
}

class TextInputTest : public ::testing::Test {
protected:
    TextInputTest()
        : canvas(engine::createCanvas(scene(), "Canvas")),
          mail(engine::createTextInput(scene(), "Mail", canvas.transform(), engine::anchoredAt({0.5f, 0.5f}, {400, 60}),
                                       {0, 100}, "your e-mail")),
          message(engine::createTextInput(scene(), "Message", canvas.transform(),
                                          engine::anchoredAt({0.5f, 0.5f}, {400, 60}), {0, -100}, "message")) {}
    engine::Scene& scene() { return e->scenes().activeScene(); }
    // The feed is removed after its frame, so the same text is not typed again by the next one.
    void frame(const std::function<void(engine::Input&)>& feed) {
        e->setInputFeeder(feed);
        e->frame();
        e->setInputFeeder({});
    }
    void tap(glm::vec2 at) {
        frame([at](engine::Input& in) {
            in.pointerDown(1, at);
            in.pointerUp(1, at);
        });
    }

    // Declared ahead of canvas and the fields, whose initialisers use it through scene().
    std::unique_ptr<engine::Engine> e = testing_support::makeEngine(false);
    engine::GameObject& canvas;
    engine::TextInput& mail;
    engine::TextInput& message;
};

TEST_F(TextInputTest, FocusFollowsPressesAndTurnsTextEntryOnAndOff) {
    EXPECT_FALSE(e->graphics().textInputActive());
    tap({640, 260});
    EXPECT_TRUE(mail.focused());
    EXPECT_TRUE(e->graphics().textInputActive());
    tap({640, 460});
    EXPECT_FALSE(mail.focused());
    EXPECT_TRUE(message.focused());
    // Moving the focus from one field to the other must leave text entry on.
    EXPECT_TRUE(e->graphics().textInputActive());
    tap({100, 100}); // elsewhere
    EXPECT_FALSE(message.focused());
    EXPECT_FALSE(e->graphics().textInputActive());

    tap({640, 260});
    // Hiding the focused field ends text entry at once, with no frame in between.
    mail.gameObject().setActive(false);
    EXPECT_FALSE(e->graphics().textInputActive());
}

TEST_F(TextInputTest, TypedTextReachesOnlyTheFocusedFieldAndEnterEndsTheEdit) {
    std::string ended;
    mail.onEndEdit([&](const std::string& text) { ended = text; });
    // This text must be dropped, not stored for the field that gains focus next; the comparison
    // with mail's text below would show it.
    frame([](engine::Input& in) { in.appendText("lost"); }); // nothing focused
    tap({640, 260});
    frame([](engine::Input& in) { in.appendText("oyuncu@örnek.tr"); });
    // Backspaces arrive inside the text, and the two of them remove "tr".
    frame([](engine::Input& in) { in.appendText("\b\bcom"); });
    EXPECT_EQ(mail.text(), "oyuncu@örnek.com");
    EXPECT_EQ(message.text(), "");
    // Only the beginning is compared, because a focused field may show a caret after its text.
    EXPECT_EQ(testing_support::must(mail.textComponent.get()).text.substr(0, mail.text().size()), mail.text());
    EXPECT_FALSE(testing_support::must(mail.placeholderComponent.get()).gameObject().activeSelf());
    EXPECT_TRUE(testing_support::must(message.placeholderComponent.get()).gameObject().activeSelf());

    // Return takes the focus away and passes the final text to the listener.
    frame([](engine::Input& in) { in.keyEvent("Return", true); });
    EXPECT_FALSE(mail.focused());
    EXPECT_EQ(ended, "oyuncu@örnek.com");
    EXPECT_EQ(testing_support::must(mail.textComponent.get()).text, mail.text()); // no caret once unfocused
}

} // namespace
