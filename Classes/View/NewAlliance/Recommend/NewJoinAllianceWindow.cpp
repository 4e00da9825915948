/*
 * Runs the window that recommends alliances to join and, as a second mode of the same class, the
 * panel that filters those recommendations. Showing either mode starts loading the image sheet,
 * and the layout, rows or panel are built only when that load calls back. Rows and panel share the
 * stores in AllianceDataManager and LocalDataManager, and the windows talk through notifications:
 * confirming the filter makes the list window ask for a new list, and the answer rebuilds its
 * rows. A join or application that succeeds comes back as a notice that closes the window.
 */
#include "View/NewAlliance/Recommend/NewJoinAllianceWindow.h"

#include <map>
#include <new>
#include <utility>

#include "Config/LanguageConfig.h"
#include "Constants/AllianceListConstants.h"
#include "Constants/ObserverTable.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/LogController.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceFilterData.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Plugin/RapidJSONUtil.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Join/NewAllianceDownPageWidget.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"
#include "base/RefCounted.h"

namespace {

// These names tie the classes here together: the row posts kWindowHide and hands kJoined or
// kApplied to its spinner, and the window observes them all. A changed string must change on both
// sides.
constexpr const char* kWindowHide = "ui_join_alliance_window_hide";
constexpr const char* kFilteredListShown = "ui_get_recommend_alliance_with_filter_update";
constexpr const char* kJoined = "join_alliance_update";
constexpr const char* kApplied = "apply_alliance_update";

// Pairs a layout child with a filter value. The tables whose names end in 1 are tested for taps;
// the others hold the ticks that show the current choice.
struct FilterChoice {
    const char* name;
    int value;
};
// The values are cast straight to the filter enums and compared with the stored ones, so they must
// keep matching those enums. Value 0 belongs to the player's own language, whose name
// doUpdateFilter writes beside it.
const std::vector<FilterChoice> languageClicks = {{"Image_cn1", 0}, {"Image_all1", 1}, {"Image_en1", 2}};
const std::vector<FilterChoice> preferenceClicks = {
    {"Image_power1", 0}, {"Image_kills1", 1}, {"Image_gift1", 2}, {"Image_talk1", 3}};
const std::vector<FilterChoice> languages = {{"Image_cn", 0}, {"Image_all", 1}, {"Image_en", 2}};
const std::vector<FilterChoice> preferences = {
    {"Image_power", 0}, {"Image_kills", 1}, {"Image_gift", 2}, {"Image_talk", 3}};

// Built once on first use. Several codes may share a text key, as zh-CHS, zh and cn do.
const std::map<std::string, std::string>& languageNames() {
    static const std::map<std::string, std::string> names = [] {
        std::map<std::string, std::string> map = {{"en", "115000"},     {"zh-CHS", "115001"}, {"zh", "115001"},
                                                  {"cn", "115001"},     {"zh-CHT", "115002"}, {"zh-tw", "115002"},
                                                  {"zh-hk", "115002"}};
        const char* rest[] = {"es", "fr", "pt", "de", "ru", "ko", "it", "cs", "da", "el", "fi", "hu", "ja", "no",
                              "nl", "pl", "ro", "sk", "sv", "th", "tr", "uk", "vi", "ca", "he", "id", "ms"};
        // Keys are handed out by position: es gets 115003, fr 115004 and so on up to ms with
        // 115029. Inserting a code in the middle would shift the key of each one after it.
        int key = 115003;
        for (const char* code : rest) map[code] = std::to_string(key++);
        return map;
    }();
    return names;
}

// The layout as a child of owner, which takes its size; null (logged) when unreadable.
engine::Widget* addLayout(engine::Widget* owner, const char* name) {
    engine::Widget* layout = nullptr;
    addPlainWidget(owner, layout, name);
    if (layout == nullptr) return nullptr;
    layout->setAnchorPoint(engine::Vec2(0, 0));
    layout->setPosition(engine::Vec2(0, 0));
    layout->setEnabled(false);
    // The window reads the size of its rows and filter panel to stack them and to work out its own
    // height, so the owner must carry the layout's size.
    owner->setContentSize(layout->getContentSize());
    return layout;
}

void logOperation(const std::string& kind, const std::string& label2, const std::string& label3, bool force) {
    LogController* logs = LogController::getInstance();
    if (logs == nullptr) return;
    if (force) {
        logs->forceLogOperation(kind, label2, label3);
    } else {
        logs->logOperation(kind, label2, label3);
    }
}

std::string displayName(const AllianceData& alliance) {
    const std::string shortName = alliance.getShortName();
    return withShortName(shortName, alliance.getName());
}

// Null when there is no data manager, or when it hands out no filter; callers must check.
std::shared_ptr<AllianceFilterData> storedFilter() {
    LocalDataManager* local = LocalDataManager::getInstance();
    return local != nullptr ? local->getAllianceFilterData() : nullptr;
}

}  // namespace

// The code must match a table entry exactly; an unknown one such as "xx" gets the English key
// 115000.
std::string get_translation_language_id(const std::string& code) {
    auto found = languageNames().find(code);
    return found != languageNames().end() ? found->second : "115000";
}

// ---- row ----

NewJoinAllianceWidget* NewJoinAllianceWidget::create() { return engine::initAutoreleased(new (std::nothrow) NewJoinAllianceWidget()); }

bool NewJoinAllianceWidget::init() {
    if (!UIWidget::init()) return false;
    layout_ = addLayout(this, kLayout);
    return layout_ != nullptr;
}

void NewJoinAllianceWidget::updateAlliance(const std::shared_ptr<AllianceData>& alliance) {
    if (!alliance || layout_ == nullptr) return;
    // The row remembers just the id. onClick looks the alliance up again, so it acts on the
    // current entry of the recommended list and not on a copy from the time of drawing.
    allianceId_ = alliance->getId();
    updateAllianceFlag(layout_, "Image_flag_bg1", alliance->getFlagShape(), "Image_flag_bg2",
                                 alliance->getFlagColor(), "Image_flag_icon", alliance->getFlagIcon());
    game::ui::setRawText(layout_, "Label_name", displayName(*alliance));
    game::ui::setRawText(layout_, "Label_p_name", game::ui::getText("136905", std::vector<std::string>{alliance->getLeaderName()}));
    game::ui::setRawText(layout_, "Label_player",
                         game::ui::getText("136907", std::vector<std::string>{std::to_string(alliance->getMember()),
                                                      std::to_string(alliance->getMemberMax())}));
    game::ui::setRawText(layout_, "Label_gift",
                         game::ui::getText("136908", std::vector<std::string>{std::to_string(alliance->getGiftLevel())}));
    game::ui::setText(layout_, "Label_en", alliance->getLanguage());
    game::ui::setRawText(layout_, "Label_power", toThousandSeparatorString(static_cast<long long>(alliance->getPower())));
    game::ui::setRawText(layout_, "Label_kills", toThousandSeparatorString(static_cast<long long>(alliance->getKills())));
    game::ui::setText(layout_, "Label_hot", "136906");
    // The same test as in onClick, so the button's text agrees with the request it sends.
    game::ui::setButtonText(layout_, "Button_ok", alliance->getIsOpen() > 0 ? "B100061" : "B100062");
}

// Handles a tap anywhere on the row: the button joins or applies, the rest of the row opens the
// alliance's profile. False means the tap missed the row or its alliance can't be found.
bool NewJoinAllianceWidget::onClick(engine::Touch* touch) {
    if (layout_ == nullptr || !ui_is_clicked(layout_, touch)) return false;
    AllianceDataManager* store = AllianceDataManager::getInstance();
    if (store == nullptr) return false;
    engine::ValueVector ids;
    std::shared_ptr<AllianceData> alliance;
    // One pass does two jobs: it finds this row's alliance and gathers the ids of the whole
    // recommended list for the log, including those that got no row.
    for (const auto& entry : store->getRecommendList()) {
        if (!entry) continue;
        ids.emplace_back(entry->getId());
        if (!alliance && entry->getId() == allianceId_) alliance = entry;
    }
    // The list may have been replaced since the row was drawn; an id that has left it has nothing
    // to join or show.
    if (!alliance) return false;
    engine::Widget* button = ui_get_child_widget(layout_, "Button_ok");
    // One request at a time: the dimmed button waits for its answer, and a
    // tap on it meanwhile opens nothing either.
    if (RequestingSprite::hasRequestingSprite(button) && ui_child_is_clicked(layout_, "Button_ok", touch)) return true;
    if (ui_child_button_is_clicked(layout_, "Button_ok", touch)) {
        // This one flag selects the success, update and error notices as well as the log name, so
        // the wait ends on the answer to the request that was really sent.
        const bool open = alliance->getIsOpen() > 0;
        // A refusal ends the wait too: the button works again and the window stays.
        RequestingSprite::addRequestingSprite(
            button, open ? notice::kUiJoinAllianceOk : notice::kUiApplyJoinAllianceOk, open ? kJoined : kApplied,
            open ? notice::kUiJoinAllianceError : notice::kUiApplyJoinAllianceError, "", "", nullptr, [alliance] {
                if (AllianceManager* alliances = AllianceManager::getInstance())
                    alliances->doApplyOrJoinAlliance(alliance);
            });
        // Forced logging, unlike the filter's entries, which take the ordinary route.
        logOperation(open ? "new_join_alliance" : "new_apply_alliance", alliance->getId(),
                     RapidJSONUtil::getJsonString(ids), true);
        return true;
    }
    MainScene* scene = mainScene();
    // Without a scene or a profile layer nothing opens and the window stays visible, but the tap
    // still counts as handled.
    AllianceManageProfileLayer* profile = scene != nullptr ? scene->getAllianceManageProfileLayer() : nullptr;
    if (profile != nullptr) {
        profile->updateAllianceProfile(alliance->getId());
        // The profile's going brings the window back.
        profile->setFromJoinAlliance(true);
        scene->showAllianceManageProfileLayer();
        // Hides the window without closing it, so its rows are still there when it is shown again.
        // Posted only once a profile is on its way, or the player would be left with neither.
        engine::NotificationCenter::getInstance().postNotification(kWindowHide);
    }
    return true;
}

// ---- filter panel ----

NewJoinAllianceFilterWidget* NewJoinAllianceFilterWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewJoinAllianceFilterWidget());
}

bool NewJoinAllianceFilterWidget::init() {
    if (!UIWidget::init()) return false;
    layout_ = addLayout(this, kLayout);
    // Without its layout the panel fails init and create gives null, which initFilter checks.
    if (layout_ == nullptr) return false;
    game::ui::setText(layout_, "Label_1", "137001");
    game::ui::setText(layout_, "Label_2", "137002");
    for (const auto& [name, key] : std::vector<std::pair<const char*, const char*>>{
             {"Label_power", "137003"}, {"Label_kills", "137004"}, {"Label_gift", "137005"}, {"Label_talk", "137006"}}) {
        game::ui::setMultiLineText(layout_, name, key, false, false);
    }
    game::ui::setButtonText(layout_, "Button_ok", "B100033");
    doUpdateFilter();
    return true;
}

// Redraws the panel from the stored filter, never from the tap, so the ticks show what is really
// saved. Called once from init and again after each change.
void NewJoinAllianceFilterWidget::doUpdateFilter() {
    if (layout_ == nullptr) return;
    const std::string userLanguage = LanguageConfig::getInstance()->getUserLanguage();
    game::ui::setText(layout_, "Label_cn", get_translation_language_id(userLanguage));
    game::ui::setText(layout_, "Label_all", "135119");
    // For a player whose language is "en", value 0 already reads as English (key 115000), so the
    // separate English choice would be a double and is hidden.
    const bool offerEnglish = userLanguage != "en";
    for (const char* name : {"Label_en", "Image_en", "Image_en1"}) game::ui::setVisible(layout_, name, offerEnglish);
    if (offerEnglish) game::ui::setText(layout_, "Label_en", "115000");
    std::shared_ptr<AllianceFilterData> filter = storedFilter();
    // With no stored filter both choices fall back to 0, the first entry of each table.
    const int language = filter ? static_cast<int>(filter->getLanuageFilter()) : 0;
    const int preference = filter ? static_cast<int>(filter->getPreferenceFilter()) : 0;
    for (const FilterChoice& tick : languages) {
        // English stays hidden for an English player.
        if (tick.value == 2 && !offerEnglish) continue;
        game::ui::setVisible(layout_, tick.name, tick.value == language);
    }
    // Just the matching tick stays visible: a stored 2 shows Image_gift and hides the other three.
    for (const FilterChoice& tick : preferences) game::ui::setVisible(layout_, tick.name, tick.value == preference);
}

// Tries the language choices, then the preferences, and stops at the first one hit. A tap
// elsewhere on the panel gives false.
bool NewJoinAllianceFilterWidget::onClick(engine::Touch* touch) {
    if (layout_ == nullptr || !ui_is_clicked(layout_, touch)) return false;
    for (bool isLanguage : {true, false}) {
        for (const FilterChoice& choice : isLanguage ? languageClicks : preferenceClicks) {
            if (!ui_child_is_clicked(layout_, choice.name, touch)) continue;
            std::shared_ptr<AllianceFilterData> filter = storedFilter();
            if (!filter) return true;
            const int current = isLanguage ? static_cast<int>(filter->getLanuageFilter())
                                           : static_cast<int>(filter->getPreferenceFilter());
            // Picking the current choice again uses up the tap but saves and logs nothing.
            if (choice.value == current) return true;
            // Has to be taken before the setter runs, because the filter object is changed in
            // place and its old state would be lost to the log.
            const std::string before = RapidJSONUtil::getJsonString(filter->toValueMap());
            if (isLanguage) {
                filter->setLanuageFilter(static_cast<AllianceLanguageFilter>(choice.value));
            } else {
                filter->setPreferenceFilter(static_cast<AlliancePreferenceFilter>(choice.value));
            }
            const std::string after = RapidJSONUtil::getJsonString(filter->toValueMap());
            // The data manager exists here, since storedFilter got the filter from it. Saving
            // comes before doUpdateFilter, which reads the stored filter back.
            LocalDataManager::getInstance()->setAllianceFilterData(filter);
            doUpdateFilter();
            logOperation(isLanguage ? "change_alliance_filter_1" : "change_alliance_filter_2", before, after, false);
            return true;
        }
    }
    return false;
}

// Each choice was saved when it was tapped, so this button only announces the result. Leaving
// through Button_close instead keeps the saved choice but asks for no new list.
bool NewJoinAllianceFilterWidget::onCloseClick(engine::Touch* touch) {
    if (layout_ == nullptr || !ui_child_button_is_clicked(layout_, "Button_ok", touch)) return false;
    engine::NotificationCenter::getInstance().postNotification(UI_UPDATE_ALLIANCE_FILTER);
    std::shared_ptr<AllianceFilterData> filter = storedFilter();
    logOperation("apply_alliance_filter", filter ? RapidJSONUtil::getJsonString(filter->toValueMap()) : "", "",
                 false);
    return true;
}

// ---- window ----

NewJoinAllianceWindow* NewJoinAllianceWindow::create() { return engine::initAutoreleased(new (std::nothrow) NewJoinAllianceWindow()); }

// Opens a second window of this class in filter mode; a list window that called it stays open
// beneath and receives the filter notice later.
void NewJoinAllianceWindow::showFilterWindow() {
    NewJoinAllianceWindow* window = create();
    if (window == nullptr) return;
    window->showFilter();
    if (WindowController* windows = WindowController::getInstance()) windows->showWindowInMiddle(window);
    logOperation("click_alliance_filter", "", "", false);
}

NewJoinAllianceWindow::~NewJoinAllianceWindow() {
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // Done before the notice below is posted, so nothing is delivered any more to a window that is
    // being destroyed.
    center.removeAllObservers(this);
    center.postNotification(NewAllianceDownPageWidget::kJoinWindowClose);
    sheetLoader_.reset();
}

// Announces the window and registers its observers but builds nothing visible. A caller must
// follow with showRecommendList or showFilter, or the window stays empty.
bool NewJoinAllianceWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.postNotification(NewAllianceDownPageWidget::kJoinWindowOpen);
    // Windows of both modes register the same handlers, so those meant for the list alone test
    // mode_ themselves.
    const std::pair<const char*, void (NewJoinAllianceWindow::*)(const engine::Notice&)> observers[] = {
        {notice::kUiJoinAllianceWindowShow, &NewJoinAllianceWindow::onJoinAllianceWindowShow},
        {kWindowHide, &NewJoinAllianceWindow::onJoinAllianceWindowHide},
        {kApplied, &NewJoinAllianceWindow::onApplyAlliance},
        {kJoined, &NewJoinAllianceWindow::onJoinAlliance},
        {UI_UPDATE_ALLIANCE_FILTER, &NewJoinAllianceWindow::onUpdateAllianceFilter},
        {kFilteredListShown, &NewJoinAllianceWindow::onRecommendAllianceUpdated},
    };
    observe_table(this, observers);
    return true;
}

void NewJoinAllianceWindow::showRecommendList(bool showFilterButton) {
    // The mode and the button flag are set before loading starts because the loader's callback
    // reads them to decide what to build.
    mode_ = kListMode;
    showFilterButton_ = showFilterButton;
    initResource();
}

void NewJoinAllianceWindow::showFilter() {
    mode_ = kFilterMode;
    initResource();
}

void NewJoinAllianceWindow::initResource() {
    // An existing loader means that loading has begun, so a repeated show call starts no second
    // one.
    if (sheetLoader_) return;
    sheetLoader_ = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                      [this](engine::Texture*) { loadingResourceFinished(); });
}

// Builds the contents once; a set layout_ marks them as done. initWindow must come first, as it
// records the base size and header positions that the list and the filter need to resize the
// window. Until then the tap handlers answer false.
void NewJoinAllianceWindow::loadingResourceFinished() {
    if (layout_ != nullptr) return;
    initWindow();
    if (layout_ == nullptr) return;
    if (mode_ == kListMode) {
        initAllianceWidgets();
    } else {
        initFilter();
    }
}

void NewJoinAllianceWindow::initWindow() {
    layout_ = addWindowLayout(kLayout, true);
    if (layout_ == nullptr) return;
    game::ui::setText(layout_, "Label_shop", "136901");
    game::ui::setText(layout_, "Label_help", "136902");
    game::ui::setText(layout_, "Label_event", "136903");
    game::ui::setMultiLineText(layout_, "Label_t1", "136904", false, false);
    // A missing tip counts as 0, so Panel_5 is shown until the user's tips hold a joined_alliance
    // value other than 0.
    int joined = 0;
    if (GameUser* user = GameUser::getInstance()) {
        auto found = user->getTips().find("joined_alliance");
        if (found != user->getTips().end()) joined = found->second.asInt();
    }
    game::ui::setVisible(layout_, "Panel_5", joined == 0);
    // Hidden for both modes; initAllianceWidgets shows it again when the caller asked for it, and
    // the filter window never does.
    game::ui::hide(layout_, "Button_sx");
    // The size before any growth. Later sizes are worked out from it, so it must be read before
    // doResetSize changes the layout.
    layoutSize_ = layout_->getContentSize();
    // The title, the benefits and the close button keep their place under
    // the window's top edge as the rows or the filter make it taller.
    headerNodes_.clear();
    // Collected before rows or a filter panel are added, so those stay out of the list and are not
    // moved with the header. Panel_1 is stretched instead, and Button_sx keeps its height above
    // the bottom.
    for (engine::Node* child : layout_->getChildren()) {
        const std::string& name = child->getName();
        if (name != "Panel_1" && name != "Button_sx") headerNodes_.emplace_back(child, child->getPositionY());
    }
}

// Runs after loading and again for each filtered answer, so it first drops the old rows, found by
// their shared tag.
void NewJoinAllianceWindow::initAllianceWidgets() {
    game::ui::setButtonText(layout_, "Button_sx", "B100272");
    game::ui::setVisible(layout_, "Button_sx", showFilterButton_);
    game::ui::setText(layout_, "Label_top", "136900");
    // rows_ holds bare pointers, so it is emptied before the nodes behind them are removed.
    rows_.clear();
    while (engine::Node* old = layout_->getChildByTag(kRowTag)) old->removeFromParent();
    const AllianceDataManager::AllianceList& list = AllianceDataManager::getInstance()->getRecommendList();
    const auto visible = engine::Director::getInstance().getVisibleSize();
    // Tall screens get up to three rows, others two: 1136 / 640 = 1.775 gives 3, 1024 / 768 = 1.33
    // gives 2. The width test avoids dividing by zero.
    const size_t cap = visible.width > 0 && visible.height / visible.width >= 1.5f ? 3 : 2;
    const size_t count = std::min(cap, list.size());
    const float lift = showFilterButton_ ? 1.0f : 0.0f;
    float rowHeight = 0;
    for (size_t i = 0; i < count; ++i) {
        if (!list[i]) continue;
        NewJoinAllianceWidget* row = NewJoinAllianceWidget::create();
        if (row == nullptr) continue;
        row->updateAlliance(list[i]);
        rowHeight = row->getContentSize().height;
        row->setAnchorPoint(engine::Vec2(0.5f, 0));
        const float index = static_cast<float>(rows_.size());
        // Rows are placed from the top down, measured from the window's bottom. Three rows of
        // height 100 with the filter button sit at 280, 180 and 80; without it they sit at 215,
        // 115 and 15, as no room is kept for the button.
        row->setPosition(engine::Vec2(layoutSize_.width / 2,
                                      lift * 65 + 15 + rowHeight * (static_cast<float>(count) - 1 - index)));
        row->setTag(kRowTag);
        layout_->addChild(row);
        rows_.push_back(row);
    }
    // Always counted from the base size, so rebuilding doesn't add up. A base height of 400 with
    // three rows of 100 and the filter button gives 400 + 300 + 60 = 760.
    doResetSize(engine::Size(layoutSize_.width,
                             layoutSize_.height + rowHeight * static_cast<float>(count) + lift * 60));
}

void NewJoinAllianceWindow::initFilter() {
    game::ui::setText(layout_, "Label_top", "137000");
    filter_ = NewJoinAllianceFilterWidget::create();
    if (filter_ == nullptr) return;
    // The panel sits at the window's bottom left, and the window grows by the panel's height to
    // make room under the header.
    filter_->setAnchorPoint(engine::Vec2(0, 0));
    filter_->setPosition(engine::Vec2(0, 0));
    layout_->addChild(filter_);
    doResetSize(engine::Size(layoutSize_.width, layoutSize_.height + filter_->getContentSize().height));
}

// Gives the panel, the layout and the window one size, then shifts the header by the growth. From
// a base height of 400 to 760 a node first at 350 moves to 710; a later size of 660 puts it at
// 610, because the recorded position is used and not the current one.
void NewJoinAllianceWindow::doResetSize(const engine::Size& size) {
    if (engine::Widget* panel = ui_get_child_widget(layout_, "Panel_1")) panel->setContentSize(size);
    layout_->setContentSize(size);
    setContentSize(size);
    const float growth = size.height - layoutSize_.height;
    for (const auto& [node, y] : headerNodes_) node->setPositionY(y + growth);
}

bool NewJoinAllianceWindow::onClickAndClose(engine::Touch* touch) {
    if (layout_ == nullptr) return false;
    if (ui_child_button_is_clicked(layout_, "Button_close", touch)) return true;
    // In filter mode the confirm button closes the window too, after onCloseClick has posted the
    // filter notice.
    return mode_ == kFilterMode && filter_ != nullptr && filter_->onCloseClick(touch);
}

bool NewJoinAllianceWindow::onClickAndStay(engine::Touch* touch) {
    if (layout_ == nullptr) return false;
    if (mode_ == kFilterMode) return filter_ != nullptr && filter_->onClick(touch);
    // Rows are asked before the filter button, and the first to take the tap ends the search.
    for (NewJoinAllianceWidget* row : rows_) {
        if (row->onClick(touch)) return true;
    }
    if (showFilterButton_ && ui_child_button_is_clicked(layout_, "Button_sx", touch)) {
        showFilterWindow();
        return true;
    }
    return false;
}

// Undoes the hiding done when a row opens a profile; the window and its observers stay alive in
// between.
void NewJoinAllianceWindow::onJoinAllianceWindowShow(const engine::Notice&) { setVisible(true); }

void NewJoinAllianceWindow::onJoinAllianceWindowHide(const engine::Notice&) { setVisible(false); }

void NewJoinAllianceWindow::onApplyAlliance(const engine::Notice&) { doCloseWindow(); }

void NewJoinAllianceWindow::onJoinAlliance(const engine::Notice&) {
    // Copied before closing, since doCloseWindow may end this object's life; nothing after it
    // touches a member.
    const bool openHome = openAllianceLayer_;
    doCloseWindow();
    if (openHome) {
        engine::ValueMap options{{"show_join_alliance_window", engine::Value(false)}};
        engine::NotificationCenter::getInstance().postNotification(notice::kUiOpenAllianceLayer, &options);
    }
}

void NewJoinAllianceWindow::onUpdateAllianceFilter(const engine::Notice&) {
    // The filter window observes this notice as well, even when it posted it itself; the mode test
    // leaves the request to the list window.
    if (layout_ == nullptr || mode_ != kListMode) return;
    // A refused request ends the wait; the rows stay as they were.
    RequestingSprite::addRequestingSprite(this, UI_GET_RECOMMEND_ALLIANCE_LIST, kFilteredListShown,
                                          notice::kUiGetRecommendAllianceListError, "", "", nullptr, [] {
                                              if (AllianceManager* alliances = AllianceManager::getInstance())
                                                  alliances->doGetRecommendAllianceListWithFilter();
                                          });
}

void NewJoinAllianceWindow::onRecommendAllianceUpdated(const engine::Notice&) {
    // The recommended list in the data manager is read afresh by the rebuild, so the notice itself
    // needs to carry nothing.
    if (layout_ == nullptr || mode_ != kListMode) return;
    initAllianceWidgets();
}
