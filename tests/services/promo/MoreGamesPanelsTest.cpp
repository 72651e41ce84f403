// The more-games panels in play: icons downloaded through the platform, tiles as they arrive,
// the catalogue kept for the run, fallbacks without one, and the tile's store page and shake.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/ScreenLayout.h"
#include "engine/ui/RectTransform.h"
#include "platform/AddressOpener.h"
#include "platform/Platform.h"
#include "platform/ScriptedDownloader.h"
#include "services/promo/PromoRandom.h"
#include "services/promo/Type2Control.h"
#include "services/promo/Type3Control.h"
#include "services/promo/itemMoreGame.h"
#include "services/sdk/ConstantSdk.h"
#include "tests/support/IconFiles.h"
#include "tests/support/Playground.h"

namespace game {
namespace {

// Must equal web_page in the configuration of SetUp, because the tests cut this many characters
// off a tile's address to get its package id.
constexpr const char* kStore = "https://play.google.com/store/apps/details?id=";

// Package and url differ on purpose: tiles open a store page made from the package, while the
// three buttons open the url, and a test can tell which was used.
MoreAppObject app(const std::string& name) {
    MoreAppObject a;
    a.icon = "https://cdn.example/" + name + ".png";
    a.name = name;
    a.id = name;
    a.package_name = "com.example." + name;
    a.url = "https://apps.example/" + name;
    return a;
}

class MoreGamesPanels : public testing::Playground {
protected:
    void SetUp() override {
        Playground::SetUp();
        // Downloader, address opener and configuration are replaced before the scene loads,
        // because its panels use them as soon as they start.
        platform::current().downloads = downloads;
        platform::current().addresses = addresses;
        platform::current().config = platform::GameConfig(nlohmann::json::parse(R"({
            "store": {"web_page": "https://play.google.com/store/apps/details?id="},
            "promo": {"demo_links": ["com.example.one", "com.example.two", "com.example.three"]}})"));
        // Both lists are class-wide and survive scene loads. One left over from an earlier test
        // would decide which tiles show and whether icons are downloaded at all.
        ConstantSdk::listMoreApp.reset();
        Type2Control::ObjLoadProfile.reset();
        load("services/demo");
    }
    void TearDown() override {
        ConstantSdk::listMoreApp.reset();
        Type2Control::ObjLoadProfile.reset();
        platform::resetToStandIns();
    }

    /// A new strip of more games, as the menu shows it.
    engine::GameObject& strip() {
        std::string error;
        // A null result comes with the reason in error. Throwing it ends the test there, as a
        // helper that returns a reference has nothing else to give back.
        engine::GameObject* root = engine::buildScreenLayoutFile(engine.scenes().activeScene(), "ui/layouts/more_games.json", error);
        if (!root) throw std::runtime_error(error);
        // Lets the strip's controls start. The scripted downloads stay where they are, because
        // only advance moves them.
        frames(1);
        return *root;
    }
    /// The strip's tiles: package id of each tile's store page by its x, right to left.
    static std::map<float, std::string, std::greater<>> tiles(engine::GameObject& strip) {
        // Sorted by falling x, so the first app, which sits furthest right, comes first. Two tiles
        // at the same x would fall into one entry and show up as a missing tile.
        std::map<float, std::string, std::greater<>> out;
        engine::Transform* content = strip.transform().find("moreGamesStrip/moreGamesStripView/Content");
        for (engine::Transform* t : content->children()) {
            // Children without an itemMoreGame are passed over. The address has to start with
            // kStore; one shorter than that would make substr throw.
            if (auto* item = t->gameObject().getComponent<itemMoreGame>()) out[t->localPosition().x] = item->urlMore.substr(std::string(kStore).size());
        }
        return out;
    }
    static float contentWidth(engine::GameObject& strip) {
        return strip.transform().find("moreGamesStrip/moreGamesStripView/Content")->gameObject().getComponent<engine::RectTransform>()->sizeDelta().x;
    }
    /// One step of the network, then a frame for the waiting routines.
    void network() {
        // In this order the waiting routines see the new answer in the frame that follows at once.
        // The other way round each tile would come one call later.
        downloads->advance();
        frames(1);
    }

    // Shared with the platform, so that a test can script answers and read the requests while the
    // panels use it. Addresses without an answer fail with the text offline.
    std::shared_ptr<platform::ScriptedDownloader> downloads = std::make_shared<platform::ScriptedDownloader>("offline");
    std::shared_ptr<platform::RecordingAddressOpener> addresses = std::make_shared<platform::RecordingAddressOpener>();
};

TEST_F(MoreGamesPanels, TheFirstStripShowsEachTileAsItsIconArrivesAndLaterStripsAllAtOnce) {
    ConstantSdk::listMoreApp = std::vector<MoreAppObject>{app("one"), app("two"), app("three")};
    // The answers come in the order two, three, one, unlike the list, so the checks show that a
    // tile's place follows from its index and not from its arrival.
    downloads->answer(app("one").icon, testing::iconBytes("png"), 3);
    downloads->refuse(app("two").icon, "HTTP 404", 1);
    downloads->answer(app("three").icon, testing::iconBytes("jpg"), 2);
    engine::GameObject& first = strip();
    // 3·112 + 2·24 + 100; slots from the right end: 378, 242, 106.
    EXPECT_EQ(contentWidth(first), 484.0f);
    EXPECT_TRUE(tiles(first).empty()) << "no tile before its icon";
    ASSERT_TRUE(Type2Control::ObjLoadProfile);
    // The list has one slot for each app from the start, before any icon has arrived.
    EXPECT_EQ(Type2Control::ObjLoadProfile->size(), 3u);
    network();
    using Tiles = std::map<float, std::string, std::greater<>>;
    // Slot i lies at 484 − ((i + 0.5)·112 + i·24 + 50). For the second app, i = 1, that is 484 −
    // (168 + 24 + 50) = 242.
    EXPECT_EQ(tiles(first), (Tiles{{242.0f, "com.example.two"}})) << "a failed icon still shows its app, in its place";
    EXPECT_EQ(engine.log().lines().back(), "E more games: the icon " + app("two").icon +
                                               " is not used (HTTP 404); the picture stays as it was");
    network();
    EXPECT_EQ(tiles(first), (Tiles{{242.0f, "com.example.two"}, {106.0f, "com.example.three"}}));
    network();
    const Tiles all{{378.0f, "com.example.one"}, {242.0f, "com.example.two"}, {106.0f, "com.example.three"}};
    EXPECT_EQ(tiles(first), all);
    const auto& slots = *Type2Control::ObjLoadProfile;
    EXPECT_EQ(slots[0], (Obj1{"com.example.one", app("one").icon}));
    EXPECT_EQ(slots[1], (Obj1{"com.example.two", ""})) << "the tile keeps its own picture";
    EXPECT_EQ(slots[2], (Obj1{"com.example.three", app("three").icon}));
    EXPECT_EQ(downloads->requested().size(), 3u);

    ConstantSdk::listMoreApp->push_back(app("four")); // not looked at again in this run
    // Built from the kept ObjLoadProfile and not from the catalogue, so it has three tiles
    // although four apps are listed by now.
    engine::GameObject& second = strip();
    EXPECT_EQ(tiles(second).size(), 3u) << "all at once";
    EXPECT_EQ(downloads->requested().size(), 3u) << "with no download";
}

TEST_F(MoreGamesPanels, WithoutACatalogueTheStripShowsItsOwnListAndAnEmptyOneShowsNothing) {
    engine::GameObject& own = strip();
    EXPECT_EQ(tiles(own).size(), 3u);
    EXPECT_FALSE(Type2Control::ObjLoadProfile) << "made only from a catalogue";
    EXPECT_TRUE(downloads->requested().empty());
    // An empty catalogue differs from none. Unset, the strip falls back to its own list; empty, it
    // is taken as it is and gives no tile.
    ConstantSdk::listMoreApp = std::vector<MoreAppObject>{};
    engine::GameObject& empty = strip();
    EXPECT_TRUE(tiles(empty).empty());
    // The general width with n = 0: 0·112 + (0 − 1)·24 + 100 = 76. The gap is still subtracted
    // once, so the width falls below the 100 of the margins.
    EXPECT_EQ(contentWidth(empty), 100.0f - 24.0f);
    ASSERT_TRUE(Type2Control::ObjLoadProfile);
    EXPECT_TRUE(Type2Control::ObjLoadProfile->empty());
}

TEST_F(MoreGamesPanels, TheVerticalListPutsItsFirstAppLowestInTheContentItIsGiven) {
    std::string error;
    const auto layout = engine::readScreenLayout(nlohmann::json::parse(R"({
        "name": "column", "kind": "canvas",
        "children": [{"name": "columnView", "kind": "scrollView", "size": [160, 400], "contentSize": [160, 400],
                      "components": {"Type1Control": {"_rect": "@columnView", "_rectContent": "@columnTiles",
                          "SizeScrollView": [180, 420], "sizeObj": [100, 120], "distanceObj": [0, 20],
                          "ObjMore": "ui/layouts/moregame_tile.json",
                          "ObjProfile": [{"_package": "com.example.one"}, {"_package": "com.example.two"}]}},
                      "children": [{"name": "columnTiles", "kind": "element", "anchorMin": [0, 1], "anchorMax": [0, 1],
                                    "pivot": [0, 1], "sizeDelta": [160, 400]}]}]})"), "column", error);
    ASSERT_TRUE(layout) << error;
    ASSERT_NE(engine::buildScreenLayout(engine.scenes().activeScene(), *layout, error), nullptr) << error;
    frames(1);
    // The layout gives the view 160 by 400, so 180 by 420 can only come from the component's
    // SizeScrollView.
    EXPECT_EQ(component<engine::RectTransform>("columnView").sizeDelta(), glm::vec2(180.0f, 420.0f));
    // 2·120 + 20 + 100 = 360 high; the first at 60 + 50 − 360, the second at −0.5·h − 50.
    EXPECT_EQ(component<engine::RectTransform>("columnTiles").sizeDelta(), glm::vec2(0.0f, 360.0f));
    // Sorted by rising y, so the lowest tile comes first. The x of 90 is half of the 180 set by
    // the component, not of the 160 in the layout.
    std::map<float, std::string> byHeight;
    for (engine::Transform* t : object("columnTiles").transform().children()) {
        EXPECT_EQ(t->localPosition().x, 90.0f) << "centred in the view";
        byHeight[t->localPosition().y] = t->gameObject().getComponent<itemMoreGame>()->urlMore.substr(std::string(kStore).size());
    }
    EXPECT_EQ(byHeight, (std::map<float, std::string>{{-250.0f, "com.example.one"}, {-110.0f, "com.example.two"}}));
}

TEST_F(MoreGamesPanels, ATileOpensItsStorePageAndShakesAfterAWhile) {
    engine::GameObject& own = strip();
    engine::Transform* content = own.transform().find("moreGamesStrip/moreGamesStripView/Content");
    ASSERT_FALSE(content->children().empty());
    auto* item = content->children().front()->gameObject().getComponent<itemMoreGame>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->_img->sprite(), "ui/promo/lantern_drift_icon.svg");
    EXPECT_EQ(item->_rect->sizeDelta(), glm::vec2(112.0f, 112.0f));
    engine::Animator* shake = item->_ani.get();
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->currentState(), "idle");
    // Counts 60 frames to a second. strip() has already run one, so taking off two stays just
    // short of the wait: a wait of 2 s would be 120 frames, with 1 + 118 = 119 run by now.
    frames(static_cast<long>(itemMoreGame::kShakeAfterMin * 60.0f) - 2);
    EXPECT_EQ(shake->currentState(), "idle") << "not before the shortest wait";
    // With the frames before, this comes to 1 − 2 + 4 = 3 frames past the longest wait, so
    // whichever delay was drawn has run out.
    frames(static_cast<long>((itemMoreGame::kShakeAfterMax - itemMoreGame::kShakeAfterMin) * 60.0f) + 4);
    EXPECT_NE(shake->currentState(), "idle") << "by the longest wait it has shaken";
    item->ClickMe();
    EXPECT_EQ(addresses->opened(), (std::vector<std::string>{std::string(kStore) + "com.emberfrost.lanterndrift"}));
}

TEST_F(MoreGamesPanels, TheThreeButtonsShowTheCataloguesIconsAndOpenItsAddressesAtTheTap) {
    ConstantSdk::listMoreApp = std::vector<MoreAppObject>{app("one"), app("two")};
    downloads->answer(app("one").icon, testing::iconBytes("png"));
    // The bytes spell a plain sentence, so this download succeeds and only the decoding fails.
    // That is a different path from a refused download, but the button keeps its picture here too.
    downloads->answer(app("two").icon, {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    // SetUp has already loaded this scene without a catalogue, so it is loaded again for the
    // buttons to start with the two apps.
    load("services/demo");
    frames(2);
    EXPECT_EQ(component<engine::Image>("btnMoreGame1").sprite(), app("one").icon);
    EXPECT_EQ(component<engine::Image>("btnMoreGame2").sprite(), "ui/promo/tidewright_icon.svg") << "bytes that are no icon";
    EXPECT_EQ(component<engine::Image>("btnMoreGame3").sprite(), "ui/promo/stonebloom_icon.svg");
    // Two downloads succeed but just one holds an image, so the line about a decoded picture must
    // appear once.
    int decoded = 0;
    for (const std::string& line : engine.log().lines()) decoded += line == "I Lay dc data anh" ? 1 : 0;
    EXPECT_EQ(decoded, 1);
    (*ConstantSdk::listMoreApp)[0].url = "https://apps.example/one-moved";
    for (const char* b : {"btnMoreGame1", "btnMoreGame2", "btnMoreGame3"}) {
        tap(b);
        frames(1);
    }
    // The catalogue has two apps, so the third button opens the third entry of demo_links as it is
    // written, without the store address in front.
    EXPECT_EQ(addresses->opened(), (std::vector<std::string>{"https://apps.example/one-moved", "https://apps.example/two",
                                                             "com.example.three"}))
        << "read at the tap; a place without an app opens its fallback";
}

TEST_F(MoreGamesPanels, WithoutACatalogueTheButtonsKeepTheirPicturesAndOpenTheFallbacks) {
    // Set but empty, so each of the three buttons is a place without an app.
    ConstantSdk::listMoreApp = std::vector<MoreAppObject>{};
    load("services/demo");
    for (const char* b : {"btnMoreGame1", "btnMoreGame2", "btnMoreGame3"}) {
        tap(b);
        frames(1);
    }
    EXPECT_EQ(addresses->opened(), (std::vector<std::string>{"com.example.one", "com.example.two", "com.example.three"}));
    EXPECT_TRUE(downloads->requested().empty());
    EXPECT_EQ(component<engine::Image>("btnMoreGame1").sprite(), "ui/promo/lantern_drift_icon.svg");
}

TEST_F(MoreGamesPanels, TheRandomTileIsAnyOfItsListWithEqualChanceAndItsCloseQuits) {
    std::vector<int> seen(3);
    // Each index is expected 1000 times, give or take 3000 / 20 = 150. The standard deviation is
    // about 26, so an even choice practically never leaves that range.
    const int picks = 3000;
    for (int k = 0; k < picks; ++k) {
        const int i = randomIndex(seen.size());
        // Stops the test before a value outside the list is used as an index into seen.
        ASSERT_GE(i, 0);
        ASSERT_LT(i, 3);
        ++seen[static_cast<std::size_t>(i)];
    }
    for (int count : seen) EXPECT_NEAR(count, picks / 3, picks / 20);
    Type3Control& pick = component<Type3Control>("demoPick");
    // The tile is looked for as the last child, the place a newly added object takes.
    const auto& tile = pick.gameObject().transform().children().back()->gameObject();
    ASSERT_NE(tile.getComponent<itemMoreGame>(), nullptr) << "the picked app's tile";
    EXPECT_EQ(tile.transform().localPosition(), glm::vec3(pick.PosObj, 0.0f));
    // The pick is random, so the expected package is read from the component instead of being
    // fixed here.
    const std::string package = pick.ObjProfile[static_cast<std::size_t>(pick.a)]._package;
    tap("btnPickOpen");
    frames(1);
    EXPECT_EQ(addresses->opened(), (std::vector<std::string>{kStore + package}));
    // Asked between the two taps, so that the quit seen below can come only from btnPickQuit.
    EXPECT_FALSE(engine.quitRequested());
    tap("btnPickQuit");
    frames(1);
    EXPECT_TRUE(engine.quitRequested());
}

} // namespace
} // namespace game
