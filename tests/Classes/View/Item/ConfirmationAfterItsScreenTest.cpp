// A confirmation whose screen is gone: the bag's purchase, the rename's gem
// price, the gem removal's purchase and the hero recruitment, each asked and
// then the screen closed by the back key, the automatic retry or the scene.
// A tap on the confirmation then sends nothing and reads nothing of the
// screen (the address sanitizer watches the reads).
#include <gtest/gtest.h>

#include "TableReset.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Config/Equipment/GemConfig.h"
#include "Constants/ui/ui.h"
#include "Controller/HeroController.h"
#include "ItemStage.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Common/ChangeNameLayer.h"
#include "View/CommonPopupLayer.h"
#include "View/Item/GemAndUpgrade/RemoveGemItemsLayer.h"
#include "View/Item/GemAndUpgrade/RemoveGemLayer.h"
#include "View/Item/ItemLayer.h"
#include "View/Item/ItemTableViewLayer.h"
#include "View/Lord/Hero/HeroHeadsLayer.h"
#include "View/Lord/HeroPopupWindowWidget.h"
#include "View/MainScene.h"
#include "core/Clock.h"
#include "ui/Button.h"

namespace item_test {
namespace {

// Brings each of four screens to the point where it asks for a confirmation, takes the screen away
// in one of three ways, and then taps where the confirmation's button was. The ask helpers drive
// the screens through the scene, posted answers and taps. gemConfirm and heroConfirm look for the
// window that was raised, and confirmButton picks between them. The tap's position has to be read
// while the button is still up, and all the rounds share one stage, so each one clears up after
// itself.
constexpr int kShopItem = 1;
// The same id goes into the gem table and to updateItems, so the removal screen is opened for a
// gem that has a record.
constexpr int kGem = 300400;

class ConfirmationAfterItsScreenTest : public ItemStage {
protected:
    void SetUp() override {
        ItemStage::SetUp();
        // Every gem price is confirmed.
        LocalDataManager::getInstance()->setDiamondCostAlert(2);
        // The columns are id, tab, bag order, use, use all, type, para1 and price: the shop item
        // costs 30 and 1000045 costs 100. The last three rows give an id alone.
        items({{kShopItem, 0, 0, 1, 0, 1, 0, 30}, {1000045, 0, 0, 1, 0, 5, 0, 100},
               {1050000}, {1050001}, {1050002}});
        onSale({kShopItem});
        GemConfig::addGemConfig({{"id", kGem}, {"color", 0}});
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        ItemStage::TearDown();
    }

    // ---- The four screens, each left with its confirmation up.
    void askInTheBag() {
        scene->showItemLayer();
        step();
        post("ui_item_list_updated");
        post(UI_IMAGE_LOADED_EVENT);
        step();
        ItemLayer* screen = scene->getItemLayer();
        ASSERT_NE(screen, nullptr);
        ItemTableViewLayer* table = screen->getItemTable();
        ASSERT_NE(table, nullptr);
        // The clock goes 5 ms past the table's action gap, so the purchase does not fall inside
        // the gap left by an earlier action.
        engine::Clock::advance(ItemTableViewLayer::kActionGapMs + 5);
        ASSERT_NE(table->rowOf(kShopItem), nullptr);
        table->buyHandler(table->rowOf(kShopItem), kShopItem);
        step();
    }
    // Mode and target are set on the scene's own layer before it is shown; the new name entered at
    // the end is what raises the price question.
    void askInTheRename() {
        ChangeNameLayer* rename = scene->getChangeNameLayer();
        ASSERT_NE(rename, nullptr);
        // A captive's name: no hero, and no check with the server.
        rename->setMode(ChangeNameLayer::CAPTIVE);
        rename->setTargetId(3);
        scene->showChangeNameLayer();
        step();
        renameTo(rename, "Newname");
    }
    void askInTheGemRemoval() {
        RemoveGemLayer* screen = scene->getRemoveGemLayer();
        ASSERT_NE(screen, nullptr);
        // The gem is handed over before the layer is shown. Its item rows are looked for only
        // after the list's answer has been posted.
        screen->updateItems(7, 2, kGem);
        scene->showRemoveGemLayer();
        step();
        post("ui_item_list_updated");
        step();
        ASSERT_NE(screen->getItemsLayer(), nullptr);
        ASSERT_FALSE(screen->getItemsLayer()->getRows().empty());
        ItemWidget* row = screen->getItemsLayer()->getRows().front();
        tapOn(ui_get_child_widget(ui_get_child_widget(row->getRootWidget(), "Panel_11"), "Button_9"));
        step();
    }
    void askInTheHeroPicker() {
        HeroController::getInstance()->openHeroHeadsLayer(HeroHeadsLayer::RECRUIT, nullptr);
        step();
        HeroHeadsLayer* picker = opened<HeroHeadsLayer>();
        ASSERT_NE(picker, nullptr);
        ASSERT_NE(picker->getCommandButton(), nullptr);
        tapOn(picker->getCommandButton());
        step();
    }

    // ---- The confirmations.
    engine::Widget* gemConfirm() const {
        // A window that exists but is hidden counts as none, so null means that no gem
        // confirmation can be seen.
        engine::Widget* window = popup->getConfirmWindow();
        return window != nullptr && window->isVisible() ? window : nullptr;
    }
    // The common popup host when it is on the scene (its tag is its priority).
    CommonPopupLayer* commonHost() const { return dynamic_cast<CommonPopupLayer*>(scene->getChildByTag(10021)); }
    // Looks through the direct children of the common host for the first visible hero window.
    // Without a host on the scene the result is null too.
    HeroPopupWindowWidget* heroConfirm() const {
        CommonPopupLayer* host = commonHost();
        if (host == nullptr) return nullptr;
        for (engine::Node* child : host->getChildren()) {
            auto* window = dynamic_cast<HeroPopupWindowWidget*>(child);
            if (window != nullptr && window->isVisible()) return window;
        }
        return nullptr;
    }
    // Null stands for "no confirmation up". The test needs a button after the ask and compares its
    // absence with the expected one after the close.
    engine::Widget* confirmButton(bool hero) const {
        if (hero) {
            HeroPopupWindowWidget* window = heroConfirm();
            return window != nullptr ? ui_get_child_widget(window->getRootWidget(), "Button_1") : nullptr;
        }
        engine::Widget* window = gemConfirm();
        return window != nullptr ? ui_get_child_widget(ui_get_child_widget(window, PopupLayer::kCostPanel),
                                                       PopupLayer::kConfirmButton)
                                 : nullptr;
    }
};

TEST_F(ConfirmationAfterItsScreenTest, ATapOnTheConfirmationOfAClosedScreenSendsNothing) {
    struct Screen {
        const char* label;
        std::function<void()> ask;
        // Asked on the common popup host, which the screens' close leaves.
        bool hero;
    };
    const Screen screens[] = {
        {"bag", [this] { askInTheBag(); }, false},
        {"rename", [this] { askInTheRename(); }, false},
        {"gem removal", [this] { askInTheGemRemoval(); }, false},
        {"hero picker", [this] { askInTheHeroPicker(); }, true},
    };
    struct Close {
        const char* label;
        std::function<void(MainScene*)> close;
        // The confirmation goes with the screen.
        bool dismissed;
    };
    const Close closes[] = {
        {"back key", [](MainScene*) { post("ui_back_pressed"); }, true},
        {"automatic retry",
         [](MainScene*) {
             // The step between the two notices lets the work of the first one run before the
             // second arrives.
             post("app_will_auto_retry");
             step();
             post("app_did_auto_retry");
         },
         true},
        {"closed by the scene", [](MainScene* shown) { shown->closeUILayers(); }, false},
    };
    for (const Screen& s : screens) {
        for (const Close& c : closes) {
            SCOPED_TRACE(std::string(s.label) + ", " + c.label);
            // An ASSERT that fails inside an ask helper leaves only that helper, so the check for
            // the button below is what stops the test.
            s.ask();
            engine::Widget* button = confirmButton(s.hero);
            ASSERT_NE(button, nullptr) << "the confirmation is up";
            // Kept as a position because the button itself may be destroyed by the close.
            const engine::Vec2 at = centreOf(button);
            // Asking can send commands of its own, so the later comparison is with this list and
            // not with an empty one.
            const std::vector<std::string> before = commands();

            c.close(scene);
            step(1.0f / 60, 2);
            EXPECT_FALSE(scene->hasUILayers());
            // For the bag closed by the back key this expects no button (true && true). Closed by
            // the scene it is false && true, so the button must still be there to be tapped. For
            // the hero picker it is false in all three closes, as its window stays on the common
            // host.
            EXPECT_EQ(confirmButton(s.hero) == nullptr, c.dismissed && !s.hero);
            tap(at.x, at.y);
            step(1.0f / 60, 3);
            EXPECT_EQ(commands(), before);
            // Holds for the confirmation that outlived its screen as well: the tap must take it
            // down even though it sends nothing.
            EXPECT_EQ(gemConfirm(), nullptr);

            closeAll();
            // The common host is closed separately, or a hero window left on it would be found by
            // the next round.
            if (CommonPopupLayer* host = commonHost()) host->closeLayer();
            step(1.0f / 60, 2);
            transport.clear();
        }
    }
}

}  // namespace
}  // namespace item_test
