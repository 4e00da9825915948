/*
 * Fills one reusable table row from any of four record types and reports taps on its button. Each
 * updateBlacklist() overload stores the record's key on the node, builds or re-shows the layout,
 * and then lets updateItem() pick the player or the alliance panel and write its contents. The
 * record itself is not kept, so a tap hands the callback the row, and the callback reads the key
 * back from it. A null rowLayout means that the layout has not been built; the methods that use it
 * test for that or run after such a test.
 */
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistItemWidget.h"

#include <new>
#include <string>

#include "Constants/ui/feature_display.h"
#include "Constants/ui/image.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceBlackList.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceUserBlackList.h"
#include "Data/Lord/LordInfo.h"
#include "Data/Mail/UserSearchResult.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Button.h"

namespace {

// Shown, and written raw only when it differs.
void showRaw(engine::Widget* root, const char* name, const std::string& text) {
    engine::Widget* label = ui_get_child_widget(root, name);
    if (label == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    label->setVisible(true);
    game::ui::setRawText(root, name, text);
}

}  // namespace

AllianceBlacklistItemWidget* AllianceBlacklistItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceBlacklistItemWidget());
}

AllianceBlacklistItemWidget::~AllianceBlacklistItemWidget() = default;

bool AllianceBlacklistItemWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    return true;
}

void AllianceBlacklistItemWidget::onExit() {
    // The updateItem() overloads for blocked records set no brightness of their own. A button
    // dimmed for a removal is brightened here as the row leaves the scene, or it would still be
    // dim when the row is shown for another record.
    if (engine::Button* button = getButton()) button->setBright(true);
    UIWidget::onExit();
}

// Null until initItem() has built the layout, or when the layout has no such button, so callers
// test the result.
engine::Button* AllianceBlacklistItemWidget::getButton() const {
    return rowLayout != nullptr ? ui_get_child_button(rowLayout, N::kButton) : nullptr;
}

// Runs on every update: the first call loads the layout and later ones only make it visible, so a
// reused row does not gain a second copy. If loading leaves rowLayout null, the next update tries
// again.
void AllianceBlacklistItemWidget::initItem() {
    setContentSize(engine::Size(kWidth, kHeight));
    if (rowLayout != nullptr) {
        rowLayout->setVisible(true);
        return;
    }
    WidgetPoolList pool;
    addPoolWidget(this, &pool, rowLayout, kLayout, engine::Vec2(0, 0));
    if (engine::Button* button = getButton()) button->setBright(true);
}

// The hit is tested on the row first and then on its button, so a tap on the rest of the row
// returns false.
bool AllianceBlacklistItemWidget::onClick(engine::Touch* touch) {
    if (rowLayout == nullptr || !ui_is_clicked(rowLayout, touch)) return false;
    if (!ui_child_button_is_clicked(rowLayout, N::kButton, touch)) return false;
    if (clickCallback) clickCallback(this);
    return true;
}

// Both keys are written on each update because a reused row may still hold those of its last
// record: a blocked entry with id 12 gives data index 12 and clears the text id, while a found
// player gives data index 0 and the player's id as text. initItem() has to come before
// updateItem(), which draws nothing without a layout.
void AllianceBlacklistItemWidget::updateBlacklist(const AllianceUserBlackList& blocked) {
    setDataIndex(blocked.getId());
    setTextDataId(std::string());
    initItem();
    setVisible(true);
    updateItem(blocked);
}

void AllianceBlacklistItemWidget::updateBlacklist(const AllianceBlackList& blocked) {
    setDataIndex(blocked.getId());
    setTextDataId(std::string());
    initItem();
    setVisible(true);
    updateItem(blocked);
}

void AllianceBlacklistItemWidget::updateBlacklist(const UserSearchResult& found) {
    setDataIndex(0);
    setTextDataId(found.getUserId());
    initItem();
    setVisible(true);
    updateItem(found);
}

void AllianceBlacklistItemWidget::updateBlacklist(const AllianceData& found) {
    setDataIndex(0);
    setTextDataId(found.getId());
    initItem();
    setVisible(true);
    updateItem(found);
}

// Expects a built layout. Exactly one of the two record panels is shown, so nothing of the row's
// previous kind stays visible after reuse.
void AllianceBlacklistItemWidget::showPanels(bool player, const char* buttonKey) {
    game::ui::setVisible(rowLayout, N::kPlayer, player);
    game::ui::setVisible(rowLayout, N::kAlliance, !player);
    game::ui::setVisible(rowLayout, N::kUnused, false);
    if (engine::Button* button = getButton()) {
        button->setVisible(true);
        game::ui::setButtonText(button, buttonKey);
    } else {
        ENGINE_ASSERT_LOG();
    }
}

void AllianceBlacklistItemWidget::fillPlayer(int head, long long power, const std::string& shortName,
                                             const std::string& nickname) {
    engine::Widget* panel = ui_get_child_widget(rowLayout, N::kPlayer);
    if (panel == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    game::ui::setImage(panel, N::kPortrait, LordInfo::getLordIcon(head));
    showRaw(panel, N::kPower, toThousandSeparatorString(power));
    showRaw(panel, N::kNickname, withShortName(shortName, nickname));
}

void AllianceBlacklistItemWidget::fillAlliance(int shape, int colour, int icon, const std::string& shortName,
                                               const std::string& name, const std::string& leader) {
    engine::Widget* panel = ui_get_child_widget(rowLayout, N::kAlliance);
    if (panel == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    updateAllianceFlag(panel, N::kFlagShape, shape, N::kFlagColour, colour, N::kFlagIcon, icon);
    showRaw(panel, N::kName, withShortName(shortName, name));
    ui_set_text_with_arg_1(panel, N::kLeader, "135045", leader);
}

void AllianceBlacklistItemWidget::updateItem(const AllianceUserBlackList& blocked) {
    if (rowLayout == nullptr) return;
    showPanels(true, "B100154");
    fillPlayer(blocked.getHead(), blocked.getPower(), blocked.getAllianceShortName(), blocked.getNickname());
}

void AllianceBlacklistItemWidget::updateItem(const UserSearchResult& found) {
    if (rowLayout == nullptr) return;
    showPanels(true, "B100173");
    // Set on every update, so a row reused after a player who could not be blocked does not keep
    // its dim button.
    if (engine::Button* button = getButton()) button->setBright(found.canBlock());
    fillPlayer(found.getHead(), found.getPower(), found.getAllianceShortName(), found.getNickname());
}

void AllianceBlacklistItemWidget::updateItem(const AllianceBlackList& blocked) {
    if (rowLayout == nullptr) return;
    showPanels(false, "B100154");
    fillAlliance(blocked.getFlagShape(), blocked.getFlagColor(), blocked.getFlagIcon(), blocked.getShortName(),
                 blocked.getName(), blocked.getLeaderName());
}

void AllianceBlacklistItemWidget::updateItem(const AllianceData& found) {
    if (rowLayout == nullptr) return;
    showPanels(false, "B100173");
    // An id below 1 counts as not blocked yet: 0 gives a bright button, 7 a dim one.
    if (engine::Button* button = getButton()) button->setBright(found.getBlackId() < 1);
    fillAlliance(found.getFlagShape(), found.getFlagColor(), found.getFlagIcon(), found.getShortName(),
                 found.getName(), found.getLeaderName());
}
