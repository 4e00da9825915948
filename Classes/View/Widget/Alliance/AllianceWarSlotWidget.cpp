/*
 * Draws one place of a war's member list and turns taps on it into callbacks. updateSlot stores
 * the ids of the place and picks a look by slot code; each look sets displayState, resets the
 * shared parts through initSlotWidget and folds the troop list, which a member march may then
 * unfold again. displayState later decides which taps count in onClick and whether
 * updateMarchProgress does anything. March data is not kept here but looked up by slotCode at each
 * use. The sizes measured in init are the base for folding and unfolding.
 */
#include "View/Widget/Alliance/AllianceWarSlotWidget.h"

#include <new>
#include <optional>
#include <string>

#include "Config/Arm/ArmDesc.h"
#include "Config/ConfigManager.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/GameUser.h"
#include "View/Widget/Alliance/AllianceWarItemWidget.h"
#include "base/RefCounted.h"
#include "ui/LoadingBar.h"

namespace {

// Added once to the height of an open row, on top of the height of its troop rows.
constexpr float kExpandedExtra = 60;

AllianceWarDetailPageData& loadedMarches() { return AllianceDataManager::getInstance()->getWarDetailPageData(); }

// Counts may come as text or as numbers. Text "1200" gives 1200; text without a leading number, or
// with one too large for 64 bits, counts as 0 instead of throwing. Other values go through double
// and lose any fraction.
int64_t countOf(const engine::Value& value) {
    if (value.getType() == engine::Value::Type::STRING) {
        try {
            return std::stoll(value.asString());
        } catch (...) {
            return 0;
        }
    }
    return static_cast<int64_t>(value.asDouble());
}

// A layout without the named child is left as it is, so callers need no check of their own.
void setSize(engine::Widget* root, const std::string& name, const engine::Size& size) {
    if (engine::Widget* widget = game::ui::getWidget(root, name)) widget->setContentSize(size);
}

}  // namespace

// The returned pointer owns nothing: it is valid only while something else keeps the march alive,
// so use it at once and do not store it.
AllianceWarDetail* get_war_detail_data_by_queue_id(int32_t queueId) {
    return loadedMarches()
        .findFirst([queueId](const AllianceWarDetail& march) { return march.getQueueId() == queueId; })
        .get();
}

// The result shares ownership of the marches, so they stay valid even if the pages are replaced
// later. Null entries within a page are left out.
std::vector<std::shared_ptr<AllianceWarDetail>> get_all_war_detail_datas() {
    std::vector<std::shared_ptr<AllianceWarDetail>> all;
    for (const auto& page : loadedMarches().getPages()) {
        for (const auto& march : page.second) {
            if (march != nullptr) all.push_back(march);
        }
    }
    return all;
}

// Unlike the search by queue id, the result keeps its march alive for the caller.
std::shared_ptr<AllianceWarDetail> get_war_detail_data_by_uid(const std::string& uid) {
    return loadedMarches().findFirst([&uid](const AllianceWarDetail& march) { return march.getUserId() == uid; });
}

AllianceWarSlotWidget* AllianceWarSlotWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceWarSlotWidget());
}

AllianceWarSlotWidget::~AllianceWarSlotWidget() {
    // Only the pointers are dropped here; the rows themselves are given back by recycleTroopRows,
    // which onExit reaches through closeSlot.
    troopRows.clear();
    onJoinSlotClicked = nullptr;
    onUnlockSlotClicked = nullptr;
    onBoostClicked = nullptr;
    onSlotClicked = nullptr;
}

void AllianceWarSlotWidget::onExit() {
    // Comes before the base class so that the troop rows are recycled and root has its normal size
    // again while it is still held.
    closeSlot();
    UIWidget::onExit();
}

bool AllianceWarSlotWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, root, kLayout, engine::Vec2(0, 0));
    if (root == nullptr) return false;
    poolWidgets.push_back(root);
    setAnchorPoint(engine::Vec2(0, 0));
    // Measured once, while the layout still has its designed sizes. openSlot adds to these values
    // and closeSlot goes back to them; measuring an unfolded row would make it grow further with
    // each unfolding.
    normalSize = root->getContentSize();
    if (engine::Widget* w = game::ui::getWidget(root, "Image_2")) imageNormalSize = w->getContentSize();
    if (engine::Widget* w = game::ui::getWidget(root, "Panel_18")) listPanelNormalSize = w->getContentSize();
    if (engine::Widget* w = game::ui::getWidget(root, "Image_19")) listImageNormalSize = w->getContentSize();
    return true;
}

// Adds up every entry of the march content, including those openSlot leaves out for an unreadable
// type or a missing ArmDesc, so the total can be higher than the sum of the listed rows. A null
// march counts as 0.
int64_t AllianceWarSlotWidget::getNumTroops(const AllianceWarDetail* march) {
    if (march == nullptr) return 0;
    int64_t total = 0;
    for (const auto& entry : march->getMarchContent()) total += countOf(entry.second);
    return total;
}

void AllianceWarSlotWidget::updateSlot(int32_t index, int32_t war, int32_t code, bool expand, bool setOff) {
    // Stored before the switch because the looks read these fields: the held look needs warId and
    // slotIndex, the troops look slotCode and rallySetOff. The expand argument matters for member
    // marches only.
    slotIndex = index;
    warId = war;
    slotCode = code;
    rallySetOff = setOff;
    switch (code) {
        case HELD_SLOT: updateOwndSlot(); break;
        case EMPTY_SLOT: updateEmptySlot(); break;
        case LOCKED_SLOT: updateLockedSlot(); break;
        case UNLOCKED_SLOT: updateUnlockedSlot(); break;
        default: updateTroopsSlot(expand); break;
    }
    // Places count from 0 in the data and from 1 on screen, so index 0 is shown as 1.
    game::ui::setRawText(root, "Label_8", num_to_text<int>(index + 1));
}

// The common start of every look: parts that belong to single looks are hidden and both buttons
// lit, so a look only changes what differs. Panel_18 is not in the list because closeSlot hides
// it.
void AllianceWarSlotWidget::initSlotWidget() {
    for (const char* name : {"Image_3", "Image_21", "Label_8", "Panel_4", "Panel_22", "Panel_23", "Panel_27", "Label_7",
                             "Panel_24"}) {
        game::ui::hide(root, name);
    }
    game::ui::show(root, "Image_16");
    game::ui::setBright(root, "Button_15", true);
    game::ui::setBright(root, "Button_35", true);
}

void AllianceWarSlotWidget::updateOwndSlot() {
    displayState = STATE_HELD;
    initSlotWidget();
    game::ui::show(root, "Panel_4");
    game::ui::show(root, "Panel_22");
    game::ui::hide(root, "Image_16");
    const std::shared_ptr<AllianceWarData> war = AllianceDataManager::getInstance()->getAllianceWarData(warId);
    const std::optional<AllianceWarData::Slot> slot = war != nullptr ? war->getSlot(slotIndex) : std::nullopt;
    // The name is shown only for a place in state 2, and the button stays lit only if the holder
    // is this player.
    if (slot && slot->state == 2) {
        game::ui::setRawText(root, "Label_17", slot->nickname);
        game::ui::setBright(root, "Button_15", slot->uid == GameUser::getInstance()->getId());
    } else {
        // No holder known: no name, rather than another place's text.
        game::ui::setRawText(root, "Label_17", "");
    }
    closeSlot();
}

void AllianceWarSlotWidget::updateEmptySlot() {
    // Its own state, so a reused row drops the buttons and taps of another place.
    displayState = STATE_EMPTY;
    initSlotWidget();
    closeSlot();
}

// Button_15 is shared with the held look; displayState makes a tap on it an unlock here and a join
// there.
void AllianceWarSlotWidget::updateLockedSlot() {
    displayState = STATE_LOCKED;
    initSlotWidget();
    game::ui::show(root, "Panel_4");
    game::ui::show(root, "Panel_22");
    game::ui::setText(root, "Label_17", "B100202");
    game::ui::setBright(root, "Button_15", !rallySetOff);
    closeSlot();
}

void AllianceWarSlotWidget::updateUnlockedSlot() {
    displayState = STATE_UNLOCKED;
    initSlotWidget();
    game::ui::show(root, "Panel_4");
    game::ui::show(root, "Panel_24");
    game::ui::setText(root, "Label_37", "B100201");
    game::ui::setBright(root, "Button_35", !rallySetOff);
    closeSlot();
}

void AllianceWarSlotWidget::updateTroopsSlot(bool expand) {
    AllianceWarDetail* march = AllianceDataManager::getInstance()->getWarDetailData(slotCode);
    if (march == nullptr) {
        // The march is not loaded: a blank place, never another row's look.
        displayState = STATE_NONE;
        initSlotWidget();
        closeSlot();
        return;
    }
    // Arrival is tested first, so a march reporting both counts as arrived. If it reports neither,
    // rallySetOff chooses between STATE_SET_OFF and STATE_WAITING.
    if (march->isRallied()) {
        displayState = STATE_RALLIED;
    } else if (march->isRalling()) {
        displayState = STATE_RALLING;
    } else {
        displayState = rallySetOff ? STATE_SET_OFF : STATE_WAITING;
    }
    initSlotWidget();
    game::ui::show(root, "Panel_4");
    game::ui::show(root, "Panel_23");
    game::ui::show(root, "Label_8");
    game::ui::setRawText(root, "Label_5", march->getNickname());
    game::ui::setText(root, "Label_6", "135174", {num_to_english_text(getNumTroops(march))});
    if (displayState == STATE_RALLING) {
        game::ui::show(root, "Panel_27");
        // Fills the bar at once instead of at the next progress call. displayState must already be
        // STATE_RALLING, or the call returns without effect.
        updateMarchProgress();
    } else if (displayState == STATE_RALLIED || displayState == STATE_SET_OFF) {
        game::ui::setText(root, "Label_7", "135175");
    }
    // Folding comes first because a reused row may still carry the list and size of another march.
    // If there is nothing to list, the row stays folded even with expand set.
    closeSlot();
    if (expand) openSlot();
}

void AllianceWarSlotWidget::recycleTroopRows() {
    for (engine::Widget*& row : troopRows) recycleWidget(&row);
    troopRows.clear();
}

// Lists one row per troop type with a readable id and a description. Without a march or any
// content it returns before changing anything, so open keeps its value.
void AllianceWarSlotWidget::openSlot() {
    if (root == nullptr) return;
    AllianceWarDetail* march = AllianceDataManager::getInstance()->getWarDetailData(slotCode);
    if (march == nullptr) return;
    const engine::ValueMap content = march->getMarchContent();
    if (content.empty()) return;
    game::ui::show(root, "Image_21");
    recycleTroopRows();
    open = true;
    game::ui::setText(root, "Label_20", "135176");
    for (const auto& entry : content) {
        int type = 0;
        try {
            type = std::stoi(entry.first);
        } catch (...) {
            continue;
        }
        ArmDesc* desc = ConfigManager::getInstance()->getArmDesc(type);
        if (desc == nullptr) continue;
        engine::Widget* row = nullptr;
        // The height comes from the rows made so far, not from the entry's position, so a skipped
        // entry leaves no gap: rows sit at 35, 70, 105 and so on.
        addWidget(root, row, kTroopLayout,
                  engine::Vec2(0, static_cast<float>(troopRows.size() + 1) * kTroopRowHeight));
        if (row == nullptr) continue;
        poolWidgets.push_back(row);
        game::ui::setText(row, "Label_17", desc->getName());
        game::ui::setRawText(row, "Label_18", num_to_english_text(countOf(entry.second)));
        troopRows.push_back(row);
    }
    // The first row fits the list's normal size and only further ones enlarge it: three rows add 2
    // * 35 = 70.
    const float rows = static_cast<float>(troopRows.size());
    // With no listed troop type the list keeps its normal size.
    const float extra = rows > 0 ? (rows - 1) * kTroopRowHeight : 0;
    setSize(root, "Panel_18", engine::Size(listPanelNormalSize.width, listPanelNormalSize.height + extra));
    setSize(root, "Image_19", engine::Size(listImageNormalSize.width, listImageNormalSize.height + extra));
    for (engine::Widget* row : troopRows) row->setVisible(true);
    game::ui::show(root, "Panel_18");
    // The place itself grows by every row plus the fixed extra: three rows give 3 * 35 + 60 = 165.
    const float grow = rows * kTroopRowHeight + kExpandedExtra;
    root->setContentSize(engine::Size(normalSize.width, normalSize.height + grow));
    setSize(root, "Image_2", engine::Size(imageNormalSize.width, imageNormalSize.height + grow));
    setContentSize(root->getContentSize());
}

// Also ends every look, so it must work on a row that was never open. The flag is cleared before
// the root check and is right even without a layout. Panel_18 and Image_19 keep their sizes, since
// openSlot sets both before showing the list.
void AllianceWarSlotWidget::closeSlot() {
    open = false;
    if (root == nullptr) return;
    game::ui::show(root, "Image_3");
    recycleTroopRows();
    game::ui::hide(root, "Panel_18");
    root->setContentSize(normalSize);
    setSize(root, "Image_2", imageNormalSize);
    setContentSize(normalSize);
}

// Can be called repeatedly as time passes: outside STATE_RALLING it does nothing, and the march is
// looked up anew on each call.
void AllianceWarSlotWidget::updateMarchProgress() {
    if (displayState != STATE_RALLING) return;
    AllianceWarDetail* march = AllianceDataManager::getInstance()->getWarDetailData(slotCode);
    if (march == nullptr) return;
    const int64_t now = GameUser::correctedNow();
    const int64_t end = march->getEndTime();
    const float percent = AllianceWarItemWidget::percentPassed(march->getStartTime(), end, now);
    if (engine::LoadingBar* bar = ui_get_child_loadingbar(root, "ProgressBar_28")) {
        bar->setVisible(true);
        bar->setPercent(percent);
    }
    game::ui::setRawText(root, "Label_10", getTimestampDeviationString(end, true));
}

bool AllianceWarSlotWidget::isJoinSlotClicked(engine::Touch* touch) const {
    return (displayState == STATE_UNLOCKED && ui_child_button_is_clicked(root, "Button_35", touch)) ||
           (displayState == STATE_HELD && ui_child_button_is_clicked(root, "Button_15", touch));
}

bool AllianceWarSlotWidget::isUnlockSlotClicked(engine::Touch* touch) const {
    return displayState == STATE_LOCKED && ui_child_button_is_clicked(root, "Button_15", touch);
}

bool AllianceWarSlotWidget::isBoostClicked(engine::Touch* touch) const {
    return displayState == STATE_RALLING && ui_child_button_is_clicked(root, "Button_11", touch);
}

// The whole row is the target, but only in the four states of a loaded march; other places have no
// list to unfold.
bool AllianceWarSlotWidget::isSlotClicked(engine::Touch* touch) const {
    const bool troops = displayState == STATE_RALLING || displayState == STATE_RALLIED ||
                        displayState == STATE_SET_OFF || displayState == STATE_WAITING;
    return troops && ui_is_clicked(root, touch);
}

// Buttons are asked before the row, because a tap on the boost button could also count as a tap on
// the row and toggle the list. True means the tap was used, even if no callback is bound.
bool AllianceWarSlotWidget::onClick(engine::Touch* touch) {
    if (isJoinSlotClicked(touch)) {
        if (onJoinSlotClicked) onJoinSlotClicked();
        return true;
    }
    if (isUnlockSlotClicked(touch)) {
        if (onUnlockSlotClicked) onUnlockSlotClicked(this);
        return true;
    }
    if (isBoostClicked(touch)) {
        if (onBoostClicked) onBoostClicked(slotCode);
        return true;
    }
    if (isSlotClicked(touch)) {
        if (open) {
            closeSlot();
        } else {
            openSlot();
        }
        // open is read after the toggle, so the callback gets the new state, and false as well
        // when openSlot found nothing to list.
        if (onSlotClicked) onSlotClicked(open, this);
        return true;
    }
    return false;
}
