/*
 * Turns JSON descriptions of UI screens into scene objects and checks both the results and the
 * refusals. Work goes in two stages: readScreenLayout checks the JSON and yields a layout, then
 * buildScreenLayout creates the objects in a scene, and both report failure through one error
 * string. The Panel component stands for game code that a layout can attach, fill with fields,
 * link to other elements and call from buttons. Its class must be registered by name before a
 * layout that mentions it is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scenes/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenLayout.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using nlohmann::json;

/// A component that layouts can make, link and call.
struct Panel : engine::Component {
    // The initial values matter: the tests look for 3 and 7, so a field that was silently skipped
    // would show up as 0.
    int count = 0;
    std::string title;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Panel> other;
    std::vector<std::pair<std::string, int>> entries;
    // Not listed in describe, so a layout cannot set it by name; it changes through the two
    // actions.
    int opened = 0;
    void open() { ++opened; }
    // Gives the names that layout JSON uses for fields and actions. Reference fields take the
    // "@element" form, while data hands the value to the JSON library's own conversion, which is
    // why a bad shape there reports a json.exception. An action can be a member function or a
    // callable with its argument fixed, as in openTen.
    static void describe(engine::Fields<Panel>& f) {
        f.field("count", &Panel::count)
            .field("title", &Panel::title)
            .field("target", &Panel::target)
            .field("other", &Panel::other)
            .data("entries", &Panel::entries)
            .action("open", &Panel::open)
            .action("openTen", [](Panel& p) { p.opened += 10; });
    }
};

class ScreenLayoutTest : public ::testing::Test {
protected:
    // Runs before each test, so Panel is registered again under the same name and add must accept
    // the repeat.
    void SetUp() override {
        engine::ComponentTypes::add<Panel>("Panel");
        e->log().setEchoToStderr(false);
    }
    // Null means that either stage failed, and error tells which problem it was. The layout is a
    // local that dies on return, so the built objects must not depend on it, even for button
    // actions that run much later.
    engine::GameObject* build(const json& j, std::string& error) {
        auto layout = engine::readScreenLayout(j, "ui/test.json", error);
        return layout ? engine::buildScreenLayout(e->scenes().activeScene(), *layout, error) : nullptr;
    }
    std::unique_ptr<engine::Engine> e = testing_support::makeEngine(false);
};

TEST_F(ScreenLayoutTest, BrokenLayoutsAreRefusedWithTheElementAndTheReason) {
    // In these brace lists, nlohmann makes an object out of pairs that start with a string and an
    // array out of anything else. A single child therefore needs one more pair of braces, to
    // become an array holding one object. The message is matched as a part of the error, not as
    // the whole.
    struct Case {
        const char* what;
        json layout;
        const char* message;
    } cases[] = {
        {"not an object", json::array(), "one JSON object"},
        {"unknown key", {{"name", "r"}, {"kind", "canvas"}, {"colour", {1, 1, 1, 1}}}, "'r': unknown key 'colour'"},
        {"nameless child", {{"name", "r"}, {"kind", "canvas"}, {"children", {{{"kind", "image"}}}}}, "needs a 'name'"},
        // A name or slot that is not text is refused, not thrown (found by the fuzzer).
        {"a name that is a list", {{"name", "r"}, {"kind", "canvas"}, {"children", {{{"name", {1}}}}}}, "needs a 'name'"},
        {"a slot that is a number",
         {{"name", "r"}, {"kind", "canvas"}, {"templates", {{"t", {{"name", "p"}, {"slot", 3}}}}}, {"children", {{{"use", "t"}}}}},
         "'slot' expects the name of an element"},
        {"unknown kind", {{"name", "r"}, {"kind", "window"}}, "unknown kind 'window'"},
        {"canvas below the root",
         {{"name", "r"}, {"kind", "canvas"}, {"children", {{{"name", "c"}, {"kind", "canvas"}}}}},
         "'r/c': only the root can be a canvas"},
        {"wrong vector", {{"name", "r"}, {"kind", "canvas"}, {"children", {{{"name", "b"}, {"size", {1}}}}}},
         "'r/b': 'size' expects 2 numbers"},
        {"listener on an image",
         {{"name", "r"}, {"kind", "canvas"}, {"children", {{{"name", "i"}, {"kind", "image"}, {"onClick", "Panel.open"}}}}},
         "only buttons take onClick"},
        {"unknown template", {{"name", "r"}, {"kind", "canvas"}, {"children", {{{"use", "nope"}}}}}, "unknown template 'nope'"},
        {"missing parameter",
         {{"name", "r"}, {"kind", "canvas"}, {"templates", {{"t", {{"name", "${n}"}}}}}, {"children", {{{"use", "t"}}}}},
         "template parameter 'n' is not given"},
        {"a template that uses itself",
         {{"name", "r"}, {"kind", "canvas"}, {"templates", {{"t", {{"use", "t"}}}}}, {"children", {{{"use", "t"}}}}},
         "templates nest too deeply"},
        {"stretch with a size",
         {{"name", "r"}, {"kind", "canvas"}, {"children", {{{"name", "s"}, {"stretch", 0}, {"size", {1, 1}}}}}},
         "exclude each other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        // Only the reading stage runs here and it is given no scene, so these layouts are refused
        // before an object could be created. That includes the template that uses itself, whose
        // expansion must stop at a depth limit instead of recursing for ever.
        EXPECT_FALSE(engine::readScreenLayout(c.layout, "ui/test.json", error));
        EXPECT_NE(error.find("ui/test.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(ScreenLayoutTest, TemplatesTakeParametersAndPutChildrenInTheirSlot) {
    // The popup template names "panel" as its slot, so the resume button of the instance ends up
    // at popPause/panel/resume, next to the template's own title. The parameter x is the number
    // 140, and "${x}" inside the position list must come out as a number, not as text.
    const json layout = json::parse(R"({
      "name": "ui", "kind": "canvas",
      "templates": {
        "popup": {"name": "${name}", "kind": "image", "stretch": 0, "active": false, "slot": "panel",
                  "children": [{"name": "panel", "kind": "image", "size": [500, 300], "children": [
                    {"name": "title", "kind": "text", "text": "${title}", "fontSize": 30}]}]},
        "round": {"name": "${name}", "kind": "button", "size": [100, 100], "position": ["${x}", -90]}
      },
      "children": [
        {"use": "popup", "params": {"name": "popPause", "title": "Paused"},
         "children": [{"use": "round", "params": {"name": "resume", "x": 140}}]}
      ]})");
    std::string error;
    engine::GameObject* root = build(layout, error);
    ASSERT_TRUE(root) << error;
    // The popup is created inactive, and find has to return it all the same.
    engine::Transform* popup = root->transform().find("popPause");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->find("panel/title")->gameObject().getComponent<engine::Text>()->text, "Paused");
    engine::Transform* resume = popup->find("panel/resume");
    ASSERT_TRUE(resume) << "instance children go into the slot";
    const auto* rect = resume->gameObject().getComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(140, -90));
    EXPECT_EQ(rect->size(), glm::vec2(100, 100));
}

TEST_F(ScreenLayoutTest, ComponentsGetTheirFieldsAndReferencesToAnyElement) {
    // "@deep" gives a bare name and finds an element two levels down, while "@box/inner" gives a
    // path. Both are used on the root, before the elements they point to are declared, so links
    // can be settled only once the whole tree exists.
    const json layout = json::parse(R"({
      "name": "ui", "kind": "canvas",
      "components": {"Panel": {"count": 3, "title": "root", "target": "@deep", "other": "@box/inner",
                               "entries": [["a", 1], ["b", 2]]}},
      "children": [{"name": "box", "children": [
        {"name": "inner", "components": {"Panel": {"count": 7}}},
        {"name": "deep", "kind": "image"}]}]})");
    std::string error;
    engine::GameObject* root = build(layout, error);
    ASSERT_TRUE(root) << error;
    const Panel* p = root->getComponent<Panel>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->count, 3);
    EXPECT_EQ(p->title, "root");
    EXPECT_EQ(p->target.get(), &root->transform().find("box/deep")->gameObject());
    ASSERT_TRUE(p->other.get()) << "a reference to a component declared further down the tree";
    EXPECT_EQ(p->other->count, 7);
    EXPECT_EQ(p->entries, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));
}

TEST_F(ScreenLayoutTest, BadComponentDataIsRefusedAndTheObjectsGo) {
    struct Case {
        const char* what;
        json components;
        const char* message;
    } cases[] = {
        {"unknown class", {{"Nope", json::object()}}, "unknown component class 'Nope'"},
        {"unknown field", {{"Panel", {{"size", 1}}}}, "unknown field 'Panel.size'"},
        {"wrong type", {{"Panel", {{"count", "three"}}}}, "'Panel.count' expects int"},
        {"reference without @", {{"Panel", {{"target", "box"}}}}, "expects \"@element\""},
        {"missing element", {{"Panel", {{"target", "@ghost"}}}}, "no element 'ghost'"},
        {"element without the component", {{"Panel", {{"other", "@plain"}}}}, "has no Panel"},
        {"data of the wrong shape", {{"Panel", {{"entries", {{"a", "one"}}}}}}, "field 'Panel.entries': [json.exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        // The faulty components sit on kid, so each error must name 'ui/kid'. plain has no
        // components and serves as the target that exists but has no Panel.
        const json layout = {{"name", "ui"}, {"kind", "canvas"}, {"children", {{{"name", "kid"}, {"components", c.components}}, {{"name", "plain"}}}}};
        EXPECT_FALSE(build(layout, error));
        EXPECT_NE(error.find("'ui/kid'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // The lookup comes after a full frame, so removal may be put off until then. Each case names
    // its root "ui", and one lookup therefore covers them all.
    e->frame();
    EXPECT_FALSE(e->find("ui")) << "a refused layout leaves nothing behind";
}

TEST_F(ScreenLayoutTest, ButtonsCallActionsOnTheComponentFoundAtClickTime) {
    const json layout = json::parse(R"({
      "name": "ui", "kind": "canvas",
      "children": [{"name": "go", "kind": "button", "onClick": ["Panel.open", "Panel.open", "Panel.openTen"]}]})");
    std::string error;
    engine::GameObject* root = build(layout, error);
    ASSERT_TRUE(root) << error;
    auto* go = root->transform().find("go")->gameObject().getComponent<engine::Button>();

    // This click is dropped and not kept for later: the total below is 12, from the second click
    // alone.
    go->click(); // nothing to call yet: logged, nothing breaks
    // The object is outside the layout's tree, so the listener finds its component by class and
    // not by position under the root.
    Panel& later = e->scenes().activeScene().createObject("controller").addComponent<Panel>();
    go->click();
    // Two calls of open add 1 each and openTen adds 10.
    EXPECT_EQ(later.opened, 12) << "each listener runs once per click, fixed arguments included";

    std::string refused;
    // Here onClick is a single string and not a list. An action the class does not describe is
    // refused while building, without waiting for a click.
    const json unknown = {{"name", "ui2"}, {"kind", "canvas"},
                          {"children", {{{"name", "b"}, {"kind", "button"}, {"onClick", "Panel.close"}}}}};
    EXPECT_FALSE(build(unknown, refused));
    EXPECT_NE(refused.find("'Panel' has no action 'close'"), std::string::npos) << refused;
}

} // namespace
