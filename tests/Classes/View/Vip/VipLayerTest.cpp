// The VIP screens: the overview's request and its fill by the VIP push, the
// levels and the bar, the grid with its locked levels, the status rows, the
// buttons; the privilege pages by level; the VIP item screen's wait, the
// items it chooses and its points bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../Task/TaskStage.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/CommonUtils.h"
#include "Controller/WindowController.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/User/VipData.h"
#include "Logic/User/VipManager.h"
#include "View/Item/ItemTableViewLayer.h"
#include "View/Vip/VipInfoPageLayer.h"
#include "View/Vip/VipItemLayer.h"
#include "View/Vip/VipLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "2d/ColorLayer.h"
#include "ui/LoadingBar.h"
#include "ui/PageView.h"

namespace {

using engine::Value;
using engine::ValueMap;
using N = VipLayer::Names;

// Adds recorded alerts to the task stage. The alerts are attached after the base SetUp and
// detached before the base TearDown, so they are in use only while the stage stands.
class VipLayerTest : public TaskStage {
protected:
    void SetUp() override {
        TaskStage::SetUp();
        ASSERT_NE(VipManager::getInstance(), nullptr);
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    }
    void TearDown() override {
        alerts.detach();
        TaskStage::TearDown();
    }
    // The VIP push: level, points, active, end time in seconds.
    static void pushVip(int level, int points, int active = 1, int64_t endSeconds = 5000, int promotion = 0) {
        // Start time, login days, next login points and the item are fixed, so the status rows
        // read "120" and "3 days" whatever level a test pushes. Frames run before the return, so
        // callers can read the refilled screen at once.
        receive("pvi", {{"vip", Value(level)},
                        {"vip_points", Value(points)},
                        {"vip_active", Value(active)},
                        {"starttime", Value(900)},
                        {"endtime", Value(endSeconds)},
                        {"login_days", Value(3)},
                        {"next_login_points", Value(120)},
                        {"promotion", Value(promotion)},
                        {"item", Value(1000080)}});
        frames();
    }
    // Shows the overview and returns it, or null when the top layer for that tag is of another
    // type. The sent commands are left untouched, so a test can still read the request that the
    // opening made.
    VipLayer* opened() {
        scene->showVipLayer();
        frames();
        return dynamic_cast<VipLayer*>(screenAt(VipLayer::kTag));
    }
    static std::string textOf(engine::Widget* root, const char* name) {
        engine::Text* text = ui_get_child_text(root, name);
        return text != nullptr ? text->getString() : "<none>";
    }
    AlertTexts alerts{AlertWindows::Form::TitleMessage};
};

TEST_F(VipLayerTest, OpeningAsksOnceAndThePushBuildsTheScreen) {
    VipLayer* layer = opened();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gvi"});
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(layer));
    EXPECT_EQ(layer->getTop(), nullptr) << "nothing before the answer";
    pushVip(2, 1000);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(layer));
    ASSERT_NE(layer->getTop(), nullptr);
    // The size is asserted before the rows are indexed. The order is fixed: 0 time left, 1 level,
    // 2 points, 3 next login points, 4 login days.
    ASSERT_EQ(layer->getStatusRows().size(), 5u);
    EXPECT_EQ(textOf(layer->getStatusRows()[1], N::kRowValue), "2");
    // Points are written with a thousands separator, so 1000 reads "1,000".
    EXPECT_EQ(textOf(layer->getStatusRows()[2], N::kRowValue), "1,000");
    EXPECT_EQ(textOf(layer->getStatusRows()[3], N::kRowValue), "120");
    EXPECT_EQ(textOf(layer->getStatusRows()[4], N::kRowValue), "3 days");
    // A later push changes the values, not the block.
    engine::Widget* firstRow = layer->getStatusRows()[0];
    pushVip(3, 2500);
    // The pointers are compared: the second push must refill the same row widget, as code that
    // keeps a pointer into the block relies on it.
    EXPECT_EQ(layer->getStatusRows()[0], firstRow);
    EXPECT_EQ(textOf(layer->getStatusRows()[1], N::kRowValue), "3");
}

// The overview's wait ends only on the VIP state or its time-out: a refusal
// of its request leaves the spinner, and only the answer is passed on.
TEST_F(VipLayerTest, TheOverviewsWaitEndsOnlyOnTheVipStateOrItsTimeOut) {
    int passedOn = 0;
    // Counts the notice that the overview passes on after its answer, which lets the test tell an
    // answered wait from one that just ran out.
    engine::NotificationCenter::getInstance().addObserver(
        this, [&passedOn](const engine::Notice&) { ++passedOn; }, "ui_vip_layer_update");
    VipLayer* layer = opened();
    ASSERT_NE(layer, nullptr);
    const std::vector<std::string> sent = takeSent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "gvi"), 1);
    refuse("egvi");
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(layer)) << "its own refusal";
    // Steps of one second stop two short of the time-out, where the spinner must still turn; three
    // more steps carry the clock past it. For a time-out of T seconds the checks fall at about T -
    // 2 and T + 1.
    stagefixture::step(1.0f, static_cast<int>(RequestWait::kTimeoutMs / 1000) - 2);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(layer));
    stagefixture::step(1.0f, 3);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(layer)) << "the time-out";
    EXPECT_EQ(passedOn, 0);
    EXPECT_EQ(layer->getTop(), nullptr) << "nothing built without the state";

    // A new screen: its answer ends the wait and is passed on once.
    scene->closeVipLayer();
    frames();
    layer = opened();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(RequestingSprite::hasRequestingSprite(layer));
    pushVip(2, 1000);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(layer));
    // The counter was not reset, so 1 here means one notice over both screens: none from the
    // time-out and one from the answer.
    EXPECT_EQ(passedOn, 1);
    ASSERT_NE(layer->getTop(), nullptr);
}

TEST_F(VipLayerTest, TheLevelsAndTheBarFollowTheLevelAndPoints) {
    // One push and what the level panel must then read. The percent is the share of the way from
    // the left level's points to the right level's, and it may be negative.
    struct Case {
        int level;
        int points;
        const char* left;
        const char* right;
        float percent;
        const char* points_label;
    };
    // Levels 1 to 5 need 0, 500, 2000, 6000 and 15000 points.
    const Case cases[] = {
        {1, 250, "VIP 1", "VIP 2", 50, "250 points"},
        {3, 4000, "VIP 3", "VIP 4", 50, "4,000 points"},
        {5, 20000, "VIP 4", "VIP 5", 100, "MAX"},
        {2, 100, "VIP 2", "VIP 3", -26.6667f, "100 points"},
    };
    VipLayer* layer = opened();
    ASSERT_NE(layer, nullptr);
    // The ratio is (points - need of this level) / (need of the next - need of this level). Level
    // 3 with 4000 points gives (4000 - 2000) / (6000 - 2000) = 50%, so the label stands at 45 +
    // 275 = 320. Level 2 with 100 points gives (100 - 500) / (2000 - 500) = -26.67%, so the label
    // stands at about -101.7. At level 5 there is no next level, so the panel keeps levels 4 and
    // 5, is full and reads "MAX".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        pushVip(c.level, c.points);
        // The same screen takes the pushes one after another, so the last case also shows that the
        // panel comes back from "MAX" to a lower level.
        engine::Widget* panel = ui_get_child_widget(layer->getTop(), N::kLevelPanel);
        EXPECT_EQ(textOf(panel, N::kLeftLevel), c.left);
        EXPECT_EQ(textOf(panel, N::kRightLevel), c.right);
        EXPECT_EQ(textOf(panel, N::kPoints), c.points_label);
        auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(panel, N::kBar));
        ASSERT_NE(bar, nullptr);
        // The points label moves along the bar: 45 + 550 x the ratio, left of 45 below the level.
        EXPECT_NEAR(ui_get_child_widget(panel, N::kPoints)->getPositionX(), 45 + 550 * c.percent / 100, 0.1);
        // With points below the level's own need the ratio is negative. The label's position
        // carries it, while the bar's percent is left unchecked for that case.
        if (c.percent >= 0) {
            EXPECT_NEAR(bar->getPercent(), c.percent, 0.01);
        }
    }
}

TEST_F(VipLayerTest, TheGridLocksTheLevelsAboveTheTopAndItsTilesOpenPagesOrTheAlert) {
    VipLayer* layer = opened();
    pushVip(3, 2500);
    VipScrollLayer* grid = layer->getListLayer();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getRows().size(), 2u) << "five levels and two more make two rows";
    // The push set level 3, so tiles 4 to 7 show Image_8 and tile 3 alone shows Image_5. Tiles 6
    // and 7 have no level in the data but are drawn like the locked ones.
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE(level);
        engine::Widget* tile = grid->getTile(level);
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->isVisible());
        EXPECT_EQ(ui_get_child_widget(tile, "Image_8")->isVisible(), level > 3);
        EXPECT_EQ(ui_get_child_widget(tile, "Image_5")->isVisible(), level == 3);
    }
    // Two rows have room for more than seven tiles: tile 8 exists but stays hidden, so callers
    // must check visibility and not just for null.
    EXPECT_FALSE(grid->getTile(8)->isVisible());
    // Tile 7 lies above the last level in the data, 5, so it has no page and gives the alert. Tile
    // 4 is locked too, but its level exists, so it opens a page.
    tapNode(grid->getTile(7));
    EXPECT_EQ(alerts, std::vector<std::string>{"W300082/W300083"});
    ASSERT_TRUE(alerts.pressTop());
    tapNode(grid->getTile(4));
    auto* pages = dynamic_cast<VipInfoPageLayer*>(screenAt(VipInfoPageLayer::kTag));
    ASSERT_NE(pages, nullptr);
    // Pages count from 0 and levels from 1, so the tile of level 4 opens page 3.
    EXPECT_EQ(pages->getPageView()->getCurrentPageIndex(), 3);
}

TEST_F(VipLayerTest, TheTimeLeftReadsNotActiveOnlyOnceTheEndHasPassed) {
    VipLayer* layer = opened();
    // Ends two seconds from now on the server's clock (no difference here).
    pushVip(2, 1000, 1, client_timestamp() / 1000 + 2);
    frames(1);
    EXPECT_NE(textOf(layer->getStatusRows()[0], N::kRowValue), "Not active");
    // Three one-second steps carry the clock past the end, which was two seconds away. The text
    // must change from the running clock alone, as no push arrives in between.
    stagefixture::step(1.0f, 3);
    EXPECT_EQ(textOf(layer->getStatusRows()[0], N::kRowValue), "Not active");
}

TEST_F(VipLayerTest, ThePointsButtonOpensThePointItemsOrTheAlertAtTheTop) {
    VipLayer* layer = opened();
    pushVip(2, 1000);
    // Drops the overview's own request, so that the later check sees just what the points button
    // caused.
    takeSent();
    engine::Widget* panel = ui_get_child_widget(layer->getTop(), N::kLevelPanel);
    tap(panel, N::kPointsButton);
    auto* items = dynamic_cast<VipItemLayer*>(screenAt(VipItemLayer::kTag));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getKind(), VipItemLayer::POINTS);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gil"});
    scene->closeVipItemLayer();
    // Frames run after the close so that the item screen is gone before the next button is tapped.
    frames(3);
    pushVip(5, 20000);
    // The panel was looked up before this push and is still used, which holds because a push
    // refills the block and does not rebuild it. Level 5 is the top, so more points have no use
    // and the button gives the alert.
    tap(panel, N::kPointsButton);
    EXPECT_EQ(alerts, std::vector<std::string>{"W300082/W300083"});
    ASSERT_TRUE(alerts.pressTop());
    // Activation does not depend on the level, so this button still opens the items at the top
    // level, now with the activation kind.
    tap(panel, N::kActivateButton);
    items = dynamic_cast<VipItemLayer*>(screenAt(VipItemLayer::kTag));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getKind(), VipItemLayer::ACTIVATION);
}

TEST_F(VipLayerTest, PrivilegePagesShowTheStateLockAndOfferOfEachLevel) {
    pushVip(3, 2500, 1);
    scene->showVipInfoPageLayer();
    frames();
    auto* pages = dynamic_cast<VipInfoPageLayer*>(screenAt(VipInfoPageLayer::kTag));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getLevelCount(), 5);
    EXPECT_FALSE(pages->getNotice()->isVisible());
    // Fills the five pages directly, so their widgets can be read without turning the view to
    // them.
    for (int page = 0; page < 5; ++page) pages->updatePageView(page);
    using P = VipInfoWidget::Names;
    // What one page must show for level 3 with 2500 points and VIP active. Pages count from 0, so
    // page 2 is the current level.
    struct Case {
        int page;
        bool lock;
        bool activation;
        bool points;
        const char* need;
    };
    for (const Case& c : {Case{0, false, false, false, ""}, Case{2, false, false, false, ""},
                          Case{3, true, false, true, "3.5K"}, Case{4, true, false, true, "12.5K"}}) {
        // Pages above the current level are locked and offer points; the need is the level's
        // threshold less the points held. Page 3 is level 4: 6000 - 2500 = 3500, shown as "3.5K".
        // Page 4 is level 5: 15000 - 2500 = 12500, shown as "12.5K". Activation is not offered on
        // these pages because VIP is active.
        SCOPED_TRACE(c.page);
        engine::Widget* page = pages->getPageWidget(c.page)->getPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(ui_get_child_widget(page, P::kLock)->isVisible(), c.lock);
        EXPECT_EQ(ui_get_child_widget(page, P::kActivation)->isVisible(), c.activation);
        EXPECT_EQ(ui_get_child_widget(page, P::kPoints)->isVisible(), c.points);
        if (c.points) {
            EXPECT_EQ(textOf(ui_get_child_widget(page, P::kPoints), P::kNeed), c.need);
        }
    }
    EXPECT_EQ(textOf(pages->getPageWidget(2)->getPage(), P::kState), "Active");
    // Highlighted privileges are green, the others white.
    const auto& rows = pages->getPageWidget(2)->getPrivileges()->getRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(ui_get_child_widget(rows[0], "Label_3")->getColor(), engine::Color3B(70, 220, 150));
    EXPECT_EQ(ui_get_child_widget(rows[2], "Label_3")->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(textOf(rows[0], "Label_3"), "Building speed +15%");
    // As drawn: the privilege lines clear of the page's badge, state, marks
    // and offers, the current page's and the next one's.
    const auto box = [](const engine::Node* node) {
        // The nodes hang under different parents, so their own rectangles cannot be compared; both
        // are brought into world coordinates first.
        return node->getNodeToWorldTransform().apply(
            engine::Rect(0, 0, node->getContentSize().width, node->getContentSize().height));
    };
    const auto meet = [](const engine::Rect& a, const engine::Rect& b) {
        // The overlap on an axis is the smaller far edge less the larger near edge, and it is
        // negative when there is a gap. Spans 0 to 10 and 9.5 to 20 overlap by 0.5, which does not
        // count: two boxes meet only when both axes overlap by more than one point, so touching
        // edges and rounding pass.
        const float x = std::min(a.origin.x + a.size.width, b.origin.x + b.size.width) - std::max(a.origin.x, b.origin.x);
        const float y =
            std::min(a.origin.y + a.size.height, b.origin.y + b.size.height) - std::max(a.origin.y, b.origin.y);
        return x > 1 && y > 1;
    };
    for (int index : {2, 3}) {
        VipInfoWidget* shown = pages->getPageWidget(index);
        for (const char* name : {P::kBadge, P::kState, P::kCurrent, P::kLock, P::kActivation, P::kPoints}) {
            engine::Widget* part = ui_get_child_widget(shown->getPage(), name);
            // Parts that a page lacks or hides cover nothing, so they are skipped; which ones are
            // visible differs between the current page and the locked one.
            if (part == nullptr || !part->isVisible()) continue;
            SCOPED_TRACE(std::to_string(index) + " " + name);
            for (engine::Widget* row : shown->getPrivileges()->getRows()) EXPECT_FALSE(meet(box(row), box(part)));
        }
    }
    // The need does not go below zero: 20000 points exceed every threshold in the data, the
    // highest being 15000. A level that the data does not have, such as 99, needs 0 as well.
    EXPECT_EQ(VipInfoWidget::getNeedPoints(20000, 4), 0);
    EXPECT_EQ(VipInfoWidget::getNeedPoints(0, 99), 0);
}

TEST_F(VipLayerTest, APagesOfferTappedThroughTheViewOpensTheItems) {
    pushVip(3, 2500, 1);
    scene->showVipInfoPageLayer();
    frames();
    auto* pages = dynamic_cast<VipInfoPageLayer*>(screenAt(VipInfoPageLayer::kTag));
    ASSERT_NE(pages, nullptr);
    // The next level's page, once the turn has settled.
    pages->scrollToPage(3);
    // Sixty frames let the page turn finish; a tap during the turn could miss the button, as its
    // place on the screen is still changing.
    frames(60);
    engine::Widget* offer = ui_get_child_widget(ui_get_child_widget(pages->getPageWidget(3)->getPage(),
                                                                    VipInfoWidget::Names::kPoints),
                                                VipInfoWidget::Names::kOfferButton);
    ASSERT_NE(offer, nullptr);
    // Drops the requests made so far, so the "gil" below can come only from the tap.
    takeSent();
    // The page claims the touch for its drag; the tap still reaches the screen.
    tapNode(offer);
    auto* items = dynamic_cast<VipItemLayer*>(screenAt(VipItemLayer::kTag));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getKind(), VipItemLayer::POINTS);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gil"});
}

TEST_F(VipLayerTest, AnInactiveLevelOffersActivation) {
    // Same level and points as in the active case, with the active flag at 0, so the differences
    // below come from that flag alone.
    pushVip(3, 2500, 0);
    scene->showVipInfoPageLayer();
    frames();
    auto* pages = dynamic_cast<VipInfoPageLayer*>(screenAt(VipInfoPageLayer::kTag));
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->getNotice()->isVisible());
    // The page is filled before it is read. With VIP active this same page hides the activation
    // offer; here it shows it.
    pages->updatePageView(2);
    engine::Widget* page = pages->getPageWidget(2)->getPage();
    EXPECT_EQ(textOf(page, VipInfoWidget::Names::kState), "Not active");
    EXPECT_TRUE(ui_get_child_widget(page, VipInfoWidget::Names::kActivation)->isVisible());
}

TEST_F(VipLayerTest, ItemsAreChosenByKindHoldingAndSaleLevel) {
    auto desc = [](int id) { return ItemDesc::getItemDesc(id); };
    using Mode = ItemWidget::ButtonMode;
    // The stronghold level is an input of the choice. The mode counts only for items that are
    // shown; the hidden cases carry None as a filler.
    struct Case {
        const char* label;
        int item;
        VipItemLayer::VipItemType kind;
        int stronghold;
        bool shown;
        Mode mode;
    };
    // The user holds one piece of 1000081. That is why its case expects Use at stronghold 11,
    // while the items that are not held expect BuyAndUse.
    GameUser::getInstance()->addItem(
        {{"item_id", Value(1000081)}, {"item_nums", Value(1)}, {"id", Value(1000081)}, {"uid", Value("lord-7")}});
    const Case cases[] = {
        {"a point item in the points view", 1000080, VipItemLayer::POINTS, 5, true, Mode::BuyAndUse},
        {"an activation item in the points view", 1000090, VipItemLayer::POINTS, 5, false, Mode::None},
        {"a point item in the activation view", 1000080, VipItemLayer::ACTIVATION, 5, false, Mode::None},
        {"an activation item", 1000090, VipItemLayer::ACTIVATION, 5, true, Mode::BuyAndUse},
        {"held above its sale level", 1000081, VipItemLayer::POINTS, 11, true, Mode::Use},
        {"another kind of item", 200001, VipItemLayer::POINTS, 30, false, Mode::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The choice is a static function of the item, the kind and the stronghold level, so the
        // rule is checked here without opening a screen.
        const auto shown = VipItemLayer::shownItem(desc(c.item), c.kind, c.stronghold);
        EXPECT_EQ(shown.first, c.shown);
        if (c.shown) {
            EXPECT_EQ(shown.second, c.mode);
        }
    }
    // An item without a description is not shown; the null is accepted and not followed.
    EXPECT_FALSE(VipItemLayer::shownItem(nullptr, VipItemLayer::POINTS, 30).first);
}

TEST_F(VipLayerTest, TheItemScreenWaitsForTheItemsAndItsRefusalOrTimeOutEndsTheWait) {
    pushVip(2, 1000);
    auto* items = scene->getVipItemLayer();
    ASSERT_NE(items, nullptr);
    takeSent();
    // The kind is set before the screen is shown. The two calls together must send one request,
    // not one each.
    items->changeViewFor(VipItemLayer::POINTS);
    scene->showVipItemLayer();
    frames();
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gil"});
    EXPECT_TRUE(items->isWaiting());
    EXPECT_TRUE(items->getDim()->isVisible());
    items->changeViewFor(VipItemLayer::POINTS);
    EXPECT_TRUE(takeSent().empty()) << "one request while waiting";
    // The refusal must end the wait and lift the dim as an answer would, or the screen would stay
    // blocked. It also frees the screen to ask again, which the next change of kind does.
    refuse("egil");
    EXPECT_FALSE(items->isWaiting());
    EXPECT_FALSE(items->getDim()->isVisible());
    items->changeViewFor(VipItemLayer::ACTIVATION);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gil"});
    // Thirty-one seconds without an answer run past the time-out, and the spinner is taken away
    // with the wait.
    stagefixture::step(1.0f, 31);
    EXPECT_FALSE(items->isWaiting());
    EXPECT_EQ(items->getSpinner(), nullptr);
}

TEST_F(VipLayerTest, TheItemScreenListsItsKindsItemsInTheItemListAndUsesThem) {
    pushVip(2, 1000);
    // The building has level 5, the same number that expected() passes as the stronghold level.
    // Change the two together, or the lists will no longer agree.
    BuildingDataManager::getInstance()->addBuilding(
        {{"id", 1}, {"uid", "lord-7"}, {"itemid", 100000}, {"level", 5}, {"status", 0}, {"pos", 1}});
    GameUser::getInstance()->addItem(
        {{"item_id", Value(1000081)}, {"item_nums", Value(2)}, {"id", Value(1000081)}, {"uid", Value("lord-7")}});
    // What the screen should list: every item of the kind it would choose.
    auto expected = [](VipItemLayer::VipItemType kind) {
        std::vector<std::pair<int, ItemWidget::ButtonMode>> out;
        for (const auto& [id, desc] : ItemDesc::getItemDescs()) {
            // Items that have a description but no config are left out, as the screen is not
            // expected to list them.
            if (ItemConfig::getItemConfig(id) == nullptr) continue;
            const auto shown = VipItemLayer::shownItem(desc, kind, 5);
            if (shown.first) out.emplace_back(id, shown.second);
        }
        // Both lists are sorted by id and then mode, so the test compares what is listed and not
        // the order on the screen.
        std::sort(out.begin(), out.end());
        return out;
    };
    auto listed = [](ItemTableViewLayer* list) {
        std::vector<std::pair<int, ItemWidget::ButtonMode>> out;
        for (const auto& info : list->getItemInfos()) out.emplace_back(info->itemId, info->mode);
        std::sort(out.begin(), out.end());
        return out;
    };
    auto* items = scene->getVipItemLayer();
    ASSERT_NE(items, nullptr);
    items->changeViewFor(VipItemLayer::POINTS);
    scene->showVipItemLayer();
    frames();
    // The answer to "gil" arrives as "egil", the same command that refuse() uses for a refusal;
    // here it carries the item list and so fills the screen.
    receive("egil", {{"item_list", Value(engine::ValueVector{Value(ValueMap{
                         {"item_id", Value(1000081)}, {"item_nums", Value(2)}, {"id", Value(1000081)}, {"uid", Value("lord-7")}})})}});
    sheetLoaded();
    frames();
    ItemTableViewLayer* list = items->getItemList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getLocalZOrder(), 420);
    EXPECT_EQ(list->getTouchChainPriority(), 420);
    // The menu height is cut to a whole number before the offsets are added: 80.5 would give 80 +
    // 145 + 76 = 301. The 145 belongs to the points kind; the activation kind at the end of this
    // test has just the 76.
    EXPECT_FLOAT_EQ(items->getListTop(), static_cast<int>(getUIResourceMenuHeight()) + 145 + 76);
    const auto points = expected(VipItemLayer::POINTS);
    // Without this check, two empty lists would compare equal and the test would prove nothing.
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(listed(list), points);
    // The two held pieces of 1000081 must turn its button to Use; a list that ignored the holdings
    // would offer to buy it.
    EXPECT_NE(std::find(points.begin(), points.end(), std::make_pair(1000081, ItemWidget::ButtonMode::Use)),
              points.end());
    ItemWidget* row = list->rowOf(1000081);
    ASSERT_NE(row, nullptr) << "the rows are drawn";
    EXPECT_FALSE(ui_get_child_widget(row->getRootWidget(), "Panel_29")->isVisible()) << "no favourite marks";

    // Using a held point item goes through the list.
    takeSent();
    tapNode(ui_get_child_widget(ui_get_child_widget(row->getRootWidget(), "Panel_10"), "Button_9"));
    frames(3);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"ui"});
    EXPECT_EQ(lastSent.at(0).getParams().at("item_id").asInt(), 1000081);

    // The activation kind: the same list, its own items.
    refuse("eui");
    items->changeViewFor(VipItemLayer::ACTIVATION);
    receive("egil", {{"item_list", Value(engine::ValueVector{})}});
    frames();
    EXPECT_EQ(items->getItemList(), list);
    // expected() runs again after the answer, so it follows the user's holdings as they are now
    // and not those from the start of the test.
    EXPECT_EQ(listed(list), expected(VipItemLayer::ACTIVATION));
    EXPECT_FLOAT_EQ(items->getListTop(), static_cast<int>(getUIResourceMenuHeight()) + 76);
}

}  // namespace
