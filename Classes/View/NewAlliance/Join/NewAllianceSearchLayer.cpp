/*
 * Two lists share one search text here: the native edit box writes it into a hidden text field on
 * each change and on return, and update() reads that field every frame to choose the list to show
 * and to light "Button_3". init() builds the band, the pager, the alliance list and the mask,
 * while the keyword list waits for the first search that passes the checks. A search runs from
 * editBoxReturn() through searchWait_ to finishSearch(), which frees the box for the next one.
 * Notices bring the alliance list's answer and the reopening after a join, and the destructor
 * takes the observers off again.
 */
#include "View/NewAlliance/Join/NewAllianceSearchLayer.h"

#include <new>
#include <string>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "2d/TextMetrics.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/AllianceController.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "Plugin/InputHelper.h"
#include "View/Building/JoinAllianceWindowWidget.h"
#include "View/NewAlliance/Recommend/NewJoinAllianceWindowHelper.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Join/NewAllianceDownPageWidget.h"
#include "View/NewAlliance/Join/NewAllianceJoinListLayer.h"
#include "View/NewAlliance/Join/NewAllianceJoinSearchListLayer.h"
#include "View/NewAlliance/Join/NewAllianceListItemWidget.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/TextField.h"

namespace {

// The destructor walks this list to unregister, so a name given to addObserver in init() has to
// stand here too, or its callback would keep a pointer to a destroyed layer.
const char* const kObserved[] = {notice::kUiGetAllianceListOk, notice::kUiGetAllianceListError,
                                 AllianceController::kMainReopen};

// Taken off the visible height together with the resource menu, for the band and for both lists.
// With a visible height of 860 and a menu of 60, the band sits at 860 - 60 - 86 - 120 = 594, which
// is also the keyword list's height.
constexpr float kBandTop = 86;
constexpr float kPagerY = 150;

// The three labels go together: finishSearch() shows them for a total of zero, and init() and the
// clear button hide them.
void setNoResultShown(engine::Widget* band, bool shown) {
    for (const char* name : {"Label_8", "Label_9", "Label_10"}) game::ui::setVisible(band, name, shown);
}

}  // namespace

NewAllianceSearchLayer* NewAllianceSearchLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceSearchLayer());
}

NewAllianceSearchLayer::~NewAllianceSearchLayer() {
    // A new search screen starts without cached results.
    if (AllianceDataManager* store = AllianceDataManager::getInstance()) store->resetSearchPageData();
    // With the centre already gone there is nothing to unregister from, so getInstance() is not
    // called.
    if (engine::NotificationCenter::isInstanceGone()) return;
    for (const char* name : kObserved) engine::NotificationCenter::getInstance().removeObserver(this, name);
}

// Only a failing base init makes this return false. A missing band or text field is logged and the
// remaining parts are still built, so the members can stay null and have to be tested before use.
bool NewAllianceSearchLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    const float menu = getUIResourceMenuHeight();
    addPoolWidget(this, &pool, searchBand, kBandLayout, engine::Vec2(0, visible.height - menu - kBandTop - 120));
    if (searchBand == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        game::ui::setButtonText(searchBand, "Button_3", "B100034");
        game::ui::setText(searchBand, "Label_8", "");
        game::ui::setText(searchBand, "Label_9", "135112");
        game::ui::setText(searchBand, "Label_10", "A200011");
        setNoResultShown(searchBand, false);
        searchTextField = ui_get_child_textfield(searchBand, "TextField_5");
        if (searchTextField == nullptr) {
            ENGINE_ASSERT_LOG();
        } else {
            // The field is never typed into: hidden and without touches, it stores the search text
            // and gives the edit box its place in the band.
            searchTextField->setMaxLength(kMaxLength);
            searchTextField->setMaxLengthEnabled(true);
            searchTextField->setEnabled(false);
            searchTextField->setTouchEnabled(false);
            searchTextField->setSwallowTouches(false);
            searchTextField->setVisible(false);
            searchTextField->setString("");
        }
        if (engine::Widget* hole = ui_get_child_widget(searchBand, "Image_kong")) hole->setLocalZOrder(501);
        editBox = createEditBox(searchTextField, this, "ui_9patch_empty.png");
        if (editBox != nullptr) {
            // The same limit as the field's, so a text copied from the box fits the field whole.
            editBox->setMaxLength(kMaxLength);
            editBox->setInputMode(engine::EditBox::InputMode::SingleLine);
            editBox->setInputFlag(engine::EditBox::InputFlag::InitialCapsSentence);
            editBox->setReturnType(engine::EditBox::ReturnType::Search);
        }
        // The band stays disabled: its buttons would take the taps for
        // themselves, and the band's taps go through onClick's hit tests.
        if (searchTextField != nullptr) {
            if (auto* parent = dynamic_cast<engine::Widget*>(searchTextField->getParent())) {
                if (editBox != nullptr) parent->addChild(editBox);
            }
        }
    }
    pager = NewAllianceDownPageWidget::create();
    if (pager != nullptr) {
        pager->setTouchChainPriority(100);
        // The callback holds a bare this, so the pager must not call it once this layer is gone.
        pager->setPageCallFunc([this](int action, int page) { downBarClickFunc(action, page); });
        pager->setLocalZOrder(9999);
        pager->setAnchorPoint(engine::Vec2(0, 0));
        pager->setPosition(0, kPagerY);
        addChild(pager);
        addTouchChainNode(pager);
        // Has to follow setPosition(), because it records the y set there, 150.
        pager->setOriginalHeight(pager->getPositionY());
    }
    initSearchListLayer();
    dimLayer = screen_parts::addMask(this, engine::Size(visible.width, visible.height));
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceListUpdated(object); }, notice::kUiGetAllianceListOk);
    // The wait ends by itself on these notices; a result page ends it through finishSearch()
    // instead.
    searchWait_.endOn({}, {notice::kUiGetAllianceListError, LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    // The search button's sprite stands still.
    searchWait_.setTurning(false);
    centre.addObserver(
        this, [this](const engine::Notice& object) { joinAllianceUpdated(object); }, AllianceController::kMainReopen);
    // Without the frame update the lists would not switch while the player types, and the box
    // would not hide under a window.
    scheduleUpdate();
    return true;
}

// Does nothing once the list exists. The clear button calls it as well, so a list that could not
// be created in init() gets another try there.
void NewAllianceSearchLayer::initSearchListLayer() {
    if (allianceList != nullptr) return;
    allianceList = NewAllianceJoinListLayer::create();
    if (allianceList == nullptr) return;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    allianceList->setAnchorPoint(engine::Vec2(0, 0));
    allianceList->setPosition(0, 0);
    // 75 higher than the keyword list, which takes 120 off where this takes 45.
    allianceList->setContentSize(
        engine::Size(visible.width, visible.height - getUIResourceMenuHeight() - kBandTop - 45));
    allianceList->setLocalZOrder(500);
    allianceList->setTouchChainPriority(500);
    allianceList->setVisible(true);
    allianceList->setTouchChainEnabled(true);
    addChild(allianceList);
    addTouchChainNode(allianceList);
    // Pages count from 0 here, unlike the typed page numbers of the pager.
    allianceList->refreshPageData(0);
}

// Runs before each search but builds the list once; later searches reuse it.
void NewAllianceSearchLayer::initKeywordSearchListLayer() {
    if (keywordList != nullptr) return;
    keywordList = NewAllianceJoinSearchListLayer::create();
    if (keywordList == nullptr) return;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    screen_parts::addList(this, keywordList,
                          engine::Size(visible.width, visible.height - getUIResourceMenuHeight() - kBandTop - 120));
}

// keywordList is null until the first search and update() comes through here each frame before
// that, so the helper has to accept a null list.
void NewAllianceSearchLayer::showList(bool keyword) {
    screen_parts::showList(keywordList, keyword);
    screen_parts::showList(allianceList, !keyword);
}

void NewAllianceSearchLayer::update(float /*delta*/) {
    followWindows();
    // The first typed character is enough to switch: with "a" in the field the alliance list
    // hides, though no search has been sent yet.
    const bool keyword = searchTextField != nullptr && !searchTextField->getString().empty();
    showList(keyword);
    game::ui::setBright(searchBand, "Button_3", keyword);
}

void NewAllianceSearchLayer::setVisible(bool visible) {
    TouchChainMiddleLayer::setVisible(visible);
    if (editBox != nullptr) editBox->setTouchEnabled(visible);
}

// Only the window held in benefitWindow counts; one started through NewJoinAllianceWindowHelper is
// not seen here.
bool NewAllianceSearchLayer::isSelfWindowShowing() { return benefitWindow != nullptr && benefitWindow->isVisible(); }

void NewAllianceSearchLayer::editBoxEditingDidBegin(engine::EditBox* /*box*/) {}

void NewAllianceSearchLayer::editBoxEditingDidEnd(engine::EditBox* /*box*/) {}

void NewAllianceSearchLayer::editBoxTextChanged(engine::EditBox* box, const std::string& /*text*/) {
    if (box != nullptr && searchTextField != nullptr) searchTextField->setString(box->getText());
}

void NewAllianceSearchLayer::editBoxReturn(engine::EditBox* box) {
    if (box == nullptr || searchTextField == nullptr) return;
    const std::string text = box->getText();
    searchTextField->setString(text);
    // Counts code points, not bytes: "ab" counts 2 and brings up the alert, while three letters of
    // several bytes each count 3 and pass.
    if (static_cast<int>(engine::TextMetrics::codePointCount(text)) < kMinSearchLength) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("A200010", "A200011", nullptr, "B100033");
        }
        return;
    }
    std::string keyword = text;
    string_trim(&keyword);
    // Three spaces pass the length test but trim to nothing, so no request goes out. A search
    // still waiting for its answer keeps a second one from starting.
    if (keyword.empty() || isSearching()) return;
    engine::Button* clear = ui_get_child_button(searchBand, "Button_3");
    if (clear != nullptr) clear->setBright(false);
    initKeywordSearchListLayer();
    showList(true);
    if (keywordList != nullptr) keywordList->refreshShowPageNum();
    AllianceManager* manager = AllianceManager::getInstance();
    LanguageConfig* languages = LanguageConfig::getInstance();
    const std::string language = languages != nullptr ? languages->getUserLanguage() : std::string();
    // The lambda borrows the local language and keyword by reference, so start() has to call it
    // before returning; kept for later it would read destroyed strings. It asks for page 0, the
    // first one.
    searchWait_.start(clear, [manager, &language, &keyword] {
        if (manager != nullptr) manager->doGetAllianceList(language, 0, keyword);
    });
}

void NewAllianceSearchLayer::finishSearch(int totalCount) {
    // Until this call isSearching() stays true and editBoxReturn() refuses new searches, unless
    // the wait has ended on a refusal or on its time limit.
    searchWait_.answered();
    game::ui::setBright(searchBand, "Button_3", true);
    // A total of 0 shows the labels; any other total hides those left by an earlier empty search.
    setNoResultShown(searchBand, totalCount == 0);
}

void NewAllianceSearchLayer::followWindows() {
    MainScene* scene = mainScene();
    const bool covered = scene != nullptr && scene->isChildWindowShowing();
    // Acts on a change only: when a window opens, the keyboard closes and the box hides once; when
    // it goes, the box returns once. Without this test the visibility would be set again on every
    // frame.
    if (covered == coveredByWindow_) return;
    coveredByWindow_ = covered;
    if (editBox == nullptr) return;
    if (covered) editBox->closeKeyboard();
    editBox->setVisible(!covered);
}

bool NewAllianceSearchLayer::onClick(engine::Touch* touch) {
    // While this window shows it gets every tap that arrives here, and the band below gets none,
    // wherever the tap lands.
    if (!isNewJoinAlliance() && benefitWindow != nullptr && benefitWindow->isVisible()) {
        benefitWindow->onClick(touch);
        return true;
    }
    if (ui_child_button_is_clicked(searchBand, "Button_3", touch)) {
        // Both are cleared: the field is what update() reads, the box is what the player sees.
        // With the field left full, the keyword list would be back on the next frame.
        if (searchTextField != nullptr) searchTextField->setString("");
        if (editBox != nullptr) editBox->setText("");
        initSearchListLayer();
        showList(false);
        if (allianceList != nullptr) allianceList->refreshShowPageNum();
        setNoResultShown(searchBand, false);
        return true;
    }
    // A tap on the rest of the band is reported as handled; a tap elsewhere is left to others.
    return searchBand != nullptr && ui_is_clicked(searchBand, touch);
}

void NewAllianceSearchLayer::downBarClickFunc(int action, int page) {
    for (NewAllianceListBaseLayer* list :
         {static_cast<NewAllianceListBaseLayer*>(allianceList), static_cast<NewAllianceListBaseLayer*>(keywordList)}) {
        // showList() shows one list and hides the other, so the hidden one is skipped and keeps
        // its page.
        if (list == nullptr || !list->isVisible()) continue;
        switch (action) {
            case NewAllianceDownPageWidget::FIRST:
                list->refreshFirstPage();
                break;
            case NewAllianceDownPageWidget::BEFORE:
                list->refreshBeforePage();
                break;
            case NewAllianceDownPageWidget::AFTER:
                list->refreshAfterPage();
                break;
            case NewAllianceDownPageWidget::END:
                list->refreshEndPage();
                break;
            case NewAllianceDownPageWidget::PAGE:
                // A typed 1 becomes index 0 and a typed 3 becomes index 2.
                list->refreshPageData(page - 1);
                break;
            default:
                break;
        }
    }
}

void NewAllianceSearchLayer::onAllianceListUpdated(const engine::Notice& /*object*/) {
    if (showJoinAllianceWindow) showJoinAllianceBenifitWindow();
}

void NewAllianceSearchLayer::showJoinAllianceBenifitWindow() {
    if (benefitWindowOffered) return;
    // Set before anything is built, so later list answers do not offer the window again, even when
    // its creation failed.
    benefitWindowOffered = true;
    if (isNewJoinAlliance()) {
        NewJoinAllianceWindowHelper::start(this, false, true);
        return;
    }
    if (benefitWindow == nullptr) {
        benefitWindow = JoinAllianceWindowWidget::create();
        if (benefitWindow == nullptr) return;
        const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
        benefitWindow->setPosition(0, (visible.height - 355) / 2);
        benefitWindow->setLocalZOrder(9999);
        benefitWindow->updateWindow([this] {
            // Closing only hides the window and the mask. That is enough to give the band its taps
            // back, since onClick() tests isVisible().
            if (benefitWindow != nullptr) benefitWindow->setVisible(false);
            if (dimLayer != nullptr) dimLayer->setVisible(false);
        });
        addChild(benefitWindow);
    }
    benefitWindow->setVisible(true);
    if (dimLayer != nullptr) dimLayer->setVisible(true);
}

void NewAllianceSearchLayer::joinAllianceUpdated(const engine::Notice& /*object*/) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The home takes in the new alliance before it is shown, so it does not open with the old
    // state.
    if (NewAllianceLayer* home = scene->getNewAllianceLayer()) home->updateAllianceInfo();
    scene->showNewAllianceLayer();
    // Closing this screen can release this layer, so what follows uses the local scene and a
    // static call and touches no member.
    scene->closeNewAllianceSearchLayer();
    // A join that no list of this screen started (the recommended window's)
    // leaves no join screen behind the home either.
    if (AllianceDataManager::isMember()) scene->closeNewJoinAllianceLayer();
}

void NewAllianceSearchLayer::onExit() {
    // Input ends before the base class leaves, while the edit box is still part of the running
    // scene.
    InputHelper::closeInput({editBox});
    TouchChainMiddleLayer::onExit();
}
