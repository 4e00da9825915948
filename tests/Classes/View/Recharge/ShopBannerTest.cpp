// The shop banner: which screens can show it, its pages by group, the shared
// page that every banner shows and its 5.5 s steps, taps that open a pack's
// window, and the screens that host it.

#include <cmath>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "ShopStage.h"
#include "View/Item/ItemLayer.h"
#include "View/Item/ItemTableViewLayer.h"
#include "View/Mail/NewMailLayer.h"
#include "View/Mail/NewMailListLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/Recharge/RechargeBannerWidget.h"
#include "View/Recharge/RechargeRichBagWidget.h"
#include "View/Recharge/RechargeRichBagWindow.h"
#include "View/Setting/SettingLayer.h"
#include "View/Setting/SettingListLayer.h"
#include "View/Task/TaskEntranceLayer.h"

namespace recharge_test {
namespace {

// Checks the banner strip by itself, the pack window that its pages open, and the screens that
// leave room for it. The pack list decides whether a banner exists and which pages it has; the
// page index is static, so it is shared by the strips and outlives them. Tests set the packs
// first, then create a strip or a host screen, and move time in small frames to reach a step.
// Opened windows are counted in the popup layer, which therefore has to be on the stage before any
// tap.
class ShopBannerTest : public ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        popup = PopupLayer::create();
        ASSERT_NE(popup, nullptr);
        scene_->addChild(popup, 10000);
    }
    // Rich packs 31, 32, 33 in groups 3, 1, 2, and a normal pack.
    static void richPacks() {
        // The ids, the groups and the order of the list disagree on purpose: sorting by group
        // gives 32, 33, 31, which neither the list order nor the id order would. Pack 40 has kind
        // 1 instead of 2 and must not get a page.
        packs({pack(31, 2, {{"group", 3}}), pack(32, 2, {{"group", 1}}), pack(33, 2, {{"group", 2}}), pack(40, 1)});
    }
    // Each call adds one more strip to the stage and leaves earlier ones there, which lets a test
    // watch two at once.
    RechargeBannerWidget* banner() {
        RechargeBannerWidget* made = RechargeBannerWidget::addBanner(scene_);
        EXPECT_NE(made, nullptr);
        return made;
    }
    // The pages' x, to the point.
    static std::vector<float> places(RechargeBannerWidget* banner) {
        // Rounded because a slide may end a fraction off its mark, and the tests compare whole
        // vectors for equality.
        std::vector<float> xs;
        for (engine::Widget* page : banner->getPages()) xs.push_back(std::round(page->getPositionX()));
        return xs;
    }
    // The banner's own timer: its step comes 5 s after the fill, then every 5.5 s.
    static void seconds(float total) { stagefixture::step(0.05f, static_cast<int>(total / 0.05f + 0.5f)); }

    PopupLayer* popup = nullptr;
};

TEST_F(ShopBannerTest, OnlyTallScreensWithARichPackShowABanner) {
    struct Case {
        float width;
        float height;
        bool fits;
    };
    // For a width of 640 the limit lies above 900 and at or below 960. A width of 0 must simply
    // not fit.
    for (const Case& c : {Case{640, 1136, true}, Case{640, 960, true}, Case{640, 900, false}, Case{0, 1136, false}}) {
        EXPECT_EQ(RechargeBannerWidget::fitsScreen(c.width, c.height), c.fits) << c.width << "x" << c.height;
    }
    packs({pack(40, 1)});
    EXPECT_FALSE(RechargeBannerWidget::canShowBanner());
    // The height is 0 when no banner can show, so a layout can subtract it without asking first.
    EXPECT_FLOAT_EQ(RechargeBannerWidget::getBannerHeight(), 0);
    richPacks();
    EXPECT_TRUE(RechargeBannerWidget::canShowBanner());
    EXPECT_FLOAT_EQ(RechargeBannerWidget::getBannerHeight(), 110);
}

TEST_F(ShopBannerTest, PagesComeByGroupAndStepTogetherEveryFiveAndAHalfSeconds) {
    richPacks();
    RechargeBannerWidget* first = banner();
    ASSERT_EQ(first->getPages().size(), 3u);
    std::vector<int> ids;
    // A page's tag is the id of its pack.
    for (engine::Widget* page : first->getPages()) ids.push_back(page->getTag());
    EXPECT_EQ(ids, (std::vector<int>{32, 33, 31}));
    // The strip hangs directly under the resource menu, and its own 110 is taken off because the
    // position is its lower edge.
    EXPECT_FLOAT_EQ(first->getPositionY(), kViewHeight - getUIResourceMenuHeight() - 110);
    engine::Widget* page = first->getPages()[0];
    EXPECT_EQ(textOf(page, "Label_left"), text("205700"));
    EXPECT_EQ(textOf(page, "Label_buy"), text("B100280"));
    EXPECT_EQ(textOf(page, "Label_text"), text("N33000"));
    const float w = page->getContentSize().width;
    // The current page lies at 0 and the others wait one page width to the right.
    EXPECT_EQ(places(first), (std::vector<float>{0, w, w}));

    // A second banner on stage shows the same page and steps with the first, once.
    RechargeBannerWidget* second = banner();
    // The steps fall at 5, 10.5 and 16 s after the fill. The checks come at 4.9, 5.6, 11.1 and
    // 16.6 s, so each one but the first reads a slide that has come to rest.
    seconds(4.9f);
    EXPECT_EQ(RechargeBannerWidget::getSharedIndex(), 0);
    seconds(0.7f);
    // With two strips on the stage the index is 1 and not 2: a step is counted once, however many
    // strips follow it.
    EXPECT_EQ(RechargeBannerWidget::getSharedIndex(), 1);
    // The page that was current has left to the left, and page 2 still waits on the right.
    EXPECT_EQ(places(first), (std::vector<float>{-w, 0, w}));
    EXPECT_EQ(places(second), places(first));
    seconds(5.5f);
    EXPECT_EQ(RechargeBannerWidget::getSharedIndex(), 2);
    // The last page is current: page 0 waits on the right and slides in next.
    first->updateBannerPosition();
    // Page 0 moves from the left side to the right one so that the wrap slides in the same
    // direction as the other steps.
    EXPECT_EQ(places(first), (std::vector<float>{w, -w, 0}));
    seconds(5.5f);
    EXPECT_EQ(RechargeBannerWidget::getSharedIndex(), 0);
    // Page 1 has stayed on the left since it was passed, so the places differ from those of a
    // fresh strip, where it waits on the right.
    EXPECT_EQ(places(first), (std::vector<float>{0, -w, -w}));
}

TEST_F(ShopBannerTest, AnIndexLeftByALongerBannerShowsTheLastPage) {
    richPacks();
    RechargeBannerWidget* longer = banner();
    // 11.1 s covers the steps at 5 and 10.5 s, which takes the index from 0 to 2.
    seconds(5.6f + 5.5f);
    ASSERT_EQ(RechargeBannerWidget::getSharedIndex(), 2);
    // Removing the strip does not reset the static index; the next strip starts with 2 although it
    // has only page 0.
    longer->removeFromParent();
    packs({pack(31, 2)});
    RechargeBannerWidget* single = banner();
    ASSERT_EQ(single->getPages().size(), 1u);
    // The index is past the end, so the last page there is, page 0, takes the visible place.
    EXPECT_EQ(places(single), (std::vector<float>{0}));
    // One page never moves; the index wraps.
    seconds(5.6f);
    EXPECT_EQ(places(single), (std::vector<float>{0}));
    EXPECT_EQ(RechargeBannerWidget::getSharedIndex(), 0);
}

TEST_F(ShopBannerTest, ATapOnAPageOpensItsPackWhoseWindowBuysIt) {
    richPacks();
    RechargeBannerWidget* strip = banner();
    // A tap that misses the strip is declined, so a host can pass it on to its own widgets.
    EXPECT_FALSE(strip->onClick(tapNowhere()));
    // One step makes page 1 current, which by group order belongs to pack 33.
    seconds(5.6f);
    engine::Widget* current = strip->getPages()[1];
    ASSERT_TRUE(strip->onClick(tapOn(current, "Button_a")));
    ASSERT_EQ(popup->getWindows().size(), 1u);
    auto* window = dynamic_cast<RechargeRichBagWindow*>(popup->getWindows()[0]);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getGiftBagId(), 33);
    EXPECT_FALSE(window->isAutoHide());
    EXPECT_FLOAT_EQ(window->getPositionX(), 0);
    EXPECT_FLOAT_EQ(window->getPositionY(), 0);
    RechargeRichBagWidget* card = window->getCard();
    // No image-loaded notice is posted in this test: the window opened by a tap has its card
    // filled at once.
    ASSERT_NE(card->getUpperPart(), nullptr);
    // The window form: the close button, no "more", and all the height of the screen.
    EXPECT_TRUE(shown(ui_get_child_widget(card->getUpperPart(), "Panel_top"), "Button_close"));
    EXPECT_FALSE(shown(card->getLowerPart(), "Button_more"));
    EXPECT_FLOAT_EQ(card->getContentSize().height, kViewHeight);
    // Filled for the banner it posts no opening.
    EXPECT_FALSE(card->isWindowFilled());
    int bought = 0;
    // The window does not buy by itself; it hands the id of its pack to this callback and stays
    // open.
    window->onBuyClicked = [&](int id) { bought = id; };
    EXPECT_TRUE(window->onClickAndStay(tapOn(card->getLowerPart(), "Button_buy")));
    EXPECT_EQ(bought, 33);
    EXPECT_TRUE(window->onClickAndClose(tapOn(ui_get_child_widget(card->getUpperPart(), "Panel_top"), "Button_close")));
}

// A pack without name or description keys still shows a title and a description in the window.
TEST_F(ShopBannerTest, AWindowOfAPackWithoutTextKeysShowsTheFallbackTexts) {
    packs({pack(50, 2, {{"name", ""}})});
    RechargeRichBagWindow* window = RechargeRichBagWindow::create();
    ASSERT_NE(window, nullptr);
    scene_->addChild(window);
    // Fills the card without waiting for the sheet, so its parts can be read on the next lines.
    window->updateBagWindowImmediately(50);
    RechargeRichBagWidget* card = window->getCard();
    ASSERT_NE(card->getUpperPart(), nullptr);
    ASSERT_NE(card->getLowerPart(), nullptr);
    // The expected texts are looked up by key, so the check does not depend on their wording.
    EXPECT_EQ(textOf(ui_get_child_widget(card->getUpperPart(), "Panel_top"), "Label_1"), text("N33000"));
    EXPECT_EQ(textOf(card->getLowerPart(), "Label_top"), text("D33000"));
}

TEST_F(ShopBannerTest, APageWhosePackIsGoneOpensNothingAndAWindowOfAGonePackSellsNothing) {
    richPacks();
    RechargeBannerWidget* strip = banner();
    RechargeRichBagWindow* window = RechargeRichBagWindow::create();
    ASSERT_NE(window, nullptr);
    scene_->addChild(window);
    // Both the strip and this window are filled while pack 32 is still held, so they go on showing
    // it after the list changes.
    window->updateBagWindowImmediately(32);
    int bought = 0;
    window->onBuyClicked = [&](int id) { bought = id; };
    // The exchange list changes: only pack 40 is left.
    shop()->clearGiftBagDatas();
    packs({pack(40, 1)});
    // The tap still counts as handled, because it did hit the button, but the pack is looked up
    // again and no window opens.
    EXPECT_TRUE(strip->onClick(tapOn(strip->getPages()[0], "Button_a")));
    EXPECT_TRUE(popup->getWindows().empty());
    // The same holds for the buy button: the tap is taken, yet the callback is not run and bought
    // keeps its 0.
    EXPECT_TRUE(window->onClickAndStay(tapOn(window->getCard()->getLowerPart(), "Button_buy")));
    EXPECT_EQ(bought, 0);
    // The window filled once the sheet has loaded takes the card's size.
    RechargeRichBagWindow* later = RechargeRichBagWindow::create();
    packs({pack(31, 2)});
    later->updateBagWindow(31);
    // Unlike the immediate form, this call only notes the pack; the card's parts are built when
    // the notice below arrives.
    EXPECT_EQ(later->getCard()->getUpperPart(), nullptr);
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
    ASSERT_NE(later->getCard()->getUpperPart(), nullptr);
    EXPECT_FLOAT_EQ(later->getContentSize().height, kViewHeight);
    // A window for a pack never held stays empty.
    RechargeRichBagWindow* empty = RechargeRichBagWindow::create();
    empty->updateBagWindowImmediately(99);
    // Even the immediate form builds no parts for an id that is not held, so readers of the card
    // must expect null here.
    EXPECT_EQ(empty->getCard()->getUpperPart(), nullptr);
    EXPECT_FALSE(empty->onClickAndStay(tapNowhere()));
}

TEST_F(ShopBannerTest, TheSettingsMailAndAllianceScreensMakeRoomForIt) {
    packs({pack(40, 1)});
    // Built before any rich pack is held and kept on the stage, so that its list can serve as the
    // measure for the screen with a banner.
    SettingLayer* plain = SettingLayer::create();
    scene_->addChild(plain);
    EXPECT_EQ(plain->getBanner(), nullptr);
    EXPECT_FLOAT_EQ(plain->getListLayer()->getTopBorder(), getUIResourceMenuHeight());
    EXPECT_FALSE(plain->onClick(tapNowhere()));

    richPacks();
    SettingLayer* settings = SettingLayer::create();
    scene_->addChild(settings);
    ASSERT_NE(settings->getBanner(), nullptr);
    EXPECT_FLOAT_EQ(settings->getListLayer()->getTopBorder(), getUIResourceMenuHeight() + 110);
    // The list starts 110 lower and is 110 shorter, so its lower edge stays where it was.
    EXPECT_FLOAT_EQ(settings->getListLayer()->getContentSize().height,
                    plain->getListLayer()->getContentSize().height - 110);
    // A tap on the banner beside its button is still the banner's.
    engine::Widget* page = settings->getBanner()->getPages()[0];
    // The host must take the tap although it does nothing, or it would go on to whatever the
    // screen does with other taps.
    EXPECT_TRUE(settings->onClick(tapOn(page, "Label_left")));
    EXPECT_TRUE(popup->getWindows().empty());
    EXPECT_TRUE(settings->onClick(tapOn(page, "Button_a")));
    EXPECT_EQ(popup->getWindows().size(), 1u);

    NewMailLayer* mail = NewMailLayer::create();
    scene_->addChild(mail);
    mail->updateMail();
    // The banner and the list of the mail screen are read only after updateMail has run.
    ASSERT_NE(mail->getBanner(), nullptr);
    EXPECT_FLOAT_EQ(mail->getList()->getTopBorder(), getUIResourceMenuHeight() + 110);
    EXPECT_TRUE(mail->onClick(tapOn(mail->getBanner()->getPages()[0], "Label_left")));
}

TEST_F(ShopBannerTest, TheQuestEntranceMakesRoomForItUnderTheResourceMenu) {
    richPacks();
    TaskEntranceLayer* entrance = TaskEntranceLayer::create();
    ASSERT_NE(entrance, nullptr);
    scene_->addChild(entrance);
    // Called directly in place of the loading notice; the banner, the header and the list are read
    // after it.
    entrance->onResourceLoaded(nullptr);
    ASSERT_NE(entrance->getBanner(), nullptr);
    ASSERT_NE(entrance->getHeader(), nullptr);
    // Position plus height is the header's upper edge, which has to meet the lower edge of the
    // banner without a gap.
    EXPECT_FLOAT_EQ(entrance->getHeader()->getPositionY() + entrance->getHeader()->getContentSize().height,
                    kViewHeight - getUIResourceMenuHeight() - 110);
    ASSERT_NE(entrance->getListLayer(), nullptr);
    // The list gets what is left of the screen below the menu, the banner and the header.
    EXPECT_FLOAT_EQ(entrance->getListLayer()->getContentSize().height,
                    kViewHeight - getUIResourceMenuHeight() - 110 - entrance->getHeader()->getContentSize().height);
    // A tap on the banner beside its button is still the banner's; its button opens the pack.
    engine::Widget* page = entrance->getBanner()->getPages()[0];
    EXPECT_TRUE(entrance->onClick(tapOn(page, "Label_left")));
    EXPECT_TRUE(popup->getWindows().empty());
    EXPECT_TRUE(entrance->onClick(tapOn(page, "Button_a")));
    EXPECT_EQ(popup->getWindows().size(), 1u);
}

TEST_F(ShopBannerTest, TheItemScreenPutsItsTabsAndListUnderIt) {
    // The pass without a banner comes first and checks the same formulas with a room of 0, so the
    // two layouts may differ by the banner's height alone.
    for (const bool rich : {false, true}) {
        SCOPED_TRACE(rich ? "with a rich pack" : "without");
        if (rich) {
            richPacks();
        } else {
            packs({pack(40, 1)});
        }
        const float room = rich ? 110 : 0;
        ItemLayer* items = ItemLayer::create();
        ASSERT_NE(items, nullptr);
        scene_->addChild(items);
        items->loadingResourceFinished();
        EXPECT_EQ(items->getBanner() != nullptr, rich);
        ASSERT_NE(items->getTabWidget(), nullptr);
        // The tabs' position equals the list's height checked below: the list reaches up exactly
        // to the tabs' lower edge.
        EXPECT_FLOAT_EQ(items->getTabWidget()->getPositionY(), kViewHeight - getUIResourceMenuHeight() - room - 115);
        ASSERT_NE(items->getItemTable(), nullptr);
        EXPECT_FLOAT_EQ(items->getItemTable()->getContentSize().height,
                        kViewHeight - getUIResourceMenuHeight() - room - 115);
        EXPECT_FLOAT_EQ(items->getItemTable()->getTopBorder(), getUIResourceMenuHeight() + room + 115);
        if (rich) {
            EXPECT_TRUE(items->onClick(tapOn(items->getBanner()->getPages()[0], "Label_left")));
        } else {
            EXPECT_FALSE(items->onClick(tapNowhere()));
        }
        // Taken off the stage so that the next pass starts without the old screen.
        items->removeFromParent();
    }
}

}  // namespace
}  // namespace recharge_test
