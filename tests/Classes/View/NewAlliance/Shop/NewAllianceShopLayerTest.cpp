// The alliance shop screen in the main scene over the shipped layouts: the
// bare page without an alliance, the header and list built once the atlases
// are in, the contribution on every opening and membership change, the three
// entries and where each leads, and the contribution window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Join/AllianceJoinStage.h"
#include "Logic/Notices.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/NewAlliance/Shop/NewAllianceRackLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopHistoryLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopListLayer.h"
#include "ui/Text.h"

namespace {

// The tags under which screenAt finds the screens in the main scene.
constexpr int kShopTag = 1190;
constexpr int kRackTag = 1200;
constexpr int kHistoryTag = 1230;
constexpr int kStockFunction = 1606;

// Runs the shop inside the main scene. A test usually sets the membership, opens the shop, reports
// the atlases as loaded and only then reads the header or the list, which do not exist earlier.
class NewAllianceShopLayerTest : public AllianceJoinStage {
protected:
    // Both functions need rank 4 here. That makes rank 3 the highest without the stock function,
    // which the entry cases below use.
    std::vector<std::pair<int, int>> lowestRanks() const override {
        return {{kChangeFlagFunction, 4}, {kStockFunction, 4}};
    }
    // Writes the same member again with a new rank and contribution. It changes the data only; the
    // screen learns of it by a notification or by being opened again.
    static void member(int rank, int contribution) {
        AllianceDataManager::getInstance()->addMemberInfo(
            {{"id", "lord-1"}, {"alliance_id", "a42"}, {"privilege", rank}, {"contribution", contribution}});
    }
    // Gives null if nothing, or a screen of another class, is under the tag. Called twice, it
    // returns to the screen already there.
    NewAllianceShopLayer* open() {
        scene->showNewAllianceShopLayer();
        return dynamic_cast<NewAllianceShopLayer*>(screenAt(kShopTag));
    }
    // Posts the event that ends the loading, in place of a real load, and runs one frame so the
    // screen can build its parts.
    static void atlasesLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
        frames(1);
    }
    static std::string textOf(engine::Widget* root, const char* name) {
        engine::Text* text = root != nullptr ? ui_get_child_text(root, name) : nullptr;
        return text != nullptr ? text->getString() : "<missing>";
    }
};

TEST_F(NewAllianceShopLayerTest, APlayerWithoutAnAllianceGetsTheBarePage) {
    // No member was added, so there is no alliance. The event that follows must not build a header
    // or a list either.
    NewAllianceShopLayer* shop = open();
    ASSERT_NE(shop, nullptr);
    atlasesLoaded();
    EXPECT_FALSE(shop->hasImagesLoader());
    EXPECT_EQ(shop->getHeaderWidget(), nullptr);
    EXPECT_EQ(shop->getListLayer(), nullptr);
}

TEST_F(NewAllianceShopLayerTest, TheContributionIsShownOnceTheAtlasesAreInAndOnEveryChange) {
    member(1, 1234567);
    NewAllianceShopLayer* shop = open();
    ASSERT_NE(shop, nullptr);
    // With an alliance the loader is there at once, but the header waits for the loaded event.
    EXPECT_TRUE(shop->hasImagesLoader());
    EXPECT_EQ(shop->getHeaderWidget(), nullptr);
    atlasesLoaded();
    ASSERT_NE(shop->getHeaderWidget(), nullptr);
    ASSERT_NE(shop->getListLayer(), nullptr);
    EXPECT_EQ(textOf(shop->getHeaderWidget(), "Label_4"), text("135129"));
    EXPECT_EQ(textOf(shop->getHeaderWidget(), "Label_5"), "1,234,567");

    // A change of the membership rewrites the value only.
    engine::Widget* header = shop->getHeaderWidget();
    // Header and list are kept to show at the end that both are still the same objects, so later
    // changes did not rebuild the page.
    NewAllianceShopListLayer* list = shop->getListLayer();
    member(1, 42);
    // Adding the member does not redraw anything by itself; this notification makes the header
    // read the contribution again.
    engine::NotificationCenter::getInstance().postNotification(notice::kUiAllianceMemberInfoUpdated, nullptr);
    EXPECT_EQ(textOf(header, "Label_5"), "42");
    // So does a second opening of the same screen, without loading the atlases again.
    member(1, 7000);
    // No loaded event follows this time, so the new value must come from the opening alone.
    open();
    EXPECT_EQ(textOf(header, "Label_5"), "7,000");
    EXPECT_EQ(shop->getHeaderWidget(), header);
    EXPECT_EQ(shop->getListLayer(), list);
}

TEST_F(NewAllianceShopLayerTest, TheListStacksItsThreeEntriesFromTheTop) {
    member(1, 0);
    NewAllianceShopLayer* shop = open();
    atlasesLoaded();
    NewAllianceShopListLayer* list = shop->getListLayer();
    ASSERT_NE(list, nullptr);
    const std::vector<engine::Widget*> rows{list->getBuyEntryWidget(), list->getItemEntryWidget(),
                                            list->getHistoryEntryWidget()};
    const char* keys[] = {"135130", "135131", "135132"};
    const float h = NewAllianceShopListLayer::getRowHeight();
    // A height of 0 would put all rows in the same place and let the position checks pass for
    // nothing.
    ASSERT_GT(h, 0.0f);
    const float top = list->getContainer()->getContentSize().height;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_NE(rows[i], nullptr) << i;
        EXPECT_EQ(textOf(rows[i], "Label_5"), text(keys[i])) << i;
        // Each row sits one height below the one before, with the first already one height down
        // from the top. In a container 500 high with rows of 100 they would be at 400, 300 and
        // 200.
        EXPECT_FLOAT_EQ(rows[i]->getPositionY(), top - h * static_cast<float>(i + 1)) << i;
    }
    // The fixed parts, 82 and 150, and the menu height are added to the three rows, so only the
    // last term changes with the row height.
    EXPECT_FLOAT_EQ(list->getActualHeight(), getUIResourceMenuHeight() + 82 + 150 + 3 * h);
}

TEST_F(NewAllianceShopLayerTest, EachEntryOpensItsScreen) {
    struct Case {
        const char* name;
        int rank;
        // An index into the rows below: 0 buy, 1 item, 2 history.
        int entry;
        int tag;
        int mode;
    };
    // The middle entry leads to two places. Rank 3 is below the 4 needed for the stock function
    // and gets the wish list, rank 4 gets the stock. The -1 of the history means there is no rack
    // mode to compare.
    const Case cases[] = {
        {"buy", 1, 0, kRackTag, NewAllianceShopListLayer::kPurchaseMode},
        {"wish list without the stock function", 3, 1, kRackTag, NewAllianceShopListLayer::kFavoriteMode},
        {"stock with the stock function", 4, 1, kRackTag, NewAllianceShopListLayer::kStockMode},
        {"history", 1, 2, kHistoryTag, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        member(c.rank, 0);
        NewAllianceShopLayer* shop = open();
        atlasesLoaded();
        NewAllianceShopListLayer* list = shop->getListLayer();
        ASSERT_NE(list, nullptr);
        engine::Widget* rows[] = {list->getBuyEntryWidget(), list->getItemEntryWidget(), list->getHistoryEntryWidget()};
        // Drops what was sent up to here, so the history case counts only the request its own tap
        // causes.
        takeSent();
        tapNode(rows[c.entry]);
        engine::Node* opened = screenAt(c.tag);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        if (c.mode >= 0) {
            auto* rack = dynamic_cast<NewAllianceRackLayer*>(opened);
            ASSERT_NE(rack, nullptr);
            EXPECT_EQ(rack->getShopMode(), c.mode);
        }
        if (c.tag == kHistoryTag) {
            const auto sent = takeSent();
            ASSERT_EQ(sent.size(), 1u);
            // The history opens on the contributions, so its single request is gamps.
            EXPECT_EQ(sent[0].first, "gamps");
            scene->closeNewAllianceShopHistoryLayer();
        } else {
            // Three cases use the same tag. Without closing, the next one could find this rack and
            // pass without opening anything.
            scene->closeNewAllianceRackLayer();
        }
        frames();
    }
}

TEST_F(NewAllianceShopLayerTest, TheInfoButtonShowsTheContributionWindow) {
    member(1, 0);
    NewAllianceShopLayer* shop = open();
    atlasesLoaded();
    // The button is in the header, so the tap is possible only after the atlases are in.
    tap(shop->getHeaderWidget(), "Button_8");
    NewAlliancePopupLayer* popup = scene->getNewAlliancePopupLayer();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getWindowKind(), NewAlliancePopupLayer::kKindShopContribution);
}

}  // namespace
