#pragma once
// The find tab of the join-alliance screen: a search band with a text box,
// the alliance list of the player's language and, once the player has
// searched, the keyword result list, with one pager under both. A non-empty
// search text shows the keyword list, an empty one the alliance list (each
// frame). Offers the join-alliance window once, after the first alliance list
// answer, and opens the alliance home after a join. A search's wait ends on
// its answer, its refusal or 30 seconds. Made by create() (null when init
// fails). GL thread only.

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"
#include "ui/EditBox.h"

class JoinAllianceWindowWidget;
class NewAllianceDownPageWidget;
class NewAllianceJoinListLayer;
class NewAllianceJoinSearchListLayer;

namespace engine {
class ColorLayer;
class Sprite;
class TextField;
}  // namespace engine

class NewAllianceSearchLayer : public TouchChainMiddleLayer, public engine::EditBoxDelegate {
public:
    static constexpr const char* kBandLayout = "new/league_new_league13_1";
    static constexpr int kMaxLength = 20;
    static constexpr int kMinSearchLength = 3;

    static NewAllianceSearchLayer* create();
    // For create() only.
    NewAllianceSearchLayer() = default;
    ~NewAllianceSearchLayer() override;

    bool onClick(engine::Touch* touch) override;
    bool isSelfWindowShowing() override;
    void onExit() override;
    bool init() override;
    // The edit box's touches follow the screen's visibility.
    void setVisible(bool visible) override;
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;
    void update(float delta) override;

    void setShowJoinAllianceWindow(bool show) { showJoinAllianceWindow = show; }
    bool isShowJoinAllianceWindow() const { return showJoinAllianceWindow; }
    NewAllianceDownPageWidget* getDownBarPageWidget() const { return pager; }
    engine::TextField* getSearchTextField() const { return searchTextField; }
    // A result page arrived with this total.
    void finishSearch(int totalCount);
    void initSearchListLayer();
    void initKeywordSearchListLayer();
    // The pager's action (0 first, 1 previous, 2 next, 3 last, 4 typed page
    // counted from 1) on each list that exists and is shown.
    void downBarClickFunc(int action, int page);
    void onAllianceListUpdated(const engine::Notice& object);
    void showJoinAllianceBenifitWindow();
    void joinAllianceUpdated(const engine::Notice& object);

    NewAllianceJoinListLayer* getAllianceList() const { return allianceList; }
    NewAllianceJoinSearchListLayer* getKeywordList() const { return keywordList; }
    engine::Widget* getSearchBand() const { return searchBand; }
    engine::EditBox* getEditBox() const { return editBox; }
    JoinAllianceWindowWidget* getBenefitWindow() const { return benefitWindow; }
    bool isSearching() const { return searchWait_.isWaiting(); }
    bool isBenefitWindowOffered() const { return benefitWindowOffered; }
    engine::Sprite* getSearchWaitingSprite() const { return searchWait_.getSpinner(); }

private:
    void showList(bool keyword);
    // The native search box would float above a window of the main scene
    // and take its taps: it is hidden while one shows.
    void followWindows();

    NewAllianceJoinListLayer* allianceList = nullptr;
    NewAllianceJoinSearchListLayer* keywordList = nullptr;
    engine::Widget* searchBand = nullptr;
    engine::EditBox* editBox = nullptr;
    NewAllianceDownPageWidget* pager = nullptr;
    JoinAllianceWindowWidget* benefitWindow = nullptr;
    engine::ColorLayer* dimLayer = nullptr;
    engine::TextField* searchTextField = nullptr;
    bool showJoinAllianceWindow = true;
    bool benefitWindowOffered = false;
    // A keyword search; a refused one, or none in time, lets the box search again.
    RequestWait searchWait_{RequestWait::Spinner::Halved};
    bool coveredByWindow_ = false;
    WidgetPoolList pool;
};
