// The friend invitation screen: its tabs before and after the item sheet,
// the invitation rows (tips and steps) and the referrer rows.

#include <string>
#include <vector>

#include "../Recharge/ShopStage.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Setting/Facebook/FacebookInviteLayer.h"
#include "View/Setting/Facebook/InviteInfoWidget.h"
#include "View/Setting/Facebook/ReferrerTableViewLayer.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace setting_test {
namespace {

// The friend invitation screen on the shop stage, with the moment the item sheet arrives left to
// each test.
class FriendInviteTest : public recharge_test::ShopStage {
protected:
    // The screen is returned without its lists, which are made only after sheetLoaded(). Until
    // then getInviteList() is null.
    FacebookInviteLayer* open() {
        FacebookInviteLayer* screen = FacebookInviteLayer::create();
        EXPECT_NE(screen, nullptr);
        scene_->addChild(screen);
        screen->updateInvite();
        return screen;
    }
    // Stands for the end of the sheet's loading; the open screen answers it by making its two
    // lists.
    static void sheetLoaded() { engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr); }
    template <typename Row, typename Table>
    static Row* rowAt(Table* table, ssize_t index) {
        // A table may have no cell for an index, and a cell may hold another kind of row. Both
        // give null, so callers check before use.
        engine::TableCell* cell = table->getTableView()->cellAtIndex(index);
        return cell != nullptr ? dynamic_cast<Row*>(cell->getChildByTag(100)) : nullptr;
    }
};

TEST_F(FriendInviteTest, TabsWorkBeforeTheListsAndTheChosenOneShowsWhenTheyCome) {
    FacebookInviteLayer* screen = open();
    EXPECT_EQ(screen->getInviteList(), nullptr);
    engine::Widget* header = screen->getHeader();
    engine::Widget* referrals = ui_get_child_widget(header, "Panel_2");
    EXPECT_EQ(textOf(referrals, "Label_1"), text("203900"));
    EXPECT_FALSE(shown(referrals, "Image_2"));
    // The choice is made while there is no list to show. The screen has to keep it, because the
    // lists made later take their visibility from it.
    EXPECT_TRUE(screen->onClick(tapOn(header, "Panel_2")));
    EXPECT_EQ(screen->getSelectedTab(), 1);
    EXPECT_TRUE(shown(referrals, "Image_2"));
    // The selected tab again, the bottom button and the bottom bar: handled, nothing changes.
    EXPECT_TRUE(screen->onClick(tapOn(header, "Panel_2")));
    EXPECT_TRUE(screen->onClick(tapOn(screen->getBottomBar(), "Button_3")));
    EXPECT_EQ(screen->getSelectedTab(), 1);
    // A point between the header and the bottom bar belongs to no control, so the tap is left for
    // others.
    EXPECT_FALSE(screen->onClick(touches_.at(engine::Vec2(320, 500))));
    sheetLoaded();
    ASSERT_NE(screen->getInviteList(), nullptr);
    // The tab chosen before loading decides: the referrers show and the invitations stay hidden,
    // although the first tab is the one selected at the start.
    EXPECT_FALSE(screen->getInviteList()->isVisible());
    EXPECT_TRUE(screen->getReferrerList()->isVisible());
    EXPECT_TRUE(screen->onClick(tapOn(header, "Panel_1")));
    EXPECT_TRUE(screen->getInviteList()->isVisible());
    EXPECT_FALSE(screen->getReferrerList()->isVisible());
}

TEST_F(FriendInviteTest, TheInvitationListHoldsTwoTipsAroundTheSteps) {
    FacebookInviteLayer* screen = open();
    sheetLoaded();
    InviteInfoTableViewLayer* list = screen->getInviteList();
    ASSERT_EQ(list->getRows().size(), 3u);
    EXPECT_EQ(list->getRows()[0].text, "203801");
    EXPECT_EQ(list->getRows()[1].kind, 1);
    EXPECT_EQ(list->getRows()[2].text, "203806");
    EXPECT_EQ(list->tableCellSizeForIndex(nullptr, 1).height, 350);
    // There are three rows, 0 to 2, so 3 and -1 lie just outside on either side. Both must give an
    // empty size and not read past the rows.
    EXPECT_EQ(list->tableCellSizeForIndex(nullptr, 3), engine::Size(0, 0));
    EXPECT_EQ(list->tableCellSizeForIndex(nullptr, -1), engine::Size(0, 0));
    auto* steps = rowAt<InviteInfoWidget>(list, 1);
    ASSERT_NE(steps, nullptr);
    ASSERT_NE(steps->getSteps(), nullptr);
    // The tap goes in through the list and has to reach the button inside the row, whereas a tip
    // has nothing to press and lets the tap pass.
    EXPECT_TRUE(list->onClick(touches_.onNode(ui_get_child_widget(steps->getSteps(), "Button_bt"))));
    auto* tip = rowAt<InviteInfoWidget>(list, 0);
    ASSERT_NE(tip->getTip(), nullptr);
    EXPECT_FALSE(tip->onClick(touches_.onNode(tip->getTip())));
}

TEST_F(FriendInviteTest, ARowKeepsOnlyTheChildOfItsKind) {
    EXPECT_FLOAT_EQ(InviteInfoWidget::getHeight(InviteInfoWidget::makeStepsInfo()), 350);
    // An unknown kind, like a reward with an unknown id, takes no height, so it leaves no gap in
    // the list.
    EXPECT_FLOAT_EQ(InviteInfoWidget::getHeight(InviteInfoWidget::Info{7, "", 0}), 0);
    EXPECT_FLOAT_EQ(InviteInfoWidget::getHeight(InviteInfoWidget::makeRewardInfo(404)), 0);
    InviteInfoWidget* row = InviteInfoWidget::create();
    ASSERT_NE(row, nullptr);
    row->updateInfo(InviteInfoWidget::makeTipInfo("203801"));
    InviteTipWidget* first = row->getTip();
    ASSERT_NE(first, nullptr);
    row->updateInfo(InviteInfoWidget::makeTipInfo("203806"));
    // A change of text within the same kind keeps the widget and only measures the row again. A
    // change of kind, as below, removes the old child.
    EXPECT_EQ(row->getTip(), first);
    EXPECT_FLOAT_EQ(row->getContentSize().height, InviteTipWidget::getHeight("203806"));
    row->updateInfo(InviteInfoWidget::makeStepsInfo());
    EXPECT_EQ(row->getTip(), nullptr);
    EXPECT_NE(row->getSteps(), nullptr);
    // Measured once per key: a measure makes a widget, held until the frame ends.
    const std::size_t nodes = engine::Node::liveNodeCount();
    // This key was measured for the height check above, so the stored height is used and no node
    // is made.
    InviteTipWidget::getHeight("203806");
    EXPECT_EQ(engine::Node::liveNodeCount(), nodes);
    InviteTipWidget::getHeight("203899");
    // No frame has run since the call, so the widget made for measuring is still alive and shows
    // up in the count.
    EXPECT_GT(engine::Node::liveNodeCount(), nodes) << "a new key is measured";
}

TEST_F(FriendInviteTest, ReferrerRowsShowNamesAsWrittenAndPlaceTheVipIcon) {
    FacebookInviteLayer* screen = open();
    sheetLoaded();
    ASSERT_TRUE(screen->onClick(tapOn(screen->getHeader(), "Panel_2")));
    ReferrerTableViewLayer* list = screen->getReferrerList();
    // A tip and then two referrers, one without the VIP icon and one with it, so both placements
    // of the name can be compared.
    ASSERT_EQ(list->getRows().size(), 3u);
    auto* tip = rowAt<ReferrerWidget>(list, 0);
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(tip->getTip(), nullptr);
    EXPECT_FALSE(tip->onClick(touches_.onNode(tip)));
    auto* plain = rowAt<ReferrerWidget>(list, 1);
    auto* vip = rowAt<ReferrerWidget>(list, 2);
    ASSERT_TRUE(plain != nullptr && vip != nullptr);
    EXPECT_EQ(textOf(plain->getReferrerRoot(), "Label_name"), "test1");
    EXPECT_EQ(textOf(vip->getReferrerRoot(), "Label_name"), "(ttt)test1");
    engine::Widget* name = ui_get_child_widget(plain->getReferrerRoot(), "Label_name");
    // The name is placed by its middle, so half its width puts its left edge at 0. A name 100 wide
    // stands at 50.
    EXPECT_FLOAT_EQ(name->getPositionX(), name->getContentSize().width / 2);
    EXPECT_FALSE(shown(plain->getReferrerRoot(), "Image_vip"));
    engine::Widget* icon = ui_get_child_widget(vip->getReferrerRoot(), "Image_vip");
    engine::Widget* vipName = ui_get_child_widget(vip->getReferrerRoot(), "Label_name");
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FLOAT_EQ(icon->getPositionX(), icon->getContentSize().width / 2);
    // The name starts where the icon ends. With an icon 40 wide and a name 100 wide, it stands at
    // 40 + 50 = 90.
    EXPECT_FLOAT_EQ(vipName->getPositionX(), icon->getContentSize().width + vipName->getContentSize().width / 2);
    std::string mailed;
    // The row does not send mail itself; it hands the referrer's id and name to this callback. The
    // name goes as shown in the row, here "test1" for the id "aa".
    plain->onMailClicked = [&](const std::string& uid, const std::string& nick) { mailed = uid + "/" + nick; };
    EXPECT_TRUE(plain->onClick(tapOn(plain->getReferrerRoot(), "Button_1")));
    EXPECT_EQ(mailed, "aa/test1");
}

}  // namespace
}  // namespace setting_test
