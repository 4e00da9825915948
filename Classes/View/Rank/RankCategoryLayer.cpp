/*
 * Shows the ranking categories of one of two tabs and fetches that tab's first places.
 * updateCategory() stores the tab, darkens the screen, hides the list and starts the wait. Every
 * end of the wait reaches showAnswer(), which fills the list for currentTab from stored data.
 * init() starts no request itself, so the list is filled only after a call to updateCategory().
 */
#include <new>

#include "Logic/Notices.h"
#include "View/Rank/RankCategoryLayer.h"

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Logic/Rank/RankManager.h"
#include "View/Rank/RankCategoryTableViewLayer.h"
#include "View/ScreenParts.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

RankCategoryLayer* RankCategoryLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) RankCategoryLayer());
}

// The observer added in init() captures this, so it has to go before the object does.
RankCategoryLayer::~RankCategoryLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool RankCategoryLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& sender) { onFirstRankingListUpdated(sender); },
        notice::kUiFirstRankListUpdated);
    // The error notice ends the wait directly; the update notice takes the observer above, which
    // calls answered().
    wait.endOn({}, {notice::kUiFirstRankListError});
    // Whatever ended the wait, the list shows what is stored.
    wait.setOnEnd([this](RequestWait::End) { showAnswer(); });
    addUIMenu("203000");
    addScreenBackground(this, frameWidget, "new/general_4_1", engine::Size(visibleSize.width, visibleSize.height));
    // The y of the header's lower edge; the list gets the height below it less 150, the same value
    // the table view sets as its bottomBorder.
    const float top = visibleSize.height - getUIResourceMenuHeight() - getRankNew01Height();
    addWidget(this, headerWidget, "new/ranking_new_01_1", engine::Vec2(0, top));
    playerTab = ui_get_child_widget(headerWidget, "Panel_20");
    allianceTab = ui_get_child_widget(headerWidget, "Panel_21");
    setTabName(playerTab, "203001");
    setTabName(allianceTab, "203002");
    updateTab();
    tableView = RankCategoryTableViewLayer::create();
    screen_parts::addList(this, tableView, engine::Size(visibleSize.width, top - 150));
    maskLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height));
    return true;
}

void RankCategoryLayer::updateCategory(int tab) {
    // Leaves before currentTab changes, so the tab shown when the wait ends is the one that was
    // asked for.
    if (wait.isWaiting()) return;
    if (maskLayer != nullptr) maskLayer->setVisible(true);
    currentTab = tab;
    updateTab();
    if (tableView != nullptr) tableView->setVisible(false);
    wait.start(this, [tab] {
        if (RankManager* ranks = RankManager::getInstance()) ranks->doGetFirstRankList(tab);
    });
}

void RankCategoryLayer::showAnswer() {
    // Done before the table check, so the mask goes away even when there is no list.
    if (maskLayer != nullptr) maskLayer->setVisible(false);
    if (tableView == nullptr) return;
    tableView->setVisible(true);
    tableView->updateCategory(currentTab);
}

void RankCategoryLayer::onFirstRankingListUpdated(const engine::Notice& /*sender*/) { wait.answered(); }

void RankCategoryLayer::setTabName(engine::Widget* tabWidget, const std::string& key) {
    // Each tab has one label for its selected look and one for its unselected look; both carry the
    // same text and updateTab() shows one of them.
    game::ui::setText(tabWidget, "Label_a2", key);
    game::ui::setText(tabWidget, "Label_a4", key);
}

void RankCategoryLayer::updateTab() {
    if (playerTab == nullptr || allianceTab == nullptr) return;
    for (engine::Widget* tab : {playerTab, allianceTab}) {
        // With currentTab 1 the player tab gives true == false, so unselected, and the alliance
        // tab false == false, so selected.
        const bool selected = (tab == playerTab) == (currentTab == 0);
        game::ui::setVisible(tab, "Image_a1", selected);
        game::ui::setVisible(tab, "Label_a2", selected);
        game::ui::setVisible(tab, "Image_a3", !selected);
        game::ui::setVisible(tab, "Label_a4", !selected);
    }
}

bool RankCategoryLayer::onClick(engine::Touch* touch) {
    int tab = -1;
    if (playerTab != nullptr && ui_is_clicked(playerTab, touch)) tab = 0;
    else if (allianceTab != nullptr && ui_is_clicked(allianceTab, touch)) tab = 1;
    if (tab < 0) return false;
    // A tap on the tab already shown asks for nothing but still counts as handled, as does a tap
    // that updateCategory() drops during a wait.
    if (tab != currentTab) updateCategory(tab);
    return true;
}

