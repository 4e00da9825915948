// The alliance popup layer on a running main scene with the shipped layouts:
// the typed confirmations, the use-item window with its buy offer, the
// resource-help check, the progress window and the shop notices.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "../../Main/PopupStage.h"
#include "AlliancePopupProbe.h"
#include "../../../Plugin/RecordingPlatformClient.h"
#include "2d/Call.h"
#include "Plugin/SFSClient.h"
#include "2d/ColorLayer.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "View/UIManager.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "TransportStandIn.h"

namespace {

using alliance_popup_probe::shownLayer;


// The popup is opened through static show functions, so a test finds the layer again with
// shownLayer() and answers it by taps. Callbacks are counted through plain integers.
class NewAlliancePopupLayerTest : public popup_test::PopupStage {
protected:
    void SetUp() override {
        popup_test::PopupStage::SetUp();
        // The fixture folder is listed ahead of the assets, and both are set before a popup is
        // opened.
        engine::FileUtils::getInstance().setSearchPaths(
            {fixtures(), std::string(KC_TEST_FIXTURES) + "/../../../assets/"});
        // shownLayer() gets the scene from UIManager; without this line it would return null in
        // each test.
        UIManager::getInstance()->setMainScene(scene);
        // Several tests count on owning no item and having no alliance, so data from earlier tests
        // is cleared here.
        GameUser::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->resetAllData();
    }
    void TearDown() override {
        // A window left open is closed while UIManager still knows the scene, since shownLayer()
        // could not find it afterwards. The two frames let the layer leave before the base class
        // takes the stage down.
        if (NewAlliancePopupLayer* layer = shownLayer()) layer->closeLayer();
        step(1.0f / 60, 2);
        UIManager::getInstance()->setMainScene(nullptr);
        popup_test::PopupStage::TearDown();
    }
    // Counts the windows the popup holds now. Tests compare it with an earlier count, so alerts
    // already there do no harm.
    std::size_t alerts() const { return popup->getWindows().size(); }
    // The call keeps the address of the counter, so the integer must outlive the window that may
    // run it.
    engine::Call* counting(int* runs) {
        return engine::Call::create([runs] { ++*runs; });
    }
    // The marker tells a missing label from one with empty text.
    static std::string textOf(engine::Widget* root, const std::string& name) {
        engine::Text* text = ui_get_child_text(root, name);
        return text != nullptr ? text->getString() : "<none>";
    }
};

// Each typed confirmation runs its callback only on the trimmed, exact text;
// any other answer brings the alert and keeps the window for another try.
TEST_F(NewAlliancePopupLayerTest, ATypedConfirmationRunsOnlyOnTheExactTrimmedName) {
    struct Case {
        const char* expected;
        const char* typed;
        bool confirms;
    };
    // Both sides are trimmed, as the third row shows with spaces around the expected name. Upper
    // and lower case count. A blank expected name becomes empty and would equal an empty answer,
    // yet it must not confirm.
    const std::vector<Case> cases = {
        {"Iron Wolves", "Iron Wolves", true},   {"Iron Wolves", "  Iron Wolves \t", true},
        {"  Iron Wolves ", "Iron Wolves", true}, {"Iron Wolves", "iron Wolves", false},
        {"Iron Wolves", "", false},              {"Iron Wolves", "Iron Wolve", false},
        {"   ", "", false},                      {"   ", "   ", false},
    };
    // Both windows go through the same eight rows, so a difference in how they compare names would
    // show.
    for (bool transfer : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(transfer ? "transfer " : "dismiss ") + "'" + c.expected + "' typed '" + c.typed +
                         "'");
            int runs = 0;
            if (transfer)
                NewAlliancePopupLayer::showLeaderTransfer(c.expected, 3, counting(&runs));
            else
                NewAlliancePopupLayer::showDismissConfirm(c.expected, counting(&runs), 0.7f);
            NewAlliancePopupLayer* layer = shownLayer();
            ASSERT_NE(layer, nullptr);
            EXPECT_EQ(layer->getWindowKind(), transfer ? NewAlliancePopupLayer::kKindLeaderTransfer
                                                       : NewAlliancePopupLayer::kKindDismiss);
            ASSERT_NE(layer->getTextField(), nullptr);
            // The longest typed text in the table has 15 characters, so the limit of 20 cuts none
            // of them.
            EXPECT_EQ(layer->getTextField()->getMaxLength(), 20);
            layer->getTextField()->setString(c.typed);
            // Taken right before the tap, because alerts from earlier rows may still be in the
            // list.
            const std::size_t before = alerts();
            // The tap counts as handled whether or not the name matches; only the counters below
            // tell the two outcomes apart.
            EXPECT_TRUE(alliance_popup_probe::tap(layer->getTypedConfirmButton()));
            EXPECT_EQ(runs, c.confirms ? 1 : 0);
            EXPECT_EQ(alerts(), before + (c.confirms ? 0 : 1));
            if (!c.confirms) {
                // Still open with the typed text; the close button ends it unrun.
                EXPECT_TRUE(layer->isWindowShowing());
                EXPECT_EQ(layer->getTextField()->getString(), c.typed);
                // The transfer window holds its buttons inside Panel_3, whereas the dismissal has
                // them directly on the window.
                engine::Widget* window = transfer ? ui_get_child_widget(layer->getLeaderTransferWindow(), "Panel_3")
                                                  : layer->getDismissWindow();
                EXPECT_TRUE(alliance_popup_probe::tap(ui_get_child_widget(window, "Button_4")));
                EXPECT_EQ(runs, 0);
            }
            // Confirmed or closed, the layer must be gone after two frames, so the next row starts
            // with a new one.
            step(1.0f / 60, 2);
            EXPECT_EQ(shownLayer(), nullptr);
        }
    }
}

// The name shows as it stands, the dismissal at 70 % of the height, the
// transfer in the middle; a tap outside is swallowed and keeps the window.
TEST_F(NewAlliancePopupLayerTest, TheTypedWindowsShowTheRawNameWhereTheyBelong) {
    NewAlliancePopupLayer::showDismissConfirm("B100135", nullptr, 0.7f);
    NewAlliancePopupLayer* layer = shownLayer();
    ASSERT_NE(layer, nullptr);
    const engine::Size size = layer->getContentSize();
    EXPECT_EQ(textOf(layer->getDismissWindow(), "Label_10"), "B100135");
    // The last argument of showDismissConfirm is a share of the layer's height: 0.7 on a layer
    // 1000 high puts the window at 700.
    EXPECT_FLOAT_EQ(layer->getDismissWindow()->getPositionY(), size.height * 0.7f);
    EXPECT_TRUE(layer->getMask()->isVisible());
    stagefixture::Touches touches(size.height);
    EXPECT_TRUE(layer->onClick(touches.at(engine::Vec2(2, 2))));
    EXPECT_TRUE(layer->getDismissWindow()->isVisible());

    NewAlliancePopupLayer::showLeaderTransfer("Ann", 2, nullptr);
    // The pointer from the first window is used again here, so the second show has to reuse the
    // open layer and not replace it.
    EXPECT_EQ(textOf(ui_get_child_widget(layer->getLeaderTransferWindow(), "Panel_3"), "Label_6"), "Ann");
    EXPECT_FLOAT_EQ(layer->getLeaderTransferWindow()->getPositionY(), size.height / 2);
}

// Owned: the use button runs the callback; none owned: the buy offer with the
// price; no table record: the window stays hidden and keeps nothing.
TEST_F(NewAlliancePopupLayerTest, TheUseItemWindowUsesOrOffersToBuy) {
    const int item = 1000081;
    int runs = 0;
    NewAlliancePopupLayer::showUseItemConfirm(item, counting(&runs));
    ASSERT_NE(shownLayer(), nullptr);
    // The layer is there, but its window stays hidden without the table records, and
    // useItemButton() answers null for a hidden window.
    EXPECT_EQ(alliance_popup_probe::useItemButton(), nullptr);
    shownLayer()->closeLayer();
    step(1.0f / 60, 2);

    // The price is shown with its fraction cut off, not rounded, and with grouped thousands:
    // 1234.9 becomes "1,234".
    ItemConfig::addItemConfig({{"id", item}, {"price", 1234.9}});
    ItemDesc::addItemDesc({{"id", item}, {"name", "Card"}, {"icon", "item_card"}});
    NewAlliancePopupLayer::showUseItemConfirm(item, counting(&runs));
    engine::Widget* panel = ui_get_child_widget(shownLayer()->getUseItemWindow(), "Panel_3");
    // Panel_24 and Panel_25 exclude each other: the first shows when the item is owned, the second
    // when it must be bought.
    EXPECT_FALSE(ui_get_child_widget(panel, "Panel_24")->isVisible());
    engine::Widget* buy = ui_get_child_widget(panel, "Panel_25");
    EXPECT_TRUE(buy->isVisible());
    EXPECT_EQ(textOf(buy, "Label_30"), "1,234");
    ASSERT_NE(alliance_popup_probe::useItemButton(), nullptr);
    // The callback runs from the buy offer too, with none owned. Whoever passes one has to expect
    // that.
    EXPECT_TRUE(alliance_popup_probe::tap(alliance_popup_probe::useItemButton()));
    EXPECT_EQ(runs, 1);
    step(1.0f / 60, 2);

    // The item_id ties this stack to the table records above; owning two switches the window to
    // its other panel.
    GameUser::getInstance()->addItem({{"id", 5}, {"uid", "u"}, {"item_id", item}, {"item_nums", 2}});
    NewAlliancePopupLayer::showUseItemConfirm(item, counting(&runs));
    panel = ui_get_child_widget(shownLayer()->getUseItemWindow(), "Panel_3");
    EXPECT_TRUE(ui_get_child_widget(panel, "Panel_24")->isVisible());
    EXPECT_FALSE(ui_get_child_widget(panel, "Panel_25")->isVisible());
    // Button_31 closes without using the item, so the count stays at the 1 from the earlier tap.
    EXPECT_TRUE(alliance_popup_probe::tap(ui_get_child_widget(panel, "Button_31")));
    EXPECT_EQ(runs, 1);
    emptyTablesAtTheEngineReset();
}

// The layer's own callback with one card owned sends the use of one ("ui").
TEST_F(NewAlliancePopupLayerTest, TheOwnUseItemCallbackUsesAnOwnedItem) {
    RecordingPlatformClient transport;
    transport.connected = true;
    transport.user = true;
    // The transport is a local variable, so its use is ended explicitly below, before the test
    // returns.
    TransportStandIn useTransport(&transport);
    const int item = 1000081;
    ItemConfig::addItemConfig({{"id", item}, {"price", 10}});
    ItemDesc::addItemDesc({{"id", item}, {"name", "Card"}, {"icon", "item_card"}});
    GameUser::getInstance()->addItem({{"id", 5}, {"uid", "u"}, {"item_id", item}, {"item_nums", 1}});
    NewAlliancePopupLayer::showUseItemConfirm(item);
    ASSERT_NE(alliance_popup_probe::useItemButton(), nullptr);
    EXPECT_TRUE(alliance_popup_probe::tap(alliance_popup_probe::useItemButton()));
    // The whole list is compared, so a second request or an added purchase would fail the test.
    EXPECT_EQ(transport.sentCommands(), std::vector<std::string>{"ui"});
    useTransport.end();
    emptyTablesAtTheEngineReset();
}

// With no alliance the answer is no either way. The argument only decides whether the player is
// told: false refuses silently, true adds one alert.
TEST_F(NewAlliancePopupLayerTest, ResourceHelpNeedsAnAllianceAndATradeHall) {
    const std::size_t before = alerts();
    EXPECT_FALSE(NewAlliancePopupLayer::canUseResourceHelp(false));
    EXPECT_EQ(alerts(), before);
    EXPECT_FALSE(NewAlliancePopupLayer::canUseResourceHelp(true));
    EXPECT_EQ(alerts(), before + 1);
}

// "3/5" beside the label; a dim first button is no hit and keeps no
// callback; the close button runs the second callback.
TEST_F(NewAlliancePopupLayerTest, TheProgressWindowShowsTheValuesAndItsButtonsAnswer) {
    int first = 0;
    int second = 0;
    AlliancePopupProgressInfo info;
    info.title = "135160";
    info.current = 3;
    info.maximum = 5;
    // The callback is set although the button is disabled, so the zero count below proves that the
    // dim button blocks it and not that there was nothing to run.
    info.firstEnabled = false;
    info.firstCallback = counting(&first);
    info.secondCallback = counting(&second);
    NewAlliancePopupLayer::showProgress(info);
    NewAlliancePopupLayer* layer = shownLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getWindowKind(), NewAlliancePopupLayer::kKindProgress);
    engine::Widget* texts = ui_get_child_widget(layer->getConfirmWindow(), "Panel_text2");
    EXPECT_EQ(textOf(texts, "Label_3"), "3/5");
    EXPECT_EQ(textOf(texts, "Label_1"), "TODO_Info");
    EXPECT_FALSE(alliance_popup_probe::tap(layer->getFirstButton()));
    EXPECT_EQ(first, 0);
    // The close button stands for the second answer, so closing this window is not without effect:
    // its callback runs once.
    EXPECT_TRUE(alliance_popup_probe::tap(ui_get_child_widget(layer->getConfirmWindow(), "Button_4")));
    EXPECT_EQ(second, 1);
}

TEST_F(NewAlliancePopupLayerTest, TheShopNoticesTakeTheirHeightsAndClose) {
    NewAlliancePopupLayer::showShopContribution();
    NewAlliancePopupLayer* layer = shownLayer();
    ASSERT_NE(layer, nullptr);
    // This notice follows the screen, 60 less than the layer's height, so 1076 on a layer 1136
    // high. The loyalty notice has a fixed 350.
    EXPECT_FLOAT_EQ(layer->getShopContributionWindow()->getContentSize().height,
                    layer->getContentSize().height - 60);
    // The contribution notice is up at this point and still isn't counted as a showing window, so
    // this getter can't be used to ask whether the layer is open.
    EXPECT_FALSE(layer->isWindowShowing());
    NewAlliancePopupLayer::showShopLoyalty();
    EXPECT_FLOAT_EQ(layer->getShopLoyaltyWindow()->getContentSize().height, 350);
    NewAlliancePopupLayer::showShopFavorite("A200016", "A200017");
    EXPECT_EQ(layer->getWindowKind(), NewAlliancePopupLayer::kKindShopFavorite);
    // The earlier notices were replaced without being closed; this one tap must be enough to take
    // the whole layer away.
    EXPECT_TRUE(alliance_popup_probe::tap(ui_get_child_widget(layer->getShopFavoriteWindow(), "Button_6")));
    step(1.0f / 60, 2);
    EXPECT_EQ(shownLayer(), nullptr);
}

}  // namespace
