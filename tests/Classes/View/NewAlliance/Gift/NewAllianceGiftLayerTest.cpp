// The alliance gift screen over the shipped layouts: the gift request under
// its sprite and mask, the list built once the sheets are loaded, which gifts
// are listed and how, the level panel, the claim of an available gift and
// the clearing of settled ones, one by one and all at once, with every end
// of each wait (answer, refusal, 30 s time-out) after which the button works
// again; the screen as drawn leaves no label or button without its words.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../Comment/CommentStage.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/Alliance/AllianceGiftDesc.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/ui/ui.h"
#include "Logic/Alliance/Handler/AllianceGiftRewardHandler.h"
#include "Logic/Alliance/Handler/CleanUpAllianceGiftHandler.h"
#include "Logic/Alliance/Handler/GetAllianceGiftListHandler.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "ScreenCheck.h"
#include "View/NewAlliance/Gift/NewAllianceGiftLayer.h"
#include "View/NewAlliance/Gift/NewAllianceGiftTableViewLayer.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/TableView.h"
#include "ui/Text.h"

namespace comment_test {
namespace {

// Runs the gift screen against made-up server answers: compact gift records are turned into answer
// maps, handed to the real response handlers, and the resulting rows, buttons and requests are
// checked. The list appears after two events in order, the gift answer and then the sheet-loaded
// notification, with a director step after each. Three requests are told apart in the transport:
// "gagiftl" asks for the list, "agr" claims a gift and "cag" clears settled ones. Gift data and
// sent requests outlive a screen, so loops reset whichever of them they depend on before opening
// the next one.
struct Gift {
    int id;
    // 0 is available and gets the claim button. 1, 2 and 3 are listed as settled, and -1 is left
    // out of the list.
    int status;
    int type = 1;
    // A point in time, not a duration: 5000 + 3600 shows as 01:00:00 left on the stage's clock,
    // and 1 is long past and shows as 00:00:00.
    int64_t expireSeconds = 0;
    engine::ValueMap reward = {};
};

// One number serves as both "id" and "gift_id", so tests can name a gift by a single id whichever
// key the code reads.
engine::ValueMap giftMap(const Gift& gift) {
    engine::ValueMap map{{"id", gift.id},
                         {"gift_id", gift.id},
                         {"gift_type", gift.type},
                         {"expire_time", static_cast<long long>(gift.expireSeconds)},
                         {"status", gift.status}};
    // Without a reward the key is absent, not present with an empty map.
    if (!gift.reward.empty()) map["reward_content"] = gift.reward;
    return map;
}

// Builds the answer for the list request and also for the clean-up request, since both carry the
// full list and the level figures. The defaults show as "500/2,000" in the level panel.
engine::ValueMap giftAnswer(const std::vector<Gift>& gifts, int level = 3, int exp = 500, int max = 2000) {
    engine::ValueVector list;
    for (const Gift& gift : gifts) list.push_back(giftMap(gift));
    return {{"list", list}, {"alliance_gift_level", level}, {"alliance_gift_exp", exp},
            {"alliance_gift_exp_max", max}};
}

// Shared by the list, claim and clean-up handlers, so a refusal looks the same to all three.
const engine::ValueMap kRefusal{{"response_status", 400}, {"response_c", 3}};

class NewAllianceGiftLayerTest : public CommentStage {
protected:
    void SetUp() override {
        CommentStage::SetUp();
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
        emptyTablesAtTheEngineReset();
        // The one gift description the tests have. Its exp of 40 is what a settled row shows as
        // "Gift experience +40"; type 77, used below, has no description.
        AllianceGiftDesc::addAllianceGiftDesc({{"id", 1}, {"type", 1}, {"name", "901400"}, {"icon", "gift_icon"},
                                               {"exp", 40}});
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        CommentStage::TearDown();
    }
    // Replaces the screen member, so a test that opens several screens removes the old one from
    // the scene first. updateGift() comes last and is what sends the list request.
    NewAllianceGiftLayer* open() {
        screen = NewAllianceGiftLayer::create();
        EXPECT_NE(screen, nullptr);
        scene_->addChild(screen, NewAllianceGiftLayer::kTag);
        screen->updateGift();
        return screen;
    }
    // The list answer, then the sheets loaded.
    void shown(const std::vector<Gift>& gifts, int level = 3, int exp = 500, int max = 2000) {
        // Goes through the handler, as a server answer would, so the data is stored and the screen
        // told in the usual way.
        GetAllianceGiftListHandler::getInstance()->handle(giftAnswer(gifts, level, exp, max));
        // A step of zero seconds lets the screen take up the answer without moving it toward a
        // time-out.
        director().step(0.0f);
        // Posted by hand in place of real loading. It follows the answer's step because that is
        // when the sheet loader is there to hear it.
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
        director().step(0.0f);
    }
    // Searches the widgets in view, so a listed gift that is scrolled out gives null. Widgets
    // without a gift, such as the description, are passed over. Rows are reused, so look the row
    // up again after the list changes instead of keeping the pointer.
    NewAllianceGiftWidget* row(int giftId) {
        for (const auto& [index, widget] : screen->getGiftList()->getVisibleItems()) {
            auto* gift = dynamic_cast<NewAllianceGiftWidget*>(widget);
            if (gift != nullptr && gift->hasItem() && gift->getDataIndex() == giftId) return gift;
        }
        return nullptr;
    }
    // True means the row was found and tapped; it says nothing about a request. Callers check the
    // transport for that, as with the second tap during a wait.
    bool tapRowButton(int giftId, const char* button) {
        NewAllianceGiftWidget* gift = row(giftId);
        if (gift == nullptr) return false;
        NewAllianceGiftTableViewLayer* list = screen->getGiftList();
        // A gift row hands the tap to the list's callback and reports it unconsumed.
        tapOn(ui_get_child_button(gift->getItemPanel(), button), [list](engine::Touch* t) { return list->onClick(t); });
        return true;
    }
    static std::string textOf(engine::Widget* root, const char* name) {
        engine::Text* text = ui_get_child_text(root, name);
        return text != nullptr ? text->getString() : "<none>";
    }
    // Held by the scene, not by this pointer: after removeFromParent() it must not be used until
    // open() sets it again.
    NewAllianceGiftLayer* screen = nullptr;
};

TEST_F(NewAllianceGiftLayerTest, OpeningWaitsForTheGiftsThenForTheSheets) {
    open();
    EXPECT_EQ(sent("gagiftl"), std::vector<std::string>({"page=0 "}));
    EXPECT_TRUE(screen->isListRequested());
    EXPECT_NE(screen->getListWaitingSprite(), nullptr);
    EXPECT_TRUE(screen->getDimMask()->isVisible());
    EXPECT_FALSE(screen->getLevelPanel()->isVisible());
    screen->updateGift();  // a second opening before the answer sends nothing
    EXPECT_EQ(sent("gagiftl").size(), 1u);

    GetAllianceGiftListHandler::getInstance()->handle(giftAnswer({{1, 0, 1, 4000000}}));
    director().step(0.0f);
    // The wait ends with the answer, not with the list: sprite and mask go now, although no row
    // can be built yet.
    EXPECT_FALSE(screen->isListRequested());
    EXPECT_EQ(screen->getListWaitingSprite(), nullptr);
    EXPECT_FALSE(screen->getDimMask()->isVisible());
    EXPECT_EQ(screen->getGiftList(), nullptr);  // the sheets are still loading
    ASSERT_NE(screen->getSheetLoader(), nullptr);
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
    director().step(0.0f);
    ASSERT_NE(screen->getGiftList(), nullptr);
    // One gift and the description row that closes the list.
    EXPECT_EQ(screen->getGiftList()->getRows().size(), 2u);
    EXPECT_TRUE(screen->getLevelPanel()->isVisible());
    EXPECT_TRUE(screen->getCleanUpBar()->isVisible());

    screen->updateGift();  // answered: the next opening asks again
    EXPECT_EQ(sent("gagiftl").size(), 2u);
}

TEST_F(NewAllianceGiftLayerTest, EveryEndOfTheListWaitFreesTheScreen) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    // The answer holds no gifts, so an empty list must release the screen just as a full one does.
    const Case cases[] = {
        {"answer", [] { GetAllianceGiftListHandler::getInstance()->handle(giftAnswer({})); }},
        {"refusal", [] { GetAllianceGiftListHandler::getInstance()->handle(kRefusal); }},
        {"time-out", [] {
             // The clock jump alone changes nothing on the screen; the frame after it lets the
             // time-out be noticed.
             engine::Clock::advance(30 * 1000);
             frames(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's requests, so that the count of 2 below means this opening and
        // the one after the wait.
        transport_.clear();
        open();
        c.end();
        director().step(0.0f);
        EXPECT_FALSE(screen->isListRequested());
        EXPECT_EQ(screen->getListWaitingSprite(), nullptr);
        EXPECT_FALSE(screen->getDimMask()->isVisible());
        screen->updateGift();
        EXPECT_EQ(sent("gagiftl").size(), 2u);
        screen->removeFromParent();
    }
}

TEST_F(NewAllianceGiftLayerTest, AvailableGiftsFirstThenSettledUpToTwentyRows) {
    // Makes gifts with consecutive ids: many(101, 30, 1) gives 101 to 130, all with status 1.
    auto many = [](int first, int count, int status) {
        std::vector<Gift> out;
        for (int i = 0; i < count; ++i) out.push_back({first + i, status});
        return out;
    };
    auto join = [](std::vector<Gift> a, const std::vector<Gift>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* name;
        std::vector<Gift> gifts;
        std::vector<int> rows;  // gift ids, 0 the description
    };
    // 3 available gifts leave 20 - 3 = 17 places, filled with settled gifts 101 to 117 in answer
    // order; 118 to 130 are dropped. The description comes on top of the twenty.
    std::vector<int> threeThenSeventeen{201, 202, 203};
    for (int i = 0; i < 17; ++i) threeThenSeventeen.push_back(101 + i);
    threeThenSeventeen.push_back(0);
    // The limit of twenty cuts settled gifts, not available ones: all 25 are listed and the 5
    // settled ones find no place.
    std::vector<int> twentyFive;
    for (int i = 0; i < 25; ++i) twentyFive.push_back(1 + i);
    twentyFive.push_back(0);
    // In the second case the settled gifts come first in the answer, so the list has to regroup
    // them. In the last, gift 3 moves to the front, gifts 2 and 4 follow in answer order, and gift
    // 1 is gone.
    const Case cases[] = {
        {"none", {}, {0}},
        {"3 available, 30 settled", join(many(101, 30, 1), many(201, 3, 0)), threeThenSeventeen},
        {"25 available, 5 settled", join(many(1, 25, 0), many(50, 5, 2)), twentyFive},
        {"unknown status left out, status 3 listed", {{1, -1}, {2, 3}, {3, 0}, {4, 2}}, {3, 2, 4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gifts live in the data manager, not in the screen, so those of the previous case would
        // otherwise still be listed.
        data()->resetAllData();
        open();
        shown(c.gifts);
        NewAllianceGiftTableViewLayer* list = screen->getGiftList();
        std::vector<int> ids;
        // Kind 1 is the description row; it is written as 0 to match the expected lists.
        for (const AllianceGiftCellInfo& info : list->getRows()) ids.push_back(info.kind == 1 ? 0 : info.giftId);
        EXPECT_EQ(ids, c.rows);
        const ssize_t last = list->numberOfCellsInTableView(list->getTableView()) - 1;
        EXPECT_FLOAT_EQ(list->tableCellSizeForIndex(list->getTableView(), last).height, 170);
        // With no gifts the description is cell 0 itself and is 170 high, so the gift height is
        // checked only when another cell precedes it.
        if (last > 0) { EXPECT_FLOAT_EQ(list->tableCellSizeForIndex(list->getTableView(), 0).height, 107); }
        // The clear-all bar and the list's top follow whether any gift exists.
        const bool any = !c.gifts.empty();
        EXPECT_EQ(screen->getCleanUpBar()->isVisible(), any);
        EXPECT_EQ(screen->getCleanUpButton()->isBright(), any);
        screen->removeFromParent();
    }
}

TEST_F(NewAllianceGiftLayerTest, TheLevelPanelShowsLevelExperienceAndBar) {
    struct Case {
        int exp;
        int max;
        const char* text;
        float percent;
    };
    // 1,234,567 of 2,000,000 is 61.72835 percent. A maximum of 0 must give an empty bar instead of
    // a division by zero, while the text still shows both numbers.
    const Case cases[] = {
        {500, 2000, "500/2,000", 25},
        {1234567, 2000000, "1,234,567/2,000,000", 61.72835f},
        {70, 0, "70/0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        open();
        // No gifts are passed: the level panel does not depend on the list having any. Level 4
        // differs from the default 3, so the label has to come from this answer.
        shown({}, 4, c.exp, c.max);
        engine::Widget* panel = screen->getLevelPanel();
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(textOf(panel, "Label_7"), "Gift Level 4");
        EXPECT_EQ(textOf(panel, "Label_8"), c.text);
        EXPECT_NEAR(ui_get_child_loadingbar(panel, "ProgressBar_6")->getPercent(), c.percent, 0.001);
        screen->removeFromParent();
    }
}

TEST_F(NewAllianceGiftLayerTest, ARowShowsItsGiftAvailableOrSettled) {
    // Both amounts are named in the reward's text, even the zero one: "1,500" and "0" each come
    // with their label.
    engine::ValueMap glory{{"alliance_contribution", 1500}, {"alliance_point", 0}};
    engine::ValueMap unknownItem{{"item_array", engine::ValueVector{engine::ValueMap{{"id", 999}, {"nums", 2}}}}};
    open();
    // Gift 1 has an hour left, gift 2 is settled with a contribution reward, and gift 3 is
    // available but expired and of a type without a description.
    shown({{1, 0, 1, 5000 + 3600}, {2, 1, 1, 0, glory}, {3, 0, 77, 1}});
    NewAllianceGiftWidget* available = row(1);
    ASSERT_NE(available, nullptr);
    EXPECT_TRUE(textOf(available->getItemPanel(), "Label_11").find("01:00:00") != std::string::npos)
        << textOf(available->getItemPanel(), "Label_11");
    EXPECT_TRUE(ui_get_child_button(available->getItemPanel(), "Button_3")->isVisible());
    EXPECT_FALSE(ui_get_child_button(available->getItemPanel(), "Button_4")->isVisible());
    EXPECT_EQ(ui_get_child_button(available->getItemPanel(), "Button_3")->getTitleText(), "Claim");

    NewAllianceGiftWidget* settled = row(2);
    ASSERT_NE(settled, nullptr);
    EXPECT_FALSE(ui_get_child_text(settled->getItemPanel(), "Label_11")->isVisible());
    EXPECT_EQ(textOf(settled->getItemPanel(), "Label_8"), "Gift experience +40");
    EXPECT_TRUE(ui_get_child_button(settled->getItemPanel(), "Button_4")->isVisible());
    EXPECT_EQ(ui_get_child_button(settled->getItemPanel(), "Button_4")->getTitleText(), "Clear");

    // Expired but still available: no time left, still claimable.
    NewAllianceGiftWidget* expired = row(3);
    ASSERT_NE(expired, nullptr);
    EXPECT_TRUE(textOf(expired->getItemPanel(), "Label_11").find("00:00:00") != std::string::npos);
    // Neither the passed time nor the unknown type takes the claim button away; status 0 alone is
    // enough here.
    EXPECT_TRUE(ui_get_child_button(expired->getItemPanel(), "Button_3")->isVisible());

    // 701: an item and a material; 702: a material; 703: a gem; 704: equipment only.
    ItemDesc::addItemDesc({{"id", 701}, {"name", "item_701"}, {"icon", "item_icon_701"}});
    // Shares id 701 with the item above, so the lookup order shows: the item must win over the
    // material.
    MaterialDesc::addMaterialDesc({{"id", 701}, {"name", "mat_701"}, {"icon", "mat_icon_701"}, {"color", 1}});
    MaterialDesc::addMaterialDesc({{"id", 702}, {"name", "mat_702"}, {"icon", "mat_icon_702"}, {"color", 2}});
    GemConfig::addGemConfig({{"id", 703}, {"name", "gem_703"}, {"icon", "gem_icon_703"}, {"color", 4}});
    EquipmentConfig::addEquipmentConfig({{"id", 704}, {"name", "eq_704"}, {"icon", "eq_icon_704"}});
    // The amount of 1200 also checks the grouping of digits, which gives "1,200" in the text
    // arguments.
    const auto oneOf = [](int id) {
        return engine::ValueMap{{"item_array", engine::ValueVector{engine::ValueMap{{"id", id}, {"nums", 1200}}}}};
    };
    struct Case {
        const char* name;
        engine::ValueMap reward;
        bool found;
        int kind;
        const char* icon;
        const char* frame;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"none", {}, false, 0, "", "", {}},
        {"glory", glory, true, 4, "glory_icon", "", {"1,500", "Contribution", "0", "Alliance Points"}},
        {"item in no table", unknownItem, true, 0, "icon_gift_20000", "", {}},
        {"item before material", oneOf(701), true, 1, "item_icon_701", "", {"1,200", "item_701"}},
        {"material", oneOf(702), true, 2, "mat_icon_702", "icon_bg3", {"1,200", "mat_702"}},
        {"gem", oneOf(703), true, 3, "gem_icon_703", "", {"1,200", "gem_703"}},
        {"equipment is not shown", oneOf(704), true, 0, "icon_gift_20000", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stores gift 9 again for each case without a reset, so the new record has to replace the
        // one before it.
        data()->addAllianceGiftDatas(engine::ValueVector{giftMap({9, 1, 1, 0, c.reward})});
        // Called without a row: the reward is worked out from the stored gift data alone, so these
        // cases need no redraw.
        const auto [info, found] = NewAllianceGiftWidget::getRewardInfo(data()->getAllianceGiftData(9));
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(info.kind, c.kind);
        EXPECT_EQ(info.icon, c.icon);
        EXPECT_EQ(info.frame, c.frame);
        EXPECT_EQ(info.text.args, c.args);
    }
}

// As drawn: the clear-all button carries its words, and a settled gift shows
// its reward's line or none, never an empty one, nor the line of the gift its
// reused row showed before.
TEST_F(NewAllianceGiftLayerTest, TheShownScreenLeavesNoLabelOrButtonWithoutWords) {
    // The name is a text id, not words; the reward line shows the language text behind it, "1-Hour
    // Speed-up", followed by the amount.
    ItemDesc::addItemDesc({{"id", 701}, {"name", "610007"}, {"icon", "item_icon_701"}});
    const auto reward = [](int id) {
        return engine::ValueMap{{"item_array", engine::ValueVector{engine::ValueMap{{"id", id}, {"nums", 2}}}}};
    };
    struct Case {
        const char* name;
        std::vector<Gift> gifts;
        const char* rewardLine;  // of the settled gift 2; null: no line
    };
    // Gift 2 is the settled one in all three cases, since checkShown looks for that row. The last
    // two lack a line for different reasons: no reward at all, and a reward whose id no table has.
    const Case cases[] = {
        {"a settled gift with an item", {{1, 0, 1, 5000 + 3600}, {2, 1, 1, 0, reward(701)}}, "1-Hour Speed-up x2"},
        {"a settled gift without a reward", {{1, 0, 1, 5000 + 3600}, {2, 1}}, nullptr},
        {"a settled gift whose item no table knows", {{2, 2, 1, 0, reward(999)}}, nullptr},
    };
    // A failed ASSERT_NE leaves just this lambda, so the remaining cases still run.
    const auto checkShown = [this](const char* rewardLine) {
        // The made-up gifts name pictures the sample does not ship: their fallback is no fault here.
        std::string faults;
        // Collects the findings in one string, so a failure lists them all at once instead of
        // stopping at the first.
        for (const screen_check::Finding& finding : screen_check::checkScene(scene_)) {
            if (finding.what.find("shows the fallback") == std::string::npos) faults += finding.what + "\n";
        }
        EXPECT_EQ(faults, "");
        NewAllianceGiftWidget* settled = row(2);
        ASSERT_NE(settled, nullptr);
        engine::Widget* panel = settled->getItemPanel();
        // Without a reward line the label must be hidden; a visible label with empty text would
        // not pass.
        EXPECT_EQ(ui_get_child_text(panel, "Label_7")->isVisible(), rewardLine != nullptr);
        if (rewardLine != nullptr) { EXPECT_EQ(textOf(panel, "Label_7"), rewardLine); }
        EXPECT_TRUE(ui_get_child_widget(panel, "Image_5")->isVisible());
        EXPECT_FALSE(ui_get_child_widget(panel, "Panel_lv")->isVisible());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->resetAllData();
        open();
        shown(c.gifts);
        checkShown(c.rewardLine);
        screen->removeFromParent();
    }
    // The rows of a gift with its reward, reused for the same gifts without one.
    data()->resetAllData();
    open();
    shown(cases[0].gifts);
    // The clean-up answer brings a full list, so it swaps the gifts while the screen stays open.
    // Gift 2 loses its reward, and the row that showed "1-Hour Speed-up x2" must now hide that
    // label.
    CleanUpAllianceGiftHandler::getInstance()->handle(giftAnswer(cases[1].gifts));
    director().step(0.0f);
    SCOPED_TRACE("reused rows");
    checkShown(nullptr);
}

TEST_F(NewAllianceGiftLayerTest, ClearAllWaitsOnItsButtonUntilEveryEnd) {
    struct Case {
        const char* name;
        std::function<void()> end;
        std::vector<int> rowsAfter;
    };
    // On success the answer's list replaces the old one, so gift 2 disappears. A refusal or
    // time-out must leave both gifts in place. The closing 0 is the description row.
    const Case cases[] = {
        {"success", [] { CleanUpAllianceGiftHandler::getInstance()->handle(giftAnswer({{1, 0}})); }, {1, 0}},
        {"refusal", [] { CleanUpAllianceGiftHandler::getInstance()->handle(kRefusal); }, {1, 2, 0}},
        {"time-out", [] {
             engine::Clock::advance(30 * 1000);
             frames(1);
         },
         {1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transport_.clear();
        data()->resetAllData();
        open();
        // Gift 2 is settled, so there is something to clear, and gift 1 is available and must
        // survive it.
        shown({{1, 0}, {2, 1}});
        auto tap = [this] {
            return tapOn(screen->getCleanUpButton(), [this](engine::Touch* t) { return screen->onClick(t); });
        };
        EXPECT_TRUE(tap());
        EXPECT_TRUE(tap());  // consumed, nothing sent
        // Clear-all is sent as gift id 0 with mode 1; clearing a single gift from its row names
        // the gift and uses mode 0.
        EXPECT_EQ(sent("cag"), std::vector<std::string>({"giftid=0 mode=1 "}));
        ASSERT_NE(screen->getCleanUpWaitingSprite(), nullptr);
        EXPECT_EQ(screen->getCleanUpWaitingSprite()->getParent(), screen->getCleanUpButton());
        c.end();
        director().step(0.0f);
        EXPECT_FALSE(screen->isCleanUpRequested());
        EXPECT_EQ(screen->getCleanUpWaitingSprite(), nullptr);
        std::vector<int> ids;
        for (const AllianceGiftCellInfo& info : screen->getGiftList()->getRows()) ids.push_back(info.giftId);
        EXPECT_EQ(ids, c.rowsAfter);
        // The button works after success too: gift 1 is still listed, so the bar stays and a new
        // request may go out.
        EXPECT_TRUE(tap());
        EXPECT_EQ(sent("cag").size(), 2u);
        screen->removeFromParent();
    }
}

TEST_F(NewAllianceGiftLayerTest, ClaimAndClearOneGiftFromItsRow) {
    struct Case {
        const char* name;
        std::function<void()> end;
        bool rowSettled;
    };
    const Case cases[] = {
        {"success",
         [] {
             // A claim is answered with the one changed gift, now status 1, instead of a list. The
             // experience is 500 + 40 = 540, the old value plus the gift's exp.
             engine::ValueMap answer{{"gift_item", giftMap({1, 1})}, {"alliance_gift_level", 3},
                                     {"alliance_gift_exp", 540}, {"alliance_gift_exp_max", 2000}};
             AllianceGiftRewardHandler::getInstance()->handle(answer);
         },
         true},
        {"refusal", [] { AllianceGiftRewardHandler::getInstance()->handle(kRefusal); }, false},
        {"time-out", [] {
             engine::Clock::advance(30 * 1000);
             frames(1);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transport_.clear();
        data()->resetAllData();
        open();
        // Gift 1 can be claimed and gift 2 can be cleared, so one screen serves both row buttons.
        shown({{1, 0}, {2, 2}});
        // Tapped twice on purpose: the second tap falls into the wait and must not send another
        // claim.
        ASSERT_TRUE(tapRowButton(1, "Button_3"));
        ASSERT_TRUE(tapRowButton(1, "Button_3"));
        EXPECT_EQ(sent("agr"), std::vector<std::string>({"giftid=1 "}));
        // The wait for a claim is kept by the list, apart from the screen's own clear-all wait.
        EXPECT_TRUE(screen->getGiftList()->isClaimRequested());
        c.end();
        director().step(0.0f);
        EXPECT_FALSE(screen->getGiftList()->isClaimRequested());
        // The claimed gift keeps its place.
        EXPECT_EQ(screen->getGiftList()->getRows().front().giftId, 1);
        // Gives the list a frame to refresh its rows; the row is then looked up anew because its
        // widget may have changed.
        frames(1);
        ASSERT_NE(row(1), nullptr);
        // The clear button marks a settled row, so it appears after a successful claim and stays
        // hidden when the claim was refused or timed out.
        EXPECT_EQ(ui_get_child_button(row(1)->getItemPanel(), "Button_4")->isVisible(), c.rowSettled);
        if (c.rowSettled) { EXPECT_EQ(textOf(screen->getLevelPanel(), "Label_8"), "540/2,000"); }

        ASSERT_TRUE(tapRowButton(2, "Button_4"));
        ASSERT_TRUE(tapRowButton(2, "Button_4"));
        EXPECT_EQ(sent("cag"), std::vector<std::string>({"giftid=2 mode=0 "}));
        // Leaves gift 2 out, as cleared, and repeats gift 1 with the status this case gave it, so
        // the new list does not undo the claim's outcome.
        CleanUpAllianceGiftHandler::getInstance()->handle(giftAnswer({{1, c.rowSettled ? 1 : 0}}));
        director().step(0.0f);
        EXPECT_FALSE(screen->getGiftList()->isCleanUpRequested());
        EXPECT_FALSE(screen->isCleanUpRequested());  // the screen's own clear-all was never asked
        // Gift 1 and the description remain.
        EXPECT_EQ(screen->getGiftList()->getRows().size(), 2u);
        screen->removeFromParent();
    }
}

}  // namespace
}  // namespace comment_test
