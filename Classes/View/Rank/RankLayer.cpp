/*
 * Shows one ranking and the player's own place in it. updateRank() stores the tab and type,
 * darkens the screen and starts the request; when the wait ends in any way, showAnswer() reads the
 * stored rows and place for that tab and type. Both values must therefore stay unchanged while a
 * request is running.
 */
#include <new>

#include "Logic/Notices.h"
#include "View/Rank/RankLayer.h"

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Rank/RankDataManager.h"
#include "Logic/Rank/RankManager.h"
#include "View/Rank/RankTableViewLayer.h"
#include "View/ScreenParts.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

// A place of 1 to 2000 is shown as a number, so 2000 is still written out while 2001 gets the text
// of 203006. Zero or less keeps the text of 203004. A tab other than 0 or 1 gives an empty string.
std::string rank_my_place_text(int tab, int place) {
    std::string placeText = game::ui::getText("203004");
    if (place >= 1 && place <= 2000) placeText = toThousandSeparatorString(place);
    else if (place > 2000) placeText = game::ui::getText("203006");
    if (tab == 0) return ui_get_string_with_arg_1("203003", placeText);
    if (tab == 1) return ui_get_string_with_arg_1("203005", placeText);
    return "";
}

RankLayer* RankLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) RankLayer());
}

RankLayer::~RankLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool RankLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& sender) { onRankDataUpdated(sender); }, notice::kUiRankListUpdated);
    // Only the error is listed here; the update notice ends the wait through onRankDataUpdated().
    wait.endOn({}, {notice::kUiRankListError});
    // Whatever ended the wait, the rows of the ranking asked are those stored.
    wait.setOnEnd([this](RequestWait::End) { showAnswer(); });
    addUIMenu("203000");
    addScreenBackground(this, frameWidget, "new/general_4_1", engine::Size(visibleSize.width, visibleSize.height));
    const float top = visibleSize.height - getUIResourceMenuHeight() - getRankNew03Height();
    addWidget(this, headerWidget, "new/ranking_new_03_1", engine::Vec2(0, top));
    tableView = RankTableViewLayer::create();
    screen_parts::addList(this, tableView, engine::Size(visibleSize.width, top - 150));
    maskLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height));
    return true;
}

bool RankLayer::onClick(engine::Touch* /*touch*/) { return false; }

void RankLayer::updateRank(int newTab, int newType, const std::string& nameKey) {
    // Must stay ahead of the assignments below: changing tab or type during a wait would make
    // showAnswer() show a ranking that was not requested.
    if (wait.isWaiting()) return;
    if (maskLayer != nullptr) maskLayer->setVisible(true);
    tab = newTab;
    type = newType;
    // The title changes at once, while the rows of the earlier ranking stay in place under the
    // mask until the wait ends.
    setUIMenu(nameKey);
    wait.start(this, [newTab, newType] {
        if (RankManager* ranks = RankManager::getInstance()) ranks->doGetRankList(newTab, newType);
    });
}

void RankLayer::showAnswer() {
    if (maskLayer != nullptr) maskLayer->setVisible(false);
    if (tableView != nullptr) tableView->updateRank(tab, type);
    updateMyRank();
}

void RankLayer::onRankDataUpdated(const engine::Notice& /*sender*/) { wait.answered(); }

void RankLayer::updateMyRank() {
    RankDataManager* data = RankDataManager::getInstance();
    // The place is looked up by type alone; the tab only picks the sentence around it. Without a
    // data manager the 0 leads to the text of 203004.
    const int place = data != nullptr ? data->getMyRank(type) : 0;
    game::ui::setRawText(headerWidget, "Label_3", rank_my_place_text(tab, place));
}

