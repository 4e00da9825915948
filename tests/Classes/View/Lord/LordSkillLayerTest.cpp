/*
 * Opens a hero's skill trees, taps them and checks both what they show and what they send. The own
 * hero is stored in GameUser first and its tree is drawn without a request, while another player's
 * tree waits for the "ghi" command's reply. The tests read the commands from the recording
 * transport, then end a wait with an answer, a refusal or enough time. GameUser, the scene and the
 * transport are shared by the cases of a loop, so each round sets its hero or player anew and
 * closes the opened layers at its end.
 */
#include <functional>
#include "TableReset.h"
#include <memory>
#include <string>
#include <vector>

#include "../../Config/TableDatabaseFile.h"
#include "../NewAlliance/Popup/AlliancePopupProbe.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "LordStage.h"
#include "View/Lord/Hero/LordSkillLayer.h"
#include "View/UIManager.h"
#include "ui/Button.h"

namespace {

using namespace lord_test;

// The sample skills: 1001 (1;2) and 1002 (1;4) open; 1003 (2;1) needs 1001 at
// 1; 1004 (2;3) and 1005 (2;5) need 1001 and 1002 at 3; 1006 (3;3) needs
// 1004 and 1005 at 2. Monster skills 2001 (1;2) and 2002 (2;2, needs 2001 at 2).
class LordSkillLayerTest : public LordStage {
protected:
    void SetUp() override {
        LordStage::SetUp();
        // After the stage has set its search paths: the file's folder joins them.
        tables = std::make_unique<TableDatabaseFile>();
        // A failed assertion here leaves SetUp() at once, and GoogleTest then does not run the
        // test's body, so no test works on an empty table.
        ASSERT_TRUE(tables->loadSample());
        ConfigManager::getInstance()->loadConfig();
    }
    // The own hero with the skill levels and points.
    static void ownHero(const ValueMap& skills, int points, int monsterPoints) {
        // Loops call this again for the same player, and the new levels and points then have to
        // take the place of the old ones. The hero is added first because setGeneral() is given
        // the entry that getGeneral() finds.
        GameUser::getInstance()->addGeneral({{"target_id", Value(kPlayer)},
                                             {"skill_point", Value(points)},
                                             {"monster_point", Value(monsterPoints)},
                                             {"skill_tree", Value(skills)}});
        GameUser::getInstance()->setGeneral(GameUser::getInstance()->getGeneral(kPlayer));
    }
    // The screen opened as the hero screens open it, its sheets loaded.
    LordSkillLayer* open(const std::string& id) {
        // On return the own hero's tree is built. For another player the request is still waiting,
        // and the tree appears only after the test delivers the reply. The result is null if the
        // layer can't be created.
        LordSkillLayer* screen = LordSkillLayer::create();
        if (screen == nullptr) return nullptr;
        screen->updateLord(id);
        UIManager::getInstance()->openLayer(screen);
        step();
        sheetLoaded();
        return screen;
    }
    // Gives null for an id that has no item in the tree, so callers pass only ids that the sample
    // places there.
    static engine::Widget* item(LordSkillTreeLayer* tree, int id) {
        const auto& items = tree->getTreeItems();
        const auto found = items.find(id);
        return found != items.end() ? found->second : nullptr;
    }

    // Made in SetUp() and not with the fixture, since it has to come after the stage's search
    // paths; it then lasts until the test ends.
    std::unique_ptr<TableDatabaseFile> tables;
};

TEST_F(LordSkillLayerTest, TheOwnTreeShowsItsSkillsOnTheGridWithTheirStates) {
    // Level 3 in 1001 but only 1 in 1002 splits the second row: 1003 needs just 1001, while 1004
    // and 1005 need both at 3.
    ownHero({{"1001", Value(3)}, {"1002", Value(1)}}, 2, 12345);
    LordSkillLayer* screen = open(kPlayer);
    ASSERT_NE(screen, nullptr);
    // The own hero's data is already stored, so opening sends nothing and leaves no spinner.
    EXPECT_TRUE(sent("ghi").empty());
    EXPECT_EQ(screen->getRequestingSprite(), nullptr);
    LordSkillTreeLayer* tree = screen->getSkillTreeLayer();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->isTreeBuilt());
    // The monster tree is not built until its tab is chosen.
    EXPECT_EQ(screen->getMonsterTreeLayer(), nullptr);
    EXPECT_EQ(tree->getTreeItems().size(), 6u);
    EXPECT_EQ(textOf(screen->getSkillPointPanel(), "Label_13"),
              game::ui::getText("160703", std::vector<std::string>{"2"}));
    // Row 1, column 2 at (30 + 110, top); row 2, column 5 at (30 + 440, top - 270).
    EXPECT_FLOAT_EQ(item(tree, 1001)->getPositionX(), 140);
    // Columns are 110 apart and start at 30, so the fifth stands at 30 + 4 * 110 = 470.
    EXPECT_FLOAT_EQ(item(tree, 1005)->getPositionX(), 470);
    EXPECT_FLOAT_EQ(item(tree, 1001)->getPositionY() - item(tree, 1005)->getPositionY(), 270);
    // 1003 is open at level 0 because 1001 has reached 1. 1004 is locked because 1002 has 1 of the
    // 3 levels it needs, and 1006 because 1004 and 1005 are at 0. An id outside the table, 9999,
    // counts as locked.
    const struct {
        int id;
        TreeItemStatus status;
        std::string level;
    } cases[] = {{1001, TreeItemStatus::Unlocked, "3/5"}, {1002, TreeItemStatus::Unlocked, "1/5"}, {1003, TreeItemStatus::Unlocked, "0/3"},
                 {1004, TreeItemStatus::Locked, "0/3"}, {1006, TreeItemStatus::Locked, "0/1"}, {9999, TreeItemStatus::Locked, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(tree->getTreeItemStatus(c.id), c.status);
        // 9999 has no item, so there is no label to read; without this the lookups below would be
        // given null.
        if (c.level.empty()) continue;
        EXPECT_EQ(textOf(item(tree, c.id), "Label_2"), c.level);
        EXPECT_EQ(shown(item(tree, c.id), "Image_lock"), c.status == TreeItemStatus::Locked);
    }
    // The reset bar stands under the lowest row.
    EXPECT_LT(tree->getResetWidget()->getPositionY(), item(tree, 1006)->getPositionY());
    // Something has been learned, so there is something to reset.
    EXPECT_TRUE(tree->getResetButton()->isBright());
}

TEST_F(LordSkillLayerTest, TheMonsterTabSwitchesTreesAndShowsItsPoints) {
    ownHero({{"1001", Value(1)}}, 2, 12345);
    LordSkillLayer* screen = open(kPlayer);
    // The tap lands on the label inside the tab, so it also shows that the label doesn't keep the
    // touch from the tab.
    tapNode(ui_get_child_widget(screen->getMonsterTab(), "Label_14"));
    EXPECT_EQ(screen->getTreeType(), 1);
    ASSERT_NE(screen->getMonsterTreeLayer(), nullptr);
    // The first tree is hidden, not removed: it can still be reached while the monster tree is
    // shown.
    EXPECT_FALSE(screen->getSkillTreeLayer()->isVisible());
    EXPECT_TRUE(screen->getMonsterTreeLayer()->isVisible());
    EXPECT_EQ(screen->getMonsterTreeLayer()->getTreeItems().size(), 2u);
    // The one points panel serves both trees: it showed the skill points 2 and now shows the
    // monster points, with another text and grouped by thousands.
    EXPECT_EQ(textOf(screen->getSkillPointPanel(), "Label_13"),
              game::ui::getText("160704", std::vector<std::string>{"12,345"}));
    step();
    // No monster skill learned: its reset stays dim.
    EXPECT_FALSE(screen->getMonsterTreeLayer()->getResetButton()->isBright());
    // A second tap on the open tab changes nothing; it does not switch back to the first tree.
    tapNode(ui_get_child_widget(screen->getMonsterTab(), "Label_14"));
    EXPECT_EQ(screen->getTreeType(), 1);
}

TEST_F(LordSkillLayerTest, AnotherPlayersTreeIsFetchedAndEachWaitEnds) {
    ownHero({}, 1, 1);
    // Every case asks for a player of its own, so hero data that the answer stored for u7 can't
    // serve the next case.
    const struct {
        const char* label;
        std::string id;
        std::function<void()> end;
        bool tree;
    } cases[] = {
        {"answer", "u7",
         [] {
             // Only the answer names its player. The refusal below carries just a status and has
             // to end the wait all the same.
             deliver("eghi", {{"target_id", Value("u7")}, {"skill_tree", Value(ValueMap{{"1001", Value(2)}})}});
         },
         true},
        {"refusal", "u8", [] { deliver("eghi", {{"response_status", Value(500)}}); }, false},
        {"time-out", "u9", [] { step(1.0f, RequestWait::kTimeoutMs / 1000 + 1); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Drops what earlier cases sent, so the check below sees this opening's request alone.
        transport.clear();
        LordSkillLayer* screen = open(c.id);
        EXPECT_EQ(sent("ghi"), std::vector<std::string>{"target_id=" + c.id + " "});
        EXPECT_TRUE(screen->isRequestingHero());
        EXPECT_NE(screen->getRequestingSprite(), nullptr);
        c.end();
        EXPECT_FALSE(screen->isRequestingHero());
        EXPECT_EQ(screen->getRequestingSprite(), nullptr);
        // A refusal or a time-out leaves the screen open but without a tree.
        EXPECT_EQ(screen->getSkillTreeLayer() != nullptr, c.tree);
        if (c.tree) {
            LordSkillTreeLayer* tree = screen->getSkillTreeLayer();
            // The level comes from the reply, not from the own hero, who has learned nothing.
            EXPECT_EQ(textOf(item(tree, 1001), "Label_2"), "2/5");
            tapNode(item(tree, 1001));  // another player's skill opens nothing
            EXPECT_EQ(tree->getLearnWindow(), nullptr);
            step();
            EXPECT_FALSE(tree->getResetButton()->isBright());
        }
        // The next case has to open a new screen, not find this one still in the scene.
        UIManager::getInstance()->getMainScene()->closeUILayers();
        step();
    }
}

TEST_F(LordSkillLayerTest, TheLearnWindowExplainsTheSkillAndLearnsOnePoint) {
    // 1001 at 3 more than meets what 1003 asks for, and two points leave one over after learning.
    ownHero({{"1001", Value(3)}}, 2, 0);
    LordSkillLayer* screen = open(kPlayer);
    LordSkillTreeLayer* tree = screen->getSkillTreeLayer();
    tapNode(item(tree, 1003));  // "load", not a percentage: values 500, 1,000, 2,000
    engine::Widget* window = tree->getLearnWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(tree->getMaskLayer()->isVisible());
    EXPECT_TRUE(tree->isWindowShowing());
    EXPECT_EQ(textOf(window, "Label_2"), game::ui::getText("900300", std::vector<std::string>{"0", "3"}));
    engine::Widget* below = ui_get_child_widget(window, "Panel_5");
    EXPECT_TRUE(below->isVisible());
    // The lower panel sets the present level beside the next: nothing at level 0 on the left, 500
    // for level 1 on the right.
    EXPECT_EQ(textOf(below, "Label_tleft"), game::ui::getText("160800", std::vector<std::string>{"0"}));
    EXPECT_EQ(textOf(below, "Label_tright"), game::ui::getText("160801", std::vector<std::string>{"500"}));
    EXPECT_TRUE(tree->getLearnButton()->isBright());

    // The second tap comes while the first one's request is waiting, and must not send another: a
    // double tap would otherwise ask for two points.
    tapNode(tree->getLearnButton());
    tapNode(tree->getLearnButton());
    EXPECT_EQ(sent("lsp"), std::vector<std::string>{"skill_id=1003 "});
    EXPECT_TRUE(tree->isLearningSkill());
    // The reply carries the new level and the points left. The open window, the item in the tree
    // and the points panel all have to follow it without being opened again.
    deliver("elsp", {{"node", Value(ValueMap{{"1003", Value(1)}})}, {"skill_point", Value(1)}, {"monster_point", Value(0)}});
    EXPECT_FALSE(tree->isLearningSkill());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(textOf(window, "Label_2"), game::ui::getText("900300", std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(textOf(item(tree, 1003), "Label_2"), "1/3");
    EXPECT_EQ(textOf(screen->getSkillPointPanel(), "Label_13"),
              game::ui::getText("160703", std::vector<std::string>{"1"}));

    // A tap beside the window keeps it; the close button hides it.
    stagefixture::tapThroughView(view, kViewHeight, 5, 5);
    // The tap at (5, 5) falls on the mask around the window, which must not close it.
    step();
    EXPECT_TRUE(window->isVisible());
    tap(window, "Button_c");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(tree->getMaskLayer()->isVisible());
}

TEST_F(LordSkillLayerTest, LockedFullAndPointlessSkillsExplainWhyTheyCannotBeLearned) {
    // Each case blocks learning for one reason. The arguments of the requirement texts come in
    // pairs of needed level and skill name, so 1004 lists level 3 twice, once for each skill it
    // needs. The last case has 1003 at 3 of 3 and names no text to compare.
    const struct {
        const char* label;
        int id;
        ValueMap skills;
        int points;
        const char* writeKey;
        std::vector<std::string> args;
        bool red;
    } cases[] = {
        {"one requirement", 1003, {}, 2, "160805", {"1", text("810001")}, false},
        {"two requirements", 1004, {}, 2, "160806", {"3", text("810001"), "3", text("810011")}, false},
        {"no points", 1001, {}, 0, "160802", {}, false},
        {"full", 1003, {{"1001", Value(1)}, {"1003", Value(3)}}, 2, nullptr, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ownHero(c.skills, c.points, 0);
        LordSkillLayer* screen = open(kPlayer);
        LordSkillTreeLayer* tree = screen->getSkillTreeLayer();
        tapNode(item(tree, c.id));
        engine::Widget* window = tree->getLearnWindow();
        ASSERT_NE(window, nullptr);
        // The window opens for a skill that can't be learned too; only its button is dim.
        EXPECT_FALSE(tree->getLearnButton()->isBright());
        if (c.writeKey != nullptr) {
            EXPECT_EQ(textOf(window, "Label_write"), game::ui::getText(c.writeKey, c.args));
        }
        // The red label and Panel_6 belong to a skill at its highest level. A missing requirement
        // or missing points must not show them.
        EXPECT_EQ(shown(window, "Label_red"), c.red);
        EXPECT_EQ(shown(window, "Panel_6"), c.red);
        UIManager::getInstance()->getMainScene()->closeUILayers();
        step();
    }
}

TEST_F(LordSkillLayerTest, TheResetAsksForTheItemListThenUsesTheResetItem) {
    // No points are left: the reset depends on what has been learned, not on points.
    ownHero({{"1001", Value(3)}}, 0, 0);
    // The item gets its price, its name and icon, and one piece in the player's stock. With a
    // piece in stock the reset uses it, which the request below shows as use_item=true.
    ItemConfig::addItemConfig({{"id", Value(LordSkillTreeLayer::kSkillResetItem)}, {"price", Value(300.0)}});
    ItemDesc::addItemDesc({{"id", Value(LordSkillTreeLayer::kSkillResetItem)}, {"name", Value("Reset")}, {"icon", Value("item_reset")}});
    GameUser::getInstance()->addItems({Value(ValueMap{{"id", Value(1)},
                                                      {"uid", Value(kPlayer)},
                                                      {"item_id", Value(LordSkillTreeLayer::kSkillResetItem)},
                                                      {"item_nums", Value(1)}})});
    LordSkillLayer* screen = open(kPlayer);
    LordSkillTreeLayer* tree = screen->getSkillTreeLayer();
    // The reset bar stands below the lowest row, so it has to be scrolled into view before a tap
    // can reach it.
    tree->jumpToBottom();
    step();
    transport.clear();
    tapNode(tree->getResetButton());
    EXPECT_EQ(sent("gil"), std::vector<std::string>{"type=-1 "});
    EXPECT_TRUE(tree->isResettingTree());
    // Stands in for the arrival of the item list. It ends the wait and brings up the confirm, and
    // only the tap on that sends the reset itself.
    engine::NotificationCenter::getInstance().postNotification("ui_item_list_updated");
    step();
    EXPECT_FALSE(tree->isResettingTree());
    EXPECT_TRUE(sent("rsp").empty());  // the use-item confirm comes first
    engine::Widget* use = alliance_popup_probe::useItemButton();
    ASSERT_NE(use, nullptr);
    EXPECT_TRUE(alliance_popup_probe::tap(use));
    step();
    EXPECT_EQ(sent("rsp"), std::vector<std::string>{"reset_type=0 use_item=true "});
    emptyTablesAtTheEngineReset();
}

// The learn and the reset's ask for the item list each end on their own
// request's refusal (not on the other's) and at their time-out, and take the
// next tap; the reset then offers no use.
TEST_F(LordSkillLayerTest, ALearnOrAResetThatIsRefusedOrUnansweredEndsItsWait) {
    // One kind of wait: the command it sends, the command whose refusal must leave it alone, how
    // to bring its button within reach, and how to tell that it is waiting.
    struct Wait {
        const char* label;
        int points;
        const char* command;
        const char* other;
        std::function<engine::Node*(LordSkillTreeLayer*)> prepare;
        std::function<bool(LordSkillTreeLayer*)> waiting;
    };
    // Learning needs points to light its button, hence 2; the reset works with 0.
    const Wait waits[] = {
        {"learn", 2, "lsp", "gil",
         [this](LordSkillTreeLayer* tree) -> engine::Node* {
             tapNode(item(tree, 1003));
             return tree->getLearnButton();
         },
         [](LordSkillTreeLayer* tree) { return tree->isLearningSkill(); }},
        {"reset", 0, "gil", "lsp",
         [](LordSkillTreeLayer* tree) -> engine::Node* {
             tree->jumpToBottom();
             step();
             return tree->getResetButton();
         },
         [](LordSkillTreeLayer* tree) { return tree->isResettingTree(); }},
    };
    // The refusal is built from the command, as replies are named "e" plus the command: "lsp" is
    // refused by "elsp". The time-out runs frames of one second, one more than the limit holds.
    const struct {
        const char* label;
        std::function<void(const char*)> end;
    } ends[] = {
        {"refusal", [](const char* command) { deliver(std::string("e") + command, {{"response_status", Value(400)}}); }},
        {"time-out", [](const char*) { step(1.0f, RequestWait::kTimeoutMs / 1000 + 1); }},
    };
    for (const Wait& w : waits) {
        for (const auto& e : ends) {
            SCOPED_TRACE(std::string(w.label) + ", " + e.label);
            ownHero({{"1001", Value(3)}}, w.points, 0);
            LordSkillLayer* screen = open(kPlayer);
            LordSkillTreeLayer* tree = screen->getSkillTreeLayer();
            engine::Node* button = w.prepare(tree);
            // Cleared after the preparation, so that only the tap on the button itself is counted.
            transport.clear();
            tapNode(button);
            ASSERT_EQ(sent(w.command).size(), 1u);
            ASSERT_TRUE(w.waiting(tree));
            // Shows that a refusal is matched to its command: while a learn waits, a refused "gil"
            // must not end it.
            deliver(std::string("e") + w.other, {{"response_status", Value(400)}});
            EXPECT_TRUE(w.waiting(tree)) << "another request's refusal";
            e.end(w.command);
            EXPECT_FALSE(w.waiting(tree));
            if (auto* bright = dynamic_cast<engine::Button*>(button)) {
                EXPECT_TRUE(bright->isBright());
            }
            // A reset whose item list never came must not go on to offer the item.
            EXPECT_EQ(alliance_popup_probe::useItemButton(), nullptr);
            transport.clear();
            // The same button sends again, so no flag from the ended wait blocks it.
            tapNode(button);
            EXPECT_EQ(sent(w.command).size(), 1u) << "the next tap";
            UIManager::getInstance()->getMainScene()->closeUILayers();
            step();
        }
    }
}

}  // namespace
