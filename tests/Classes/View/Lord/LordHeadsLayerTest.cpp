/*
 * Tests the portrait picker: its grid, the selection, and the button that sends a "muh" request
 * paid with an item or with diamonds. SetUp provides ten portrait files and an own profile with
 * head 3, and open() fills and shows the picker. The tests then select a head, tap the button and
 * read what was sent and whether the picker is still in the scene. Items and diamonds sit in the
 * shared GameUser, so each confirm case sets them anew.
 */
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "Config/Item/ItemConfig.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/Lord/LordInfo.h"
#include "LordStage.h"
#include "View/Lord/LordHeadsLayer.h"
#include "View/MainSceneRegistry.h"
#include "ui/Button.h"

namespace {

using namespace lord_test;

class LordHeadsLayerTest : public LordStage {
protected:
    void SetUp() override {
        LordStage::SetUp();
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() / ("kc_lord_heads_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "image");
        // The files hold a single "x" and no image; they only have to exist. Each stream is a
        // temporary, so its file is written and closed before the next one opens.
        for (int i = 1; i <= 10; ++i) std::ofstream(folder / "image" / ("player_" + std::to_string(i) + ".epng")) << "x";
        engine::FileUtils::getInstance().addSearchPath(folder.string() + "/", true);
        GameUser::getInstance()->addLordInfo(lordRecord(kPlayer, "Me", {{"head", Value(3)}}));
        // The player's setting: every diamond cost is confirmed.
        LocalDataManager::getInstance()->setDiamondCostAlert(2);
    }
    void TearDown() override {
        std::error_code ignored;
        // With an error_code, remove_all reports a failure without throwing, so the stage's own
        // TearDown still runs.
        std::filesystem::remove_all(folder, ignored);
        LordStage::TearDown();
    }
    LordHeadsLayer* open() {
        LordHeadsLayer* picker = scene->getLordHeadsLayer();
        if (picker == nullptr) return nullptr;
        picker->updateHeads();
        scene->showLordHeadsLayer();
        step();
        return picker;
    }
    static void giveItem(int count) {
        GameUser::getInstance()->addItems({Value(ValueMap{{"id", Value(1)},
                                                          {"uid", Value(kPlayer)},
                                                          {"item_id", Value(LordHeadsLayer::kPortraitItem)},
                                                          {"item_nums", Value(count)}})});
    }
    // Looks for the tag among the scene's children, because getLordHeadsLayer() hands out the
    // picker even before it is shown.
    bool pickerOpen() const { return scene->getChildByTag(screen_tag::kLordHeadsLayer) != nullptr; }

    std::filesystem::path folder;
};

TEST_F(LordHeadsLayerTest, TheGridShowsEveryPortraitFourToARowWithTheOwnOneSelected) {
    // A grid that was never filled has no choice, which INT_MAX marks.
    EXPECT_EQ(LordHeadsItemsLayer().getSelectedHead(), INT_MAX);
    LordHeadsLayer* picker = open();
    ASSERT_NE(picker, nullptr);
    // The ten files are a lower bound, so the checks below are computed from count.
    const int count = LordInfo::getHeadsCount();
    ASSERT_GE(count, 10);
    LordHeadsItemsLayer* grid = picker->getItemsLayer();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getHeadWidgets().size(), static_cast<size_t>(count));
    // The container's children are rows, not portraits, and the division rounds up: 10 portraits
    // need (10 + 3) / 4 = 3 rows, the last with two.
    EXPECT_EQ(grid->getContainer()->getChildrenCount(), static_cast<size_t>((count + 3) / 4));
    EXPECT_EQ(grid->getSelectedHead(), 3);
    for (const auto& [head, cell] : grid->getHeadWidgets()) {
        EXPECT_EQ(shown(cell, "Image_11"), head == 3) << head;
    }
    EXPECT_EQ(picker->getCommandButton()->getTitleText(), text("B100155"));
    grid->selectHead(7);
    picker->updateHeads();  // a second opening keeps the grid and the choice
    EXPECT_EQ(picker->getItemsLayer(), grid);
    EXPECT_EQ(grid->getSelectedHead(), 7);
}

TEST_F(LordHeadsLayerTest, ATapSelectsTheTappedPortrait) {
    LordHeadsLayer* picker = open();
    // Head 2 differs from the stored head 3, so the tap has to change the selection. It goes
    // through the touch path, not through selectHead.
    engine::Widget* cell = picker->getItemsLayer()->getHeadWidgets().at(2);
    tapNode(cell);
    EXPECT_EQ(picker->getItemsLayer()->getSelectedHead(), 2);
    EXPECT_TRUE(shown(cell, "Image_11"));
}

TEST_F(LordHeadsLayerTest, ConfirmingRefusesTheSamePortraitUsesTheItemOrAsksForDiamonds) {
    ItemConfig::addItemConfig({{"id", Value(LordHeadsLayer::kPortraitItem)}, {"price", Value(200.0)}});
    // The "unchanged" case owns an item, so only the equal head 3 can cause the refusal. "With the
    // item" has no diamonds, so the item must pay. At a price of 200, 500 diamonds lead to the
    // confirm window and 10 do not.
    const struct {
        const char* label;
        int select;
        int items;
        double diamonds;
        std::vector<std::string> sent;
        bool confirm;
        bool closes;
    } cases[] = {
        {"unchanged", 3, 1, 0, {}, false, false},
        {"with the item", 5, 1, 0, {"head=5 use_item=true "}, false, true},
        {"with diamonds", 6, 0, 500, {}, true, false},
        {"too few diamonds", 6, 0, 10, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameUser::getInstance()->getItems().clear();
        if (c.items > 0) giveItem(c.items);
        GameUser::getInstance()->getVillage()->setDiamond(c.diamonds);
        LordHeadsLayer* picker = open();
        int changes = 0;
        // The callback refers to this round's counter, so it is set again in every round before
        // the button is tapped.
        picker->onChangeLordHead = [&changes] { ++changes; };
        picker->getItemsLayer()->selectHead(c.select);
        // Emptied after opening and just before the tap, so sent() holds only what the button
        // caused.
        transport.clear();
        tapNode(picker->getCommandButton());
        EXPECT_EQ(sent("muh"), c.sent);
        // The change is reported once per request sent, so with diamonds the count stays 0 until
        // the OK below.
        EXPECT_EQ(changes, static_cast<int>(c.sent.size()));
        if (std::string(c.label) == "unchanged") {
            EXPECT_NE(popupDump().find(text("W300023")), std::string::npos);
        }
        step();
        EXPECT_EQ(pickerOpen(), !c.closes);
        if (c.confirm) {
            // The diamond confirm's OK sends the change paid with diamonds.
            engine::Widget* window = scene->getPopupLayer()->getConfirmWindow();
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(window->isVisible());
            // Searching inside the cost panel keeps a button of the same name elsewhere in the
            // window from being found.
            engine::Widget* ok =
                ui_get_child_widget(ui_get_child_widget(window, PopupLayer::kCostPanel), PopupLayer::kConfirmButton);
            ASSERT_NE(ok, nullptr);
            tapNode(ok);
            step(1.0f / 60, 3);
            EXPECT_EQ(sent("muh"), std::vector<std::string>{"head=6 use_item=false "});
            EXPECT_EQ(changes, 1);
            EXPECT_FALSE(pickerOpen());
        }
        // Two cases leave the picker open, so popups and picker are closed here before the next
        // round opens its own.
        scene->getPopupLayer()->closeAllWindows();
        scene->closeLordHeadsLayer();
        step();
    }
}

}  // namespace
