// The popups of a player's city or camp and of the player's own, opened by a
// tap on the map: what each shows for its occupant (read as a dump of the
// popup), actions that close the popup and start on a later frame, dimmed
// actions that start nothing; and the list of the heroes a player holds,
// asked for that player alone, listed latest first, whose spinner always ends.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../WorldMapStage.h"
#include "AllianceRanks.h"
#include "Config/LanguageConfig.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/PrisonDataManager.h"
#include "Data/GameUser.h"
#include "Data/User/VipData.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "KingdomList.h"
#include "Logic/Building/Handler/GetCaptureListHandler.h"
#include "Touches.h"
#include "View/Main/PopupLayer.h"
#include "View/World/Window/WorldCaptruedHeroWindowScrollLayer.h"
#include "View/World/Window/WorldPlayerCityJoinAllianceWindow.h"
#include "View/World/Window/WorldPlayerCityWindow.h"
#include "View/World/Window/WorldPlayerCityWithTitleWindow.h"
#include "View/World/Window/WorldSelfCityWindow.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "2d/ScenePicture.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "View/RequestWait.h"
#include "core/Clock.h"
#include "Constants/ui/ui.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The player's kingdom: SetUp gives it to the user and at() uses it unless told otherwise, so a
// bare at(10, 10) lies at home. Kingdom 8 serves the cases where an action must be dimmed or a
// title must not count.
constexpr int kOwnKingdom = 7;
constexpr int kOtherKingdom = 8;

// The kingdom travels as the float z of the point; tap() turns it back into an int for the
// record's server_id.
WorldPoint at(float x, float y, float serverId = kOwnKingdom) { return WorldPoint{x, y, serverId}; }

// Fixture for the city and camp popups. A test sets the player's alliance and rank, stores a tile
// record through tap(), then reads the popup as text or touches a named panel. Much of the state
// lives in singletons, so what SetUp loads or a test changes has to be cleared in TearDown.
class WorldCityWindowsTest : public world_map_test::WorldMapStage {
protected:
    // The base SetUp runs first because it provides the scene that the lines after it use. A
    // failed ASSERT here makes gtest skip the test body, so the tests use windows without checking
    // it again.
    void SetUp() override {
        WorldMapStage::SetUp();
        user()->setId("me");
        user()->setWorldServerId(kOwnKingdom);
        ASSERT_NE(scene->getWorldMapLayer(), nullptr);
        loadAllSheets();
        windows = scene->getWorldWindowLayer();
        ASSERT_NE(windows, nullptr);
        ensurePopupLayer();
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
        // The expected strings hold the captions of the English texts, such as "Resource Help" or
        // "Alliance: None"; changing one of them in the properties file changes these results.
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/language/en.properties");
        WorldDataManager::getInstance()->resetAllData();
        kingdom_list::list({{kOtherKingdom, 1}});
        // Recruiting takes rank 4.
        alliance_ranks::load({{WorldController::kRecruitPrivilege, 4}});
    }
    // Clears the singletons while the scene still stands and leaves the base TearDown for last,
    // the reverse of SetUp.
    void TearDown() override {
        alerts.detach();
        LanguageConfig::getInstance()->clearStringMap();
        AllianceDataManager::getInstance()->setAllianceId("");
        emptyTablesAtTheEngineReset();
        WorldDataManager::getInstance()->resetAllData();
        PrisonDataManager::getInstance()->resetAllData();
        user()->resetAllData();
        WorldMapStage::TearDown();
    }
    static GameUser* user() { return GameUser::getInstance(); }

    // Stores the tile and taps it on the map; the popup it opened.
    WorldTileWindow* tap(const WorldPoint& tile, ValueMap record) {
        // The record is a copy, so stamping the tile on it leaves the caller's map alone: one map
        // can be tapped at several tiles, as the captives record is at (40, 50) and again at (60,
        // 50).
        record["x"] = static_cast<int>(tile.x);
        record["y"] = static_cast<int>(tile.y);
        record["server_id"] = static_cast<int>(tile.z);
        // The record goes in wrapped as a list under "map_data" and is read back by its tile for
        // the popup, so a case also depends on what the data manager keeps of it.
        WorldDataManager::getInstance()->addTileDatas(ValueMap{{"map_data", ValueVector{Value(record)}}});
        // Long after the last scroll, so that the map takes taps.
        engine::Clock::advance(1000);
        // The window layer is asked directly for the popup of this tile; no touch is sent to the
        // map here.
        windows->initWindow(WorldDataManager::getInstance()->getTileData(tile), tile);
        // Null when no popup opened or when it is no WorldTileWindow. dump() takes that and says
        // "none"; other callers assert before they use the pointer.
        return dynamic_cast<WorldTileWindow*>(windows->getWindow());
    }

    // The popup in words: its class, height, the visible action panels with
    // caption (a "-" after a dimmed one) and the captive section.
    static std::string dump(WorldTileWindow* window) {
        if (window == nullptr) return "none";
        std::string out;
        // The plain player window is tried last, so a title or join popup keeps its own word even
        // where it also counts as a player window.
        if (dynamic_cast<WorldSelfCityWindow*>(window)) out = "own";
        else if (dynamic_cast<WorldPlayerCityWithTitleWindow*>(window)) out = "title";
        else if (dynamic_cast<WorldPlayerCityJoinAllianceWindow*>(window)) out = "join";
        else if (dynamic_cast<WorldPlayerCityWindow*>(window)) out = "player";
        else out = "other";
        engine::Widget* root = window->getRootWidget();
        out += " " + std::to_string(static_cast<int>(root->getContentSize().height));
        // Enter panel and camp panel are tested separately, so a popup that showed both would have
        // both in its text and fail the comparison.
        if (dynamic_cast<WorldSelfCityWindow*>(window)) {
            // The city's enter panel or the camp's recall and troops.
            if (ui_get_child_widget(root, "Panel_2")->isVisible())
                out += " enter:" + text(ui_get_child_widget(root, "Panel_2"), "Label_46");
            if (ui_get_child_widget(root, "Panel_4")->isVisible()) {
                // Both camp actions have a button called Button_24, so each is looked up from its
                // own panel and not from the root.
                engine::Widget* camp = ui_get_child_widget(root, "Panel_4");
                out += " recall:" + title(ui_get_child_widget(camp, "Panel_icon1"), "Button_24");
                out += " troops:" + title(ui_get_child_widget(camp, "Panel_icon2"), "Button_24");
            }
        }
        // The own popup gets an empty list because its camp panel contains a Panel_icon1 and a
        // Panel_icon2 too, which are already written above as recall and troops.
        const std::vector<const char*> panels =
            dynamic_cast<WorldSelfCityWindow*>(window) != nullptr
                ? std::vector<const char*>{}
                : std::vector<const char*>{"Panel_icon1",    "Panel_icon2",    "Panel_icon3",   "Panel_bt_icon1",
                                           "Panel_bt_icon2", "Panel_bt_icon3", "Panel_bt_icon4"};
        for (const char* name : panels) {
            engine::Widget* panel = ui_get_child_widget(root, name);
            // Missing and hidden panels leave no trace. As the whole string is compared, an
            // expected text also states which of these panels must not be visible.
            if (panel == nullptr || !panel->isVisible()) continue;
            out += std::string(" ") + name + ":" + text(panel, "Label_46");
            // Which button a panel holds varies, so all four names are tried; one that is not
            // bright adds the dash, as in "Panel_bt_icon2:Scout-".
            for (const char* button : {"Button_21", "Button_22", "Button_23", "Button_24"}) {
                engine::Widget* b = ui_get_child_widget(panel, button);
                if (b != nullptr && !b->isBright()) out += "-";
            }
        }
        // In the expected texts Panel_new2 stands for captives and Panel_new1 is added for a
        // bounty above zero.
        for (const char* name : {"Panel_new1", "Panel_new2"}) {
            engine::Widget* panel = ui_get_child_widget(root, name);
            if (panel != nullptr && panel->isVisible()) out += std::string(" ") + name;
        }
        return out;
    }
    // A button that is not found yields "<missing>" in place of a crash, so the mismatch shows up
    // in the compared text.
    static std::string title(engine::Widget* root, const std::string& name) {
        engine::Button* button = ui_get_child_button(root, name);
        return button != nullptr ? button->getTitleText() : "<missing>";
    }
    static std::string text(engine::Widget* root, const std::string& name) {
        engine::Text* label = ui_get_child_text(root, name);
        return label != nullptr ? label->getString() : "<missing>";
    }
    std::vector<std::string> commands() const { return transport.sentCommands(); }
    // Compares whole command names, so "ja" is not found in a sent "aja".
    bool sent(const std::string& command) const {
        for (const std::string& c : commands())
            if (c == command) return true;
        return false;
    }

    // Taken from the scene in SetUp; null before that.
    WorldWindowLayer* windows = nullptr;
    AlertList alerts;
    stagefixture::Touches touches{scene_test::kViewHeight};
};

// Builds a tile record: type 2 is a city and 3 a camp in these tests. The names contain {0} and
// {1} on purpose, to show whether a popup treats a name as a text pattern. An empty alliance
// empties the short and full names as well. Power and kills are large enough to need thousands
// separators.
ValueMap city(int type, const std::string& occupant, const std::string& alliance) {
    return ValueMap{{"type", type},          {"occupied", occupant},       {"occupied_name", "Ann|{0}"},
                    {"occupied_alliance", alliance}, {"alliance_short_name", alliance.empty() ? "" : "A{1}C"},
                    {"alliance_name", alliance.empty() ? "" : "Full"},      {"power", 1234567},
                    {"kills", 1500},         {"head", 3}};
}

// Opens a popup per kind of occupant and compares it as text. The player is in "mine", so a record
// of that alliance is a fellow member, any other value or an empty one a stranger.
TEST_F(WorldCityWindowsTest, EachOccupantGetsItsPopupFilled) {
    AllianceDataManager::getInstance()->setAllianceId("mine");
    struct Case {
        const char* what;
        WorldPoint tile;
        ValueMap record;
        const char* expected;
    };
    // Returns a copy of the record with the extra fields set; a key present in both takes the new
    // value.
    auto with = [](ValueMap record, const ValueMap& more) {
        for (const auto& [k, v] : more) record[k] = v;
        return record;
    };
    // Every case has its own tile, so no record overwrites another. The heights can be checked by
    // adding: a stranger's city is 450, captives add 110 (560), captives with a bounty 160 (610),
    // the invite panel 60 (510). A bounty of -1 hides the captives as well and leaves 450.
    const Case cases[] = {
        {"an alliance member's city", at(10, 10), city(2, "u1", "mine"),
         "player 450 Panel_icon1:Resource Help Panel_bt_icon3:Profile Panel_bt_icon4:Reinforce"},
        {"another player's city", at(11, 10), city(2, "u2", ""),
         "player 450 Panel_bt_icon1:Profile Panel_bt_icon2:Scout Panel_bt_icon3:Rally Panel_bt_icon4:Attack"},
        {"a city in another kingdom: scout, rally and attack dimmed", at(12, 10, kOtherKingdom), city(2, "u2", "x"),
         "player 450 Panel_bt_icon1:Profile Panel_bt_icon2:Scout- Panel_bt_icon3:Rally- Panel_bt_icon4:Attack-"},
        {"another player's camp", at(13, 10), with(city(3, "u2", "x"), {{"has_capture", true}, {"bounty", 5}}),
         "player 560 Panel_icon2:Attack Panel_bt_icon1:Profile Panel_bt_icon2:Scout"},
        {"captives without bounty", at(14, 10), with(city(2, "u2", "x"), {{"has_capture", true}}),
         "player 560 Panel_bt_icon1:Profile Panel_bt_icon2:Scout Panel_bt_icon3:Rally Panel_bt_icon4:Attack "
         "Panel_new2"},
        {"captives with a bounty", at(15, 10), with(city(2, "u2", "x"), {{"has_capture", true}, {"bounty", 1500}}),
         "player 610 Panel_bt_icon1:Profile Panel_bt_icon2:Scout Panel_bt_icon3:Rally Panel_bt_icon4:Attack "
         "Panel_new1 Panel_new2"},
        {"captives with a negative bounty", at(16, 10), with(city(2, "u2", "x"), {{"has_capture", true}, {"bounty", -1}}),
         "player 450 Panel_bt_icon1:Profile Panel_bt_icon2:Scout Panel_bt_icon3:Rally Panel_bt_icon4:Attack"},
        {"an owner without alliance, the player recruiting", at(17, 10), city(2, "u3", ""),
         "join 510 Panel_icon1:Invite Panel_bt_icon1:Profile Panel_bt_icon2:Scout Panel_bt_icon3:Rally "
         "Panel_bt_icon4:Attack"},
        {"the own city with captives", at(18, 10), with(city(2, "me", ""), {{"has_capture", true}}),
         "own 510 enter:Enter Panel_new2"},
        {"the own city with a bounty", at(18, 11), with(city(2, "me", ""), {{"has_capture", true}, {"bounty", 9}}),
         "own 560 enter:Enter Panel_new1 Panel_new2"},
        {"the own camp keeps the layout's height", at(19, 10), with(city(3, "me", ""), {{"has_capture", true}}),
         "own 510 recall:Recall troops:Troops"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rank stays for the cases after this one, which are all the player's own tiles.
        // Placed earlier, it could turn "another player's city", also without an alliance, from
        // "player" into "join".
        if (std::string(c.what).find("recruiting") != std::string::npos) {
            // A recruiter: the member record of the privilege to invite.
            AllianceDataManager::getInstance()->getMemberInfo()->setAlliancePrivilege(4);
        }
        WorldTileWindow* window = tap(c.tile, c.record);
        EXPECT_EQ(dump(window), c.expected);
        // Closes the popup, so the next case cannot read this one if its own fails to open.
        windows->hideAllWindows();
    }
}

// Checks the texts filled in for a stranger: braces in names survive, numbers are grouped, and the
// alliance tag stands in brackets before the name.
TEST_F(WorldCityWindowsTest, TheOwnersCardShowsNamesAsTheyAre) {
    AllianceDataManager::getInstance()->setAllianceId("mine");
    ValueMap record = city(2, "u2", "theirs");
    record["has_capture"] = true;
    record["bounty"] = 1500;
    // Zero rank and zero VIP status are what hides the two badges checked further down.
    record["privilege"] = 0;
    record["vip_status"] = 0;
    WorldTileWindow* window = tap(at(20, 30), record);
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    EXPECT_EQ(text(root, "Label_top"), "Ann|{0}");
    EXPECT_EQ(text(root, "Label_41"), "(A{1}C)Ann|{0}");
    EXPECT_EQ(text(root, "Label_32"), "Power: 1,234,567");
    EXPECT_EQ(text(root, "Label_33"), "Kills: 1,500");
    EXPECT_EQ(text(root, "Label_34"), "Alliance: (A{1}C)Full");
    EXPECT_EQ(text(root, "Label_35"), "Kingdom: #7");
    EXPECT_EQ(text(root, "Label_36"), "Coordinates: #7 X:20 Y:30");
    EXPECT_EQ(text(root, "Label_54"), "1,500");
    // The name is put into a longer sentence here, the place where a second round of replacement
    // would swallow its {0}.
    EXPECT_EQ(text(root, "Label_57"), "(A{1}C)Ann|{0} holds captured heroes. Capture him to claim the bounty.");
    // Neither badge: the owner line starts its row.
    engine::Widget* row = ui_get_child_widget(root, "Panel_31");
    engine::Widget* rank = ui_get_child_widget(row, "Image_30");
    engine::Widget* label = ui_get_child_widget(row, "Label_41");
    EXPECT_FALSE(rank->isVisible());
    EXPECT_FALSE(ui_get_child_widget(row, "Image_31")->isVisible());
    // Compares left edges, position minus anchor times width, because the label and the badge may
    // have different anchors and widths.
    EXPECT_FLOAT_EQ(label->getPositionX() - label->getAnchorPoint().x * label->getContentSize().width,
                    rank->getPositionX() - rank->getAnchorPoint().x * rank->getContentSize().width);
    windows->hideAllWindows();

    // Without an alliance the brackets must disappear altogether and the alliance line must read
    // "None".
    ValueMap bare = city(2, "u4", "");
    WorldTileWindow* plain = tap(at(21, 30), bare);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(text(plain->getRootWidget(), "Label_41"), "Ann|{0}");
    EXPECT_EQ(text(plain->getRootWidget(), "Label_34"), "Alliance: None");
}

TEST_F(WorldCityWindowsTest, TheKingSeesTheOwnersTitleOfThisKingdomOnly) {
    // Makes the player king of kingdom 7. This has to be stored before the taps, since it is what
    // turns the stranger's popup into the "title" one.
    WorldDataManager::getInstance()->addKingdomWarData(
        ValueMap{{"server_id", kOwnKingdom}, {"status", 2}, {"kingdom_uid", "me"}});
    struct Case {
        const char* what;
        ValueVector titles;
        const char* expected;
    };
    // One title as the record lists it: its id and the kingdom that granted it.
    auto title = [](int id, int server) { return Value(ValueMap{{"kingdom_title", id}, {"world_server_id", server}}); };
    // Title 3 of kingdom 8 alone still offers "Grant Title". In the last case the title of kingdom
    // 7 comes second in the list, so looking at the first entry only would fail.
    const Case cases[] = {
        {"an owner without title", ValueVector{},
         "title 510 Panel_icon1:Grant Title Panel_bt_icon1:Profile Panel_bt_icon2:Scout Panel_bt_icon3:Rally "
         "Panel_bt_icon4:Attack"},
        {"a title of another kingdom only", ValueVector{title(3, kOtherKingdom)},
         "title 510 Panel_icon1:Grant Title Panel_bt_icon1:Profile Panel_bt_icon2:Scout Panel_bt_icon3:Rally "
         "Panel_bt_icon4:Attack"},
        {"a title of this kingdom", ValueVector{title(3, kOtherKingdom), title(4, kOwnKingdom)},
         "title 510 Panel_icon1:Revoke Title Panel_bt_icon1:Profile Panel_bt_icon2:Scout Panel_bt_icon3:Rally "
         "Panel_bt_icon4:Attack"},
    };
    // Counts up so that each case taps a fresh tile: (90, 90), (91, 90), (92, 90).
    float x = 90;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ValueMap record = city(2, "u2", "");
        record["kingdom_titles"] = c.titles;
        WorldTileWindow* window = tap(at(x++, 90), record);
        // Compared before the null check because dump() accepts null; a popup that did not open is
        // then reported as "none" before the test stops.
        EXPECT_EQ(dump(window), c.expected);
        ASSERT_NE(window, nullptr);
        // The title panel closes the popup; its window opens on a later frame.
        EXPECT_TRUE(windows->onClick(touches.on(window->getRootWidget(), "Panel_icon1")));
        EXPECT_EQ(windows->getWindow(), nullptr);
        // Lets the delayed action run within its own case, not during the next one's tap.
        step();
    }
}

// Written beside the test program (build/<preset>/tests/pictures/) to be
// looked at, with the scene's dump.
TEST_F(WorldCityWindowsTest, AnotherPlayersCityPopupIsDrawn) {
    AllianceDataManager::getInstance()->setAllianceId("mine");
    ValueMap record = city(2, "u2", "theirs");
    record["has_capture"] = true;
    record["bounty"] = 1500;
    // Rank and VIP are set here, unlike in the card test where zeros hide both badges.
    record["privilege"] = 2;
    record["vip_status"] = 1;
    record["vip"] = 5;
    WorldTileWindow* window = tap(at(120, 130), record);
    ASSERT_NE(dynamic_cast<WorldPlayerCityWindow*>(window), nullptr);
    // Drawn alone, at its own size from the picture's corner.
    window->setScale(1);
    // Anchor times size puts the lower left corner at the origin: with an anchor of 0.5 and a
    // height of 450, y would be 225.
    window->setPosition(engine::Vec2(window->getAnchorPoint().x * window->getContentSize().width,
                                     window->getAnchorPoint().y * window->getContentSize().height));
    step();
    // The path is relative to the working directory; a folder that already exists is no error.
    std::filesystem::create_directories("pictures");
    std::ofstream("pictures/world_player_city.txt") << scene->dump();
    const engine::ScenePictureResult picture =
        engine::writeScenePicture(window, "pictures/world_player_city.png", window->getContentSize());
    ASSERT_TRUE(picture.written) << picture.error;
    // A lower bound only: it catches a picture that was written but came out nearly empty, and
    // leaves room for layout changes.
    EXPECT_GE(picture.nodesDrawn, 30);
}

// Each case touches one panel and looks for its command twice: not yet sent right after the touch,
// sent after one step.
TEST_F(WorldCityWindowsTest, ATappedActionClosesThePopupAndStartsOnALaterFrame) {
    struct Case {
        const char* what;
        ValueMap record;
        bool recruiter;
        const char* panel;
        const char* command;
    };
    ValueMap captives = city(2, "u2", "");
    captives["has_capture"] = true;
    // Differs from the tile's kingdom 7, so the 3 expected in the request below can only have come
    // from this field.
    captives["user_server_id"] = 3;
    ValueMap open = city(2, "u5", "ally");
    // The flag decides between two commands on the same panel: "ja" joins at once, "aja" applies
    // when it is absent.
    open["is_open"] = true;
    const Case cases[] = {
        {"the captive list of another city", captives, false, "Button_58", "gcal"},
        {"an invitation of an owner without alliance", city(2, "u3", ""), true, "Panel_icon1", "iam"},
        {"joining an open alliance", open, false, "Panel_icon1", "ja"},
        {"applying to a closed one", city(2, "u6", "closed"), false, "Panel_icon1", "aja"},
    };
    float x = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for every case: the recruiter needs an alliance to invite into, while joining
        // and applying are for a player who has none.
        AllianceDataManager::getInstance()->setAllianceId(c.recruiter ? "mine" : "");
        if (c.recruiter) AllianceDataManager::getInstance()->getMemberInfo()->setAlliancePrivilege(4);
        // Empties the record of sent commands, so that neither check below sees those of an
        // earlier case.
        transport.clear();
        WorldTileWindow* window = tap(at(x++, 50), c.record);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(windows->onClick(touches.on(window->getRootWidget(), c.panel)));
        EXPECT_EQ(windows->getWindow(), nullptr);
        EXPECT_FALSE(sent(c.command));
        step();
        EXPECT_TRUE(sent(c.command));
    }
    // The captive list asks for that city's player.
    transport.clear();
    AllianceDataManager::getInstance()->setAllianceId("");
    WorldTileWindow* window = tap(at(60, 50), captives);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(windows->onClick(touches.on(window->getRootWidget(), "Button_58")));
    step();
    // Without this flag the loop would pass when no "gcal" was sent at all. Other commands may be
    // in the list, since the map sends its own.
    bool asked = false;
    for (const SFSExtensionRequest& request : transport.sent()) {
        if (request.getCommand() != "gcal") continue;
        asked = true;
        EXPECT_EQ(request.getParams().at("target_uid").asString(), "u2");
        EXPECT_EQ(request.getParams().at("target_server_id").asInt(), 3);
    }
    EXPECT_TRUE(asked);
}

TEST_F(WorldCityWindowsTest, ADimmedActionOrAMissCloseOrKeepThePopupAndStartNothing) {
    for (const char* panel : {"Panel_bt_icon2", "Panel_bt_icon3", "Panel_bt_icon4"}) {
        SCOPED_TRACE(panel);
        transport.clear();
        // The tile lies in kingdom 8, which is what dims scouting, rallying and attacking.
        WorldTileWindow* window = tap(at(70, 70, kOtherKingdom), city(2, "u2", ""));
        ASSERT_NE(window, nullptr);
        // A dimmed action still takes the tap and closes the popup; only the action itself is left
        // out.
        EXPECT_TRUE(windows->onClick(touches.on(window->getRootWidget(), panel)));
        EXPECT_EQ(windows->getWindow(), nullptr);
        // Three frames, two more than the real actions above need to send their command, so a
        // delayed start would be noticed.
        step(1.0f / 60, 3);
        EXPECT_TRUE(alerts.empty());
        EXPECT_TRUE(scene->getPopupLayer()->getWindows().empty());
        // Only the map's own streaming of its blocks.
        for (const std::string& command : commands()) EXPECT_TRUE(command == "nlm" || command == "sma") << command;
    }
    // A tap inside that hits no action keeps the popup; a camp has no captive button.
    ValueMap camp = city(3, "u2", "");
    camp["has_capture"] = true;
    WorldTileWindow* window = tap(at(71, 70), camp);
    ASSERT_NE(window, nullptr);
    // Asks the popup itself, not the window layer. False means the tap was not used, and the popup
    // remains for the second check, where Button_58 is refused although the camp's record has
    // captives.
    EXPECT_FALSE(window->onClick(touches.on(window->getRootWidget(), "Label_33")));
    EXPECT_FALSE(window->onClick(touches.on(window->getRootWidget(), "Button_58")));
}

TEST_F(WorldCityWindowsTest, TheOwnCityPopupOffersEnteringAndItsCampRecallAndTroops) {
    struct Case {
        const char* what;
        int rank;
        bool vip;
        float nameX;
    };
    // The name starts at 80 with no badges and moves 94 to the right, to 174, when both the rank
    // and the VIP badge stand before it.
    const Case cases[] = {{"no rank, no VIP", 0, false, 80}, {"rank and VIP", 3, true, 174}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rank and alliance go together: rank 0 is stored with an empty alliance id.
        AllianceDataManager::getInstance()->addMemberInfo(
            {{"id", "me"}, {"alliance_id", c.rank > 0 ? "mine" : ""}, {"privilege", c.rank}});
        // For the own city the VIP state is set on the user's own data; the tile record made by
        // city() has no VIP fields.
        const std::shared_ptr<VipData> vip = user()->getVipData();
        ASSERT_NE(vip, nullptr);
        vip->setActive(c.vip ? 1 : 0);
        vip->setLevel(4);
        WorldTileWindow* window = tap(at(80, 80), city(2, "me", ""));
        ASSERT_NE(window, nullptr);
        engine::Widget* row = ui_get_child_widget(window->getRootWidget(), "Panel_31");
        EXPECT_FLOAT_EQ(ui_get_child_widget(row, "Label_41")->getPositionX(), c.nameX);
        // Both cases use tile (80, 80), so the popup is closed before the changed player opens it
        // again.
        windows->hideAllWindows();
    }
    WorldTileWindow* camp = tap(at(81, 80), city(3, "me", ""));
    ASSERT_NE(camp, nullptr);
    engine::Widget* root = camp->getRootWidget();
    EXPECT_EQ(text(root, "Label_top"), "Camp");
    EXPECT_FALSE(ui_get_child_widget(root, "Panel_2")->isVisible());
    EXPECT_TRUE(ui_get_child_widget(root, "Panel_4")->isVisible());
    transport.clear();
    // Looked up inside Panel_4, the visible camp panel, and touched as a node, because the name
    // Panel_icon1 alone does not say which panel is meant.
    engine::Widget* recall = ui_get_child_widget(ui_get_child_widget(root, "Panel_4"), "Panel_icon1");
    EXPECT_TRUE(windows->onClick(touches.onNode(recall)));
    EXPECT_EQ(windows->getWindow(), nullptr);

    // The own city's prisoner button, hidden without captives, takes no tap.
    WorldTileWindow* home = tap(at(82, 80), city(2, "me", ""));
    ASSERT_NE(home, nullptr);
    // The own city's height without captives; with them it is 510 in the table of the first test,
    // the same 110 more as for a stranger.
    EXPECT_EQ(static_cast<int>(home->getRootWidget()->getContentSize().height), 400);
    EXPECT_FALSE(home->onClick(touches.on(home->getRootWidget(), "Button_48")));
}

// ---- The captured heroes list.

ValueMap capture(const std::string& uid, const std::string& hero, const std::string& alliance, int64_t time) {
    // One captive as the server's answer lists it. The nickname is derived from the uid, so a row
    // can be traced to its record. The time travels as a double, which is exact for whole numbers
    // up to 2^53.
    return ValueMap{{"capture_uid", uid}, {"hero_name", hero}, {"nickname", "Owner " + uid},
                    {"alliance_short_name", alliance}, {"capture_time", static_cast<double>(time)}};
}

// Adds to the popup fixture what a captive list needs: a frame for its spinner, a list placed in
// the scene, and answers handed to the handler without any network.
class CapturedHeroListTest : public WorldCityWindowsTest {
protected:
    void SetUp() override {
        WorldCityWindowsTest::SetUp();
        // Registers a plain 32 x 32 frame under the name the spinner is drawn with, so the tests
        // need no picture file.
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture::createWithSize("spinner", 32, 32), engine::Rect(0, 0, 32, 32)),
            RequestWait::kFrame);
    }
    void TearDown() override {
        // The frame cache is shared by all tests, so the frame is taken out again.
        engine::SpriteFrameCache::getInstance().removeSpriteFrameByName(RequestWait::kFrame);
        WorldCityWindowsTest::TearDown();
    }
    WorldCaptruedHeroWindowScrollLayer* list(int serverId, const std::string& uid) {
        WorldCaptruedHeroWindowScrollLayer* layer = WorldCaptruedHeroWindowScrollLayer::create();
        if (layer == nullptr) return nullptr;
        layer->setContentSize(engine::Size(560, 500));
        scene->addChild(layer);
        // Comes last, when the layer has its size and is part of the scene.
        layer->showHeroList(serverId, uid);
        return layer;
    }
    // The answer, naming its player when uid is given.
    static void answer(const ValueVector& records, const std::string& uid = "", int serverId = 0) {
        // With an empty uid the answer has no target fields at all, which is the case the handler
        // must settle by itself.
        ValueMap params{{"capture_list", Value(records)}};
        if (!uid.empty()) {
            params["target_uid"] = uid;
            params["target_server_id"] = serverId;
        }
        GetCaptureListHandler::getInstance()->onSuccess(params);
    }
};

TEST_F(CapturedHeroListTest, ListsThatPlayersHeroesLatestFirstAndLeavesTheOwnPrisonAlone) {
    // A captive of the player's own, stored first, to show that answers for the lists do not touch
    // the own prison.
    PrisonDataManager::getInstance()->addPrisonData(capture("mine1", "Kept", "", 50));
    WorldCaptruedHeroWindowScrollLayer* first = list(3, "u2");
    // Asked for after u2, which makes u3 the player that an answer without a name belongs to.
    WorldCaptruedHeroWindowScrollLayer* second = list(4, "u3");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isTurning());
    ASSERT_NE(first->getSpinner(), nullptr);
    step(1.0f / 60, 2);
    // Two frames bring the spinner to 60 degrees, 30 a frame if it starts from zero.
    EXPECT_FLOAT_EQ(first->getSpinner()->getRotation(), 60);

    // An answer about u2 fills only its list.
    answer(ValueVector{Value(capture("c1", "Early", "", 100)), Value(capture("c2", "Late", "AB", 300)),
                       Value(capture("c3", "Middle", "", 200))},
           "u2", 3);
    EXPECT_FALSE(first->isTurning());
    EXPECT_EQ(first->getSpinner(), nullptr);
    EXPECT_TRUE(second->isTurning());
    EXPECT_TRUE(second->getRowWidgets().empty());
    const auto& rows = first->getRowWidgets();
    ASSERT_EQ(rows.size(), 3u);
    // The answer comes in the order 100, 300, 200; the rows must follow the capture time
    // downwards: 300, 200, 100.
    const char* heroes[] = {"Late", "Middle", "Early"};
    const char* owners[] = {"(AB)Owner c2", "Owner c3", "Owner c1"};
    // Rows are 32 apart, going down: 333, 301, 269.
    const float ys[] = {333, 301, 269};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text(rows[i], "Label_20"), heroes[i]);
        EXPECT_EQ(text(rows[i], "Label_21"), owners[i]);
        EXPECT_FLOAT_EQ(rows[i]->getPositionY(), ys[i]);
        // The second background marks every other row, beginning with the first.
        EXPECT_EQ(ui_get_child_widget(rows[i], "Image_bg2")->isVisible(), i % 2 == 0);
    }
    // 135 of fixed height plus 3 rows of 32. The twelve rows further down give 135 + 384 = 519.
    EXPECT_FLOAT_EQ(first->getActualHeight(), 135 + 96);
    // The player's own prison keeps its record.
    EXPECT_NE(PrisonDataManager::getInstance()->getPrisonData("mine1"), nullptr);
    // Exactly one record: none of the three heroes listed for u2 was added to the own prison.
    EXPECT_EQ(PrisonDataManager::getInstance()->getPrisonDatas().size(), 1u);

    // An answer that names nobody is about the player asked for last (u3);
    // the first list keeps its rows.
    ValueVector twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back(Value(capture("d" + std::to_string(i), "H", "", i)));
    answer(twelve);
    EXPECT_EQ(second->getRowWidgets().size(), 12u);
    EXPECT_FLOAT_EQ(second->getActualHeight(), 519);
    EXPECT_EQ(first->getRowWidgets().size(), 3u);
}

TEST_F(CapturedHeroListTest, TheSpinnerEndsOnAnErrorOrAfterItsTime) {
    WorldCaptruedHeroWindowScrollLayer* failed = list(3, "u2");
    ASSERT_NE(failed, nullptr);
    // The error names no player either, yet it must end the spinner of the list that is waiting.
    GetCaptureListHandler::getInstance()->onError(500, ValueMap());
    EXPECT_FALSE(failed->isTurning());
    EXPECT_EQ(failed->getSpinner(), nullptr);
    EXPECT_TRUE(failed->getRowWidgets().empty());

    WorldCaptruedHeroWindowScrollLayer* waiting = list(3, "u7");
    ASSERT_NE(waiting, nullptr);
    // 29 seconds in steps of one must not end the wait and 31 must, so the limit lies between the
    // two. Changing the list's waiting time means changing both counts.
    step(1.0f, 29);
    EXPECT_TRUE(waiting->isTurning());
    step(1.0f, 2);
    EXPECT_FALSE(waiting->isTurning());
    EXPECT_EQ(waiting->getSpinner(), nullptr);
    // The list gave up: a late answer naming nobody is the player's own
    // prison again, and the list stays empty.
    answer(ValueVector{Value(capture("c1", "Late", "", 1))});
    EXPECT_TRUE(waiting->getRowWidgets().empty());
    // With no list waiting any more, the unnamed answer is stored in the own prison, the opposite
    // of what happened to the twelve records for u3.
    EXPECT_NE(PrisonDataManager::getInstance()->getPrisonData("c1"), nullptr);
}

}  // namespace
