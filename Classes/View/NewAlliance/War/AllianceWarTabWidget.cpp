/*
 * Draws the attack and defence tabs and reports which one was tapped. Each tab panel holds two
 * looks, chosen and other, and showTab switches them so that the tabs are opposites. A tap goes
 * through onClick, which changes the looks first and then calls onTabClicked. The count badges are
 * separate: they change only when updateTab is called. Nothing is selected by init, so the owner
 * calls showTab for the first tab.
 */
#include "View/NewAlliance/War/AllianceWarTabWidget.h"

#include <new>
#include <string>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "base/RefCounted.h"

namespace {

using Names = AllianceWarTabWidget::Names;

// Both looks are tested because showTab leaves only one of them visible, and which one depends on
// the current choice. A tap on the tab already chosen therefore counts as well.
bool tabHit(engine::Widget* root, const char* tab, engine::Touch* touch) {
    engine::Widget* panel = ui_get_child_widget(root, tab);
    return ui_child_is_clicked(panel, Names::kChosenLook, touch) || ui_child_is_clicked(panel, Names::kOtherLook, touch);
}

// Looks the badge and label up inside the tab's own panel. A count of 3 shows the badge with "3";
// at 0 or below the text is still set, but badge and label are both hidden.
void showBadge(engine::Widget* root, const char* tab, const char* badge, const char* label, int count) {
    engine::Widget* panel = ui_get_child_widget(root, tab);
    game::ui::setRawText(panel, label, num_to_text<int>(count));
    game::ui::setVisible(panel, badge, count > 0);
    game::ui::setVisible(panel, label, count > 0);
}

}  // namespace

AllianceWarTabWidget* AllianceWarTabWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceWarTabWidget());
}

AllianceWarTabWidget::~AllianceWarTabWidget() = default;

bool AllianceWarTabWidget::init() {
    if (!UIWidget::init()) return false;
    addCacheWidget(this, root, kLayout, engine::Vec2(0, 0));
    game::ui::setText(root, Names::kAttackTitle, "135163");
    game::ui::setText(root, Names::kDefenceTitle, "135164");
    setAnchorPoint(engine::Vec2(0, 0));
    // The widget takes its size from the layout, so the size can only be set once the layout has
    // been added; without a layout it keeps the size it had.
    if (root != nullptr) setContentSize(root->getContentSize());
    return true;
}

bool AllianceWarTabWidget::isAttackTabClicked(engine::Touch* touch) { return tabHit(root, Names::kAttackTab, touch); }

bool AllianceWarTabWidget::isDefenseTabClicked(engine::Touch* touch) {
    return tabHit(root, Names::kDefenceTab, touch);
}

bool AllianceWarTabWidget::onClick(engine::Touch* touch) {
    WarTag tag;
    if (isAttackTabClicked(touch)) {
        tag = WAR_TAG_ATTACK;
    } else if (isDefenseTabClicked(touch)) {
        tag = WAR_TAG_DEFENCE;
    } else {
        // Leaves the tap for others when neither tab was hit; tag is not read on this path.
        return false;
    }
    // The looks change before the callback runs, so a handler that calls showTab with another tag
    // has the last word. The tap counts as taken even when no callback is set.
    showTab(tag);
    if (onTabClicked) onTabClicked(tag);
    return true;
}

void AllianceWarTabWidget::showTab(WarTag tag) {
    // Two separate tests, not one and its opposite: a tag that is neither attack nor defence hides
    // both looks on both tabs.
    const bool attack = tag == WAR_TAG_ATTACK;
    const bool defence = tag == WAR_TAG_DEFENCE;
    engine::Widget* attackTab = ui_get_child_widget(root, Names::kAttackTab);
    engine::Widget* defenceTab = ui_get_child_widget(root, Names::kDefenceTab);
    game::ui::setVisible(attackTab, Names::kChosenLook, attack);
    game::ui::setVisible(attackTab, Names::kOtherLook, defence);
    game::ui::setVisible(defenceTab, Names::kChosenLook, defence);
    game::ui::setVisible(defenceTab, Names::kOtherLook, attack);
}

// The counts are read from the user data at the moment of the call, so call this again whenever
// they change.
void AllianceWarTabWidget::updateTab() {
    const GameUser* user = GameUser::getInstance();
    showBadge(root, Names::kAttackTab, Names::kAttackBadge, Names::kAttackCount, user->getAllianceWarAttackCount());
    showBadge(root, Names::kDefenceTab, Names::kDefenceBadge, Names::kDefenceCount,
              user->getAllianceWarDefenseCount());
}
