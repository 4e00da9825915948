/*
 * Builds the search screen half by half: a tab's bar, tip and list are made the first time that
 * tab is shown, and afterwards only hidden and shown again. The sheet loader's callback opens the
 * player tab, so until it runs only the menu, background and tabs stand. Taps arrive in onClick,
 * which switches tab or starts a search; the search passes the keyword to that tab's list, which
 * sends the request and redraws on the answer. The lists read the text field and the height above
 * them back from this screen.
 */
#include <new>

#include "Logic/Mail/Handler/SearchUserByNickNameHandler.h"
#include "Logic/Notices.h"
#include "View/Setting/Search/SettingSearchLayer.h"

#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Mail/MailDataManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/ScreenParts.h"
#include "View/Setting/Search/SettingSearchTableViewLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Button.h"

namespace {
constexpr const char* kSheetImage = "plist/league-0.pvr.ccz";
constexpr const char* kSheetList = "plist/league-0.plist";
}  // namespace

SettingSearchLayer* SettingSearchLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingSearchLayer());
}

SettingSearchLayer::SettingSearchLayer()
    : frameWidget(nullptr),
      tabWidget(nullptr),
      userBar(nullptr),
      allianceBar(nullptr),
      userField(nullptr),
      allianceField(nullptr),
      userButton(nullptr),
      allianceButton(nullptr),
      userTip(nullptr),
      allianceTip(nullptr),
      allianceList(nullptr),
      userList(nullptr) {}

SettingSearchLayer::~SettingSearchLayer() {
    // Both stores are reached through singletons and so outlast the screen. Without this, the next
    // search screen would draw the old results as soon as its field held text.
    if (AllianceDataManager* alliances = AllianceDataManager::getInstance()) alliances->resetSearchPageData();
    if (MailDataManager* mail = MailDataManager::getInstance()) mail->resetUserSearchResults();
}

bool SettingSearchLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    // Kept in a member so that the screen's own reference to the loader outlasts init.
    sheetLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                     [this](engine::Texture* texture) { onResourceLoaded(texture); });
    addUIMenu("202416");
    addScreenBackground(this, frameWidget, "new/general_4_1", engine::Size(visibleSize.width, visibleSize.height));
    // The strip's y is the visible height less the menu and the strip itself: with a height of
    // 1136, a menu of 100 and a strip of 90 it is 946. Bars and tips are later measured down from
    // this y.
    addWidget(this, tabWidget, kTabLayout,
              engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - getLeagueMain01Shop09Height()));
    game::ui::setText(tabWidget, "Label_17", "203700");
    game::ui::setText(tabWidget, "Label_18", "203701");
    return true;
}

// The texture is not looked at, so the player tab opens whatever the loader hands over, null
// included.
void SettingSearchLayer::onResourceLoaded(engine::Texture* /*texture*/) { showUserList(); }

// Each tab has two images, one shown while the other is hidden. Image_5 exists in both panels with
// opposite meaning, so the images must be looked up from their own panel and not from tabWidget.
void SettingSearchLayer::markTab(bool players) {
    engine::Widget* first = ui_get_child_widget(tabWidget, "Panel_4");
    engine::Widget* second = ui_get_child_widget(tabWidget, "Panel_5");
    game::ui::setVisible(first, "Image_6", !players);
    game::ui::setVisible(first, "Image_5", players);
    game::ui::setVisible(second, "Image_5", !players);
    game::ui::setVisible(second, "Image_10", players);
}

// Field and button are written only once the bar exists. When the layout can't be made they keep
// their null and the result is null, so the next showing of the tab tries again.
engine::Widget* SettingSearchLayer::buildBar(engine::TextField*& field, engine::Button*& button) {
    engine::Widget* bar = nullptr;
    const float top = tabWidget != nullptr ? tabWidget->getPositionY() : visibleSize.height;
    addWidget(this, bar, kBarLayout, engine::Vec2(0, top - 120));
    if (bar == nullptr) return nullptr;
    bar->setEnabled(true);
    bar->setTouchEnabled(true);
    // The bar takes touches without swallowing them, so they also go on to other listeners.
    bar->setSwallowTouches(false);
    button = ui_get_child_button(bar, "Button_3");
    game::ui::setButtonText(bar, "Button_3", "B100064");
    for (const char* name : {"Label_9", "Label_8", "Label_10"}) game::ui::hide(bar, name);
    field = initTextField(bar);
    return bar;
}

// The cast gives null both for a missing child and for one of another type. Users of the field
// allow for that: search then sees an empty keyword, and the lists skip their redraw.
engine::TextField* SettingSearchLayer::initTextField(engine::Widget* bar) {
    auto* field = dynamic_cast<engine::TextField*>(ui_get_child_widget(bar, "TextField_5"));
    if (field == nullptr) return nullptr;
    field->setEnabled(true);
    field->setTouchEnabled(true);
    field->setSwallowTouches(false);
    field->setVisible(true);
    field->setMaxLengthEnabled(true);
    field->setMaxLength(kMaxLength);
    field->setPlaceHolder("");
    field->setString("");
    field->addEventListener(
        [this](engine::Widget* sender, engine::TextField::EventType type) { onTextFieldEvent(sender, type); });
    return field;
}

// The null check makes repeated calls harmless: the bar is built once, and the text typed into it
// is still there when the player comes back to the tab.
void SettingSearchLayer::initUserSearchWidget() {
    if (userBar == nullptr) userBar = buildBar(userField, userButton);
}

void SettingSearchLayer::initAllianceSearchWidget() {
    if (allianceBar == nullptr) allianceBar = buildBar(allianceField, allianceButton);
}

engine::Widget* SettingSearchLayer::buildTip(const char* textKey) {
    engine::Widget* tip = nullptr;
    addWidget(this, tip, kTipLayout, engine::Vec2(0, 0));
    if (tip == nullptr) return nullptr;
    game::ui::setMultiLineText(tip, "Label_name", textKey, true, false);
    const float top = tabWidget != nullptr ? tabWidget->getPositionY() : visibleSize.height;
    // Placed last because the tip's height is read after its text is set. With the strip at 946
    // and a tip 60 high, y is 946 - 45 - 60 = 841.
    tip->setPositionY(top - 45 - tip->getContentSize().height);
    return tip;
}

void SettingSearchLayer::initUserSearchTip() {
    if (userTip == nullptr) userTip = buildTip("203702");
}

void SettingSearchLayer::initAllianceSearchTip() {
    if (allianceTip == nullptr) allianceTip = buildTip("203703");
}

// Distance from the top of the screen to the tip's lower edge, for instance 100 + 90 + 45 + 60 =
// 295, which matches a tip at 841 on a height of 1136. The 45 is the same gap as in buildTip, so
// the two must change together. Without a tip the sum ends at the gap.
float SettingSearchLayer::getUserSearchWidgetHeight() const {
    return getUIResourceMenuHeight() + getLeagueMain01Shop09Height() + 45 +
           (userTip != nullptr ? userTip->getContentSize().height : 0);
}

float SettingSearchLayer::getAllianceSearchWidgetHeight() const {
    return getUIResourceMenuHeight() + getLeagueMain01Shop09Height() + 45 +
           (allianceTip != nullptr ? allianceTip->getContentSize().height : 0);
}

namespace {

// The list, made and placed below the height when there is none yet.
template <typename List>
void placeList(TouchChainMiddleLayer* screen, List*& slot, float height, int order) {
    // A list keeps the size of its first showing. Later changes of the height reach it as its top
    // border, through resetList.
    if (slot != nullptr) return;
    slot = List::create();
    const engine::Size area = screen->getContentSize();
    screen_parts::addList(screen, slot, engine::Size(area.width, area.height - height), order);
}

}  // namespace

void SettingSearchLayer::showUserList() {
    markTab(true);
    initUserSearchWidget();
    if (userBar != nullptr) userBar->setVisible(true);
    if (allianceBar != nullptr) allianceBar->setVisible(false);
    initUserSearchTip();
    if (userTip != nullptr) userTip->setVisible(true);
    if (allianceTip != nullptr) allianceTip->setVisible(false);
    // Measured after the tip is made, since the height counts it. Taken earlier, a tip of 60 would
    // leave the list 60 too tall.
    placeList(this, userList, getUserSearchWidgetHeight(), 100);
    screen_parts::showList(userList, true);
    screen_parts::showList(allianceList, false);
    // This overload sends no request: it forgets the last keyword and redraws from the results
    // held, so a tab whose field still has text shows its rows again at once.
    if (userList != nullptr) userList->showUserList();
}

// The counterpart of showUserList. What one shows the other has to hide, because both bars stand
// at the same place.
void SettingSearchLayer::showAllianceList() {
    markTab(false);
    initAllianceSearchWidget();
    if (allianceBar != nullptr) allianceBar->setVisible(true);
    if (userBar != nullptr) userBar->setVisible(false);
    initAllianceSearchTip();
    if (allianceTip != nullptr) allianceTip->setVisible(true);
    if (userTip != nullptr) userTip->setVisible(false);
    placeList(this, allianceList, getAllianceSearchWidgetHeight(), 101);
    screen_parts::showList(allianceList, true);
    screen_parts::showList(userList, false);
    if (allianceList != nullptr) allianceList->showAllianceList();
}

bool SettingSearchLayer::onClick(engine::Touch* touch) {
    if (ui_child_is_clicked(tabWidget, "Panel_4", touch)) {
        showUserList();
        return true;
    }
    if (ui_child_is_clicked(tabWidget, "Panel_5", touch)) {
        showAllianceList();
        return true;
    }
    // The two buttons share one position, so the bar's visibility decides which search a tap
    // means. Without that test a tap on the alliance tab could start a player search.
    if (userBar != nullptr && userBar->isVisible() && ui_is_clicked(userButton, touch)) {
        search(true);
        return true;
    }
    if (allianceBar != nullptr && allianceBar->isVisible() && ui_is_clicked(allianceButton, touch)) {
        search(false);
        return true;
    }
    return false;
}

void SettingSearchLayer::search(bool players) {
    engine::TextField* field = players ? userField : allianceField;
    std::string keyword = field != nullptr ? field->getString() : std::string();
    string_trim(&keyword);
    // Trimming comes first, so " ab " counts as 2 and is refused while "abc" passes. Bytes are
    // counted, not characters: one character of three UTF-8 bytes passes as well. A missing field
    // gives an empty keyword and ends here too.
    if (keyword.size() <= 2) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("A200010", "A200011", nullptr, "B100033");
        }
        return;
    }
    engine::Button* button = players ? userButton : allianceButton;
    TouchChainNode* list = players ? static_cast<TouchChainNode*>(userList) : static_cast<TouchChainNode*>(allianceList);
    // The spinner on the button doubles as the mark of a running search. Each tab has its own
    // button, so a player search does not hold up an alliance search. The list must exist here
    // because the request function uses it unchecked.
    if (button == nullptr || RequestingSprite::hasRequestingSprite(button) || list == nullptr || !list->isVisible()) return;
    // A refused search ends the wait too, so the button works again.
    RequestingSprite::addRequestingSprite(
        button, players ? SearchUserByNickNameHandler::kOk : notice::kUiGetAllianceSearchListOk, "",
        LOGIC_ERROR_MESSAGE, "", "", nullptr, [this, players, &keyword] {
            if (players)
                userList->showUserList(keyword);
            else
                allianceList->showAllianceList(keyword);
        });
}

// Only the keyboard's coming and going has an effect. Typing and deleting are just logged, so the
// rows do not follow the text while it is being edited.
void SettingSearchLayer::onTextFieldEvent(engine::Widget* /*sender*/, engine::TextField::EventType type) {
    switch (type) {
        case engine::TextField::EventType::AttachWithIme:
            engine::Log::info("attach with ime");
            keyboard.attach();
            break;
        case engine::TextField::EventType::DetachWithIme:
            engine::Log::info("detach with ime");
            keyboard.detach();
            break;
        case engine::TextField::EventType::InsertText: engine::Log::info("insert text"); break;
        case engine::TextField::EventType::DeleteBackward: engine::Log::info("delete backward"); break;
    }
}
