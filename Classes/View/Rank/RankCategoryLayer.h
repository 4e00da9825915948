#pragma once
// The leaderboard categories: the player and alliance tabs, and each
// category of the tab shown with its first place. Showing a tab asks for
// its first places ("gfrl") under a spinner and a dark mask, one request at
// a time, the list hidden; the wait ends on the answer, its refusal or a
// 30 s time-out (then the list shows what is stored).
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstdint>
#include <string>

#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
class Sprite;
class Widget;
}  // namespace engine
class RankCategoryTableViewLayer;

class RankCategoryLayer : public TouchChainMiddleLayer {
public:

    static RankCategoryLayer* create();
    ~RankCategoryLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    bool isSelfRequesting() override { return wait.isWaiting(); }

    // Nothing while a tab is asked for.
    void updateCategory(int tab);
    void onFirstRankingListUpdated(const engine::Notice& sender);
    void setTabName(engine::Widget* tabWidget, const std::string& key);
    void updateTab();

    engine::Widget* getHeaderWidget() const { return headerWidget; }
    engine::Widget* getPlayerTab() const { return playerTab; }
    engine::Widget* getAllianceTab() const { return allianceTab; }
    RankCategoryTableViewLayer* getTableView() const { return tableView; }
    engine::Sprite* getSpinner() const { return wait.getSpinner(); }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }
    int getCurrentTab() const { return currentTab; }
    bool isWaiting() const { return wait.isWaiting(); }

protected:
    RankCategoryLayer() = default;

private:
    // The list as stored, the mask gone.
    void showAnswer();

    engine::Widget* frameWidget = nullptr;
    engine::Widget* headerWidget = nullptr;
    engine::Widget* playerTab = nullptr;
    engine::Widget* allianceTab = nullptr;
    RankCategoryTableViewLayer* tableView = nullptr;
    engine::ColorLayer* maskLayer = nullptr;
    int currentTab = 0;
    RequestWait wait{RequestWait::Spinner::Centred};
};
