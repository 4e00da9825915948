/*
 * Builds scrolling reward lists in three variants: all rank brackets of an event, the bracket
 * holding one rank of a past event, and the items of one stage. The base class runs the layout:
 * updateScrollLayer resets the cursor and the page height, lets the variant's updateContent add
 * rows, then fits the scroll size. Rows are stacked downwards, the cursor falling by as much as
 * the height grows. Ids, rank and stage are read during that call, so they must be set before it.
 */
#include "View/Event/NewEventRewardScrollLayer.h"
#include "View/Event/EventItemRows.h"

#include <algorithm>
#include <new>

#include "Config/Reward/RewardContent.h"
#include "Constants/CommonUtils.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Event/EventDataManager.h"
#include "Data/Event/EventHistoryData.h"
#include "Data/Event/EventInfoData.h"
#include "Data/Event/EventRankRewardContent.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/Log.h"
#include "core/Director.h"
#include "base/RefCounted.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

// Compared with the event type and also with the item type of a single-rank list.
constexpr int kKingdomEvent = 3;

}  // namespace

// Several modes share a class, and the mode isn't handed to the new layer. An unknown mode gives
// null.
NewEventRewardScrollLayer* NewEventRewardScrollLayer::createRewardLayer(int mode) {
    switch (mode) {
        case kAllRank:
        case kAllRankAlso: return NewEventAllRankRewardScrollLayer::create();
        case kSingleRank:
        case kAllianceRank: return NewEventSingleRankRewardScrollLayer::create();
        case kStage: return NewEventStageRewardScrollLayer::create();
        default: return nullptr;
    }
}

NewEventRewardScrollLayer::~NewEventRewardScrollLayer() = default;

bool NewEventRewardScrollLayer::initWithBorders(float top, float bottom) {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(top, bottom);
    scheduleUpdate();
    return true;
}

bool NewEventRewardScrollLayer::onClick(engine::Touch* /*touch*/) { return false; }

// Item copies are taken out before the base class leaves the scene; shrink_to_fit then asks for
// the vector's spare memory back.
void NewEventRewardScrollLayer::onExit() {
    event_item_rows::removeCopies(copiedItems);
    copiedItems.shrink_to_fit();
    ScrollLayer::onExit();
}

// The cursor is the y of the next row's top, and the height starts with just the borders. With a
// view of 960 and borders of 250 and 150 they start at 560 and 400; two rows of 200 bring them to
// 160 and 800. When updateContent finds no record, the page simply stays without new rows.
void NewEventRewardScrollLayer::updateScrollLayer() {
    cursor = viewHeight - topBorder - bottomBorder;
    actualHeight = topBorder + bottomBorder;
    updateContent();
    updateScrollSize();
}

void NewEventRewardScrollLayer::updateScrollSize() {
    // A page shorter than the view is raised to the view's height, so 800 becomes 960 in a view of
    // 960.
    actualHeight = std::max(actualHeight, viewHeight);
    resize();
}

engine::Widget* NewEventRewardScrollLayer::copyItem(engine::Widget* item) {
    return event_item_rows::copyBeside(item, copiedItems);
}

// Adds one bracket's row at the cursor and returns its height without moving the cursor; the
// caller subtracts that height and adds it to the page. Returns 0 when the row can't be made.
float NewEventRewardScrollLayer::addRankRow(const EventRankRewardContent& bracket, bool compactCounts) {
    engine::Widget* row = nullptr;
    if (container != nullptr) addWidget(container, row, kRowLayout, engine::Vec2(0, cursor - kRowBase));
    if (row == nullptr) return 0;
    rows.push_back(row);
    // A bracket of a single rank, such as 3 to 3, takes the text with one number; 4 to 10 takes
    // the one with two.
    if (bracket.getMin() == bracket.getMax()) {
        ui_set_text_with_arg_1(row, "Label_1", "204402", toThousandSeparatorString(bracket.getMin()));
    } else {
        ui_set_text_with_arg_2(row, "Label_1", "204403", toThousandSeparatorString(bracket.getMin()),
                               toThousandSeparatorString(bracket.getMax()));
    }
    const std::shared_ptr<RewardContent> reward = bracket.getReward();
    const std::vector<RewardContent::ItemInfo> items =
        reward != nullptr ? reward->getItemInfos() : std::vector<RewardContent::ItemInfo>{};
    // kRowBase already covers one item, so each further item adds kItemHeight: three items give
    // kRowBase plus two item heights. The cast to float comes before the subtraction, as an
    // unsigned size of 0 minus 1 would wrap to a huge number.
    const float height = (static_cast<float>(items.size()) - 1) * kItemHeight + kRowBase;
    if (engine::Widget* back = ui_get_child_widget(row, "Image_bg")) {
        back->setContentSize(engine::Size(back->getContentSize().width, height));
    }
    engine::Widget* templateItem = ui_get_child_widget(row, "Panel_2");
    if (templateItem == nullptr) return height;
    templateItem->setVisible(false);
    // Starts one item too high because the loop lowers y before placing, so the first copy lands
    // exactly on the hidden template. With a template at 100 and an item height of 40, the copies
    // stand at 100, 60, 20.
    float y = templateItem->getPositionY() + kItemHeight;
    for (const RewardContent::ItemInfo& item : items) {
        engine::Widget* copy = copyItem(templateItem);
        // A failed copy is skipped before y moves, so it leaves no gap between the others.
        if (copy == nullptr) continue;
        copy->setVisible(true);
        y -= kItemHeight;
        copy->setPositionY(y);
        event_item_rows::showRewardItem(copy, "Image_icon", "Label_name", "Label_name_sl", item.id,
                                        compactCounts ? num_to_text(item.nums) : toThousandSeparatorString(item.nums));
    }
    return height;
}

// ---- All ranks

NewEventAllRankRewardScrollLayer* NewEventAllRankRewardScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEventAllRankRewardScrollLayer());
}

bool NewEventAllRankRewardScrollLayer::init() { return initWithBorders(250, 150); }

void NewEventAllRankRewardScrollLayer::updateContent() {
    EventDataManager* store = EventDataManager::getInstance();
    const std::shared_ptr<EventInfoData> event = store != nullptr ? store->getEventInfoData(eventId) : nullptr;
    if (event == nullptr) return;
    for (const auto& bracket : event->getRankRewardContents()) {
        if (bracket == nullptr) continue;
        // The extra 10 is the gap between brackets; it belongs to the advance, not to the row's
        // background.
        const float height = addRankRow(*bracket, true) + 10;
        cursor -= height;
        actualHeight += height;
    }
}

// ---- One rank of a past event

NewEventSingleRankRewardScrollLayer* NewEventSingleRankRewardScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEventSingleRankRewardScrollLayer());
}

bool NewEventSingleRankRewardScrollLayer::init() { return initWithBorders(300, 150); }

void NewEventSingleRankRewardScrollLayer::updateContent() {
    EventDataManager* store = EventDataManager::getInstance();
    // Past events are looked up by type and id together, so both must be set, unlike the all-ranks
    // list, which needs just the id.
    const std::shared_ptr<EventHistoryData> history =
        store != nullptr ? store->getEventHistoryData(eventType, eventId) : nullptr;
    if (history == nullptr) return;
    // The alliance brackets are used only when event type and item type are both 3; any other pair
    // reads the ordinary rank brackets.
    const EventRankRewardContents& brackets = eventType == kKingdomEvent && itemType == kKingdomEvent
                                                  ? history->getAllianceRankRewardContents()
                                                  : history->getRankRewardContents();
    for (const auto& bracket : brackets) {
        // Both ends of a bracket count: rank 10 matches 4 to 10 but not 11 to 20. A rank outside
        // every bracket leaves the list empty.
        if (bracket == nullptr || rank < bracket->getMin() || rank > bracket->getMax()) continue;
        const float height = addRankRow(*bracket, true);
        cursor -= height;
        actualHeight += height;
    }
}

// ---- One stage's items

NewEventStageRewardScrollLayer* NewEventStageRewardScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEventStageRewardScrollLayer());
}

bool NewEventStageRewardScrollLayer::init() {
    const float height = engine::Director::getInstance().getVisibleSize().height;
    // The top border grows with the screen: a visible height of 960 gives 690. If the view is that
    // high too, 120 remain between the borders.
    return initWithBorders(height - 500 + 230, 150);
}

// Unlike the base version, this puts the copy into the scroll container instead of beside its
// template. It is still recorded in copiedItems, so onExit handles it like the others.
engine::Widget* NewEventStageRewardScrollLayer::copyItem(engine::Widget* item) {
    if (item == nullptr || container == nullptr) return nullptr;
    engine::Widget* copy = widget_clone(item);
    if (copy == nullptr) return nullptr;
    copiedItems.push_back(copy);
    container->addChild(copy);
    return copy;
}

void NewEventStageRewardScrollLayer::updateContent() {
    EventDataManager* store = EventDataManager::getInstance();
    const std::shared_ptr<EventInfoData> event = store != nullptr ? store->getEventInfoData(eventId) : nullptr;
    if (event == nullptr) return;
    float y = viewHeight - topBorder - bottomBorder;
    std::size_t count = 0;
    const EventInfoData::RewardContents& stages = event->getRewardContents();
    // The sign is tested before the cast, since a negative stage would turn into a huge index. A
    // stage that is out of range or has no reward leaves count at 0.
    if (stage >= 0 && static_cast<std::size_t>(stage) < stages.size() && stages[stage] != nullptr) {
        const std::vector<RewardContent::ItemInfo> items = stages[stage]->getItemInfos();
        count = items.size();
        for (const RewardContent::ItemInfo& item : items) {
            engine::Widget* copy = copyItem(baseItem);
            if (copy == nullptr) break;
            copy->setVisible(true);
            y -= kLineHeight;
            copy->setPositionY(y);
            event_item_rows::showRewardItem(copy, "Image_24", "Label_15", "Label_16", item.id,
                                            toThousandSeparatorString(item.nums));
        }
    }
    // Sets the height from the item count, as this variant doesn't use the cursor.
    // updateScrollLayer still raises it to the view's height afterwards if it is smaller.
    actualHeight = topBorder + bottomBorder + static_cast<float>(count) * kLineHeight;
    resize();
}
