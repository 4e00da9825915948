// The bar's frame: set-up, observers, the button table, tap routing, the mode
// buttons and the tab highlights.
#include "Constants/LoadingConstants.h"
#include "Constants/ObserverTable.h"
#include "Constants/WorldConstants.h"
#include "Logic/Mail/Handler/MailHandlers.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "View/Menu/MenuBottomWidget.h"
#include "View/Notices.h"

#include <new>

#include "2d/Call.h"
#include "2d/Delay.h"
#include "2d/Sequence.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/LogController.h"
#include "Controller/TaskController.h"
#include "Controller/WindowController.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Chat/ChatLayer.h"
#include "View/Chat/ChatUIManager.h"
#include "View/CommonPopupLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/ViewConstants.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace {

// Button names repeat between the two panels: "Button_12", "Button_13" and "Button_14" exist in
// both. A button is therefore identified by panel and name together, and initButtons searches
// inside the panel, not the root.
constexpr const char* kModePanel = "Panel_4";
constexpr const char* kTabPanel = "Panel_5";
// Identifies the one-shot timer that init sets up for the first chat request.
constexpr const char* kRequestChatKey = "MenuBottomWidget::updateRequestChat";
constexpr float kRequestChatDelay = 1.0f;

// The five fixed labels and their keys.
constexpr std::pair<const char*, const char*> kFixedLabels[] = {
    {"Label_50", "200503"}, {"Label_51", "200504"}, {"Label_52", "200505"},
    {"Label_53", "200506"}, {"Label_54", "200507"},
};

// Lets callers pass a button slot that the layout did not fill; a null widget is skipped.
void setVisibleIf(engine::Widget* widget, bool visible) {
    if (widget != nullptr) widget->setVisible(visible);
}

}  // namespace

MenuBottomWidget* MenuBottomWidget::create() { return engine::initAutoreleased(new (std::nothrow) MenuBottomWidget()); }

// Undoes what init switched on. The chat manager is disabled again, and the observers registered
// with this object as their target are removed, since a notification arriving later would call
// into a destroyed widget.
MenuBottomWidget::~MenuBottomWidget() {
    if (ChatUIManager* cache = ChatUIManager::getInstance()) cache->setEnabled(false);
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    buttonConfigs.clear();
    allianceButtonConfig = ButtonConfig();
}

// Loads the layout, fills the widget fields through initWidget, and then draws. The order matters:
// updateMessages writes into labels that initWidget finds, and the observers are added once those
// fields are settled. Without a root widget the remaining steps still run, so the methods they
// reach have to cope with null fields.
bool MenuBottomWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget, kLayout, engine::Vec2(0, 0));
    if (rootWidget != nullptr) {
        poolWidgets.push_back(rootWidget);
        rootWidget->setEnabled(true);
        // The root takes no touches of its own; taps arrive through onClick, which tests them
        // against the root's area.
        rootWidget->setTouchEnabled(false);
        rootWidget->setLocalZOrder(kRootZOrder);
        setContentSize(rootWidget->getContentSize());
        initWidget();
    }
    updateMessages();
    updateTips();
    addObservers();
    if (ChatUIManager* cache = ChatUIManager::getInstance()) {
        cache->setEnabled(true);
        cache->doUpdateUI();
    }
    // The preview first shows the messages already held locally. One second later requestChat
    // clears them and asks the server for fresh ones.
    scheduleOnce([this](float elapsed) { updateRequestChat(elapsed); }, kRequestChatDelay, kRequestChatKey);
    return true;
}

// Binds each notification name to a member function. Several names share an effect: opening a
// layer and returning to the main layer both recompute the mode buttons. kChatRefreshed and
// kChatRefreshFailed are the names that refreshChat and requestChat hand to the request spinner,
// so a chat reload ends here through the notification center. A new handler needs a row in this
// table as well as its declaration.
void MenuBottomWidget::addObservers() {
    using Handler = void (MenuBottomWidget::*)(const engine::Notice&);
    const std::pair<const char*, Handler> observers[] = {
        {notice::kUiMainUiUpdated, &MenuBottomWidget::onTipsUpdated},
        {mail_notice::kOverview, &MenuBottomWidget::onMailOverviewUpdated},
        {ChatUIManager::kMessageInfoUpdated, &MenuBottomWidget::onChatMessageUpdated},
        {notice::kUiChatTranslateStatusChanged, &MenuBottomWidget::onChatMessageTranslateStatusUpdated},
        {notice::kUiJoinAllianceOk, &MenuBottomWidget::onJoinLeagueUpdated},
        {notice::kUiQuitAllianceOk, &MenuBottomWidget::onLeaveLeagueUpdated},
        {notice::kUiOpenAllianceLayer, &MenuBottomWidget::onOpenAllianceLayer},
        {UI_OPEN_LAYER, &MenuBottomWidget::onOpenLayer},
        {UI_BACK_TO_MAIN_LAYER, &MenuBottomWidget::onBackToMainLayer},
        {notice::kUiDefaultChatChannelChanged, &MenuBottomWidget::onDefaultChatChannelChanged},
        {UserManager::kBlacklistUpdated, &MenuBottomWidget::onBlacklistUpdated},
        {notice::kUiEnterBuildingEditMode, &MenuBottomWidget::onEnterBuildingEditMode},
        {notice::kUiDidExitBuildingEditMode, &MenuBottomWidget::onExitBuildingEditMode},
        {UI_WORLD_AFTER_CROSS_SERVER_MOVE_CITY, &MenuBottomWidget::onAfterCrossServerMoveCity},
        {kChatRefreshed, &MenuBottomWidget::onChatRefreshed},
        {kChatRefreshFailed, &MenuBottomWidget::onChatRefreshFailed},
        {LOADING_USER_LOGIN_OK, &MenuBottomWidget::onUserLogin},
    };
    observe_table(this, observers);
}

// Runs once the root exists. initButtons has to come before the visibility calls, because until it
// has filled the slots they are null and setVisibleIf would do nothing.
void MenuBottomWidget::initWidget() {
    for (const auto& [name, key] : kFixedLabels) {
        auto* label = engine::seekWidgetByName<engine::Text>(rootWidget, name);
        if (label == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        label->setVisible(true);
        const std::string text = game::ui::getText(key);
        // The string is written only when it differs, so an unchanged label is left untouched.
        if (label->getString() != text) label->setString(text);
    }
    initButtons();
    // The city layout.
    setVisibleIf(cityButton, false);
    // Starts as if the city were on screen, offering the way to the world. updateMainButtonStatus
    // and switchSceneMode later correct this from the scene's real mode.
    setVisibleIf(worldButton, true);
    setVisibleIf(exitEditButton, false);
    initBadges();
    initChat();
}

// The slot is a pointer to member, so a record can name its field before the button has been
// looked up. It is resolved with this->*slot, both when initButtons stores the button and when
// onClick reads it.
MenuBottomWidget::ButtonConfig MenuBottomWidget::makeConfig(
    engine::Button* MenuBottomWidget::*slot, const std::string& panelName, const std::string& buttonName,
    const std::string& highlightName, std::function<bool(const ButtonConfig*)> onClicked) const {
    ButtonConfig config;
    config.buttonSlot = slot;
    config.panelName = panelName;
    config.buttonName = buttonName;
    config.highlightName = highlightName;
    config.onClicked = std::move(onClicked);
    return config;
}

// Builds the table first and resolves it against the layout afterwards. The table order is also
// the order in which onClick tests the buttons, the three mode buttons before the five tabs.
void MenuBottomWidget::initButtons() {
    // Each action runs on the scene of the moment, through the mail check.
    auto action = [this](std::function<void(MainScene&)> run) {
        // Wraps an action in two layers. The outer lambda is what onClick calls, and its result is
        // that of checkMailWriteLayerVisible. The inner one looks up the scene only when it runs,
        // which may be after the player has answered a question, and does nothing if there is no
        // scene by then.
        return [this, run](const ButtonConfig* config) {
            return checkMailWriteLayerVisible(config, [this, run] {
                if (MainScene* scene = getMainScene()) run(*scene);
            });
        };
    };
    auto log = [](const char* operation) {
        if (LogController* logs = LogController::getInstance()) logs->logOperation(operation, "", "");
    };
    // The empty highlight name marks a mode button. Tapping one clears the tab highlights and
    // lights none, because showHighlight ignores an empty name.
    buttonConfigs.push_back(makeConfig(&MenuBottomWidget::worldButton, kModePanel, "Button_12", "",
                                       action([log](MainScene& scene) {
                                           scene.switchToNextMode();
                                           log(LogController::kOperationWorld);
                                       })));
    buttonConfigs.push_back(makeConfig(&MenuBottomWidget::cityButton, kModePanel, "Button_13", "",
                                       action([](MainScene& scene) { scene.switchToNextMode(); })));
    // The button only posts the request to leave. buildingEditMode stays true, and this button
    // stays visible, until kUiDidExitBuildingEditMode arrives and onExitBuildingEditMode runs.
    buttonConfigs.push_back(makeConfig(&MenuBottomWidget::exitEditButton, kModePanel, "Button_14", "",
                                       action([](MainScene&) {
                                           engine::NotificationCenter::getInstance().postNotification(
                                               notice::kUiExitBuildingEditMode);
                                       })));
    buttonConfigs.push_back(makeConfig(&MenuBottomWidget::taskButton, kTabPanel, "Button_10", "Image_80",
                                       action([](MainScene&) {
                                           if (TaskController* tasks = TaskController::getInstance())
                                               tasks->openTaskEntranceLayer();
                                       })));
    buttonConfigs.push_back(makeConfig(&MenuBottomWidget::itemButton, kTabPanel, "Button_11", "Image_81",
                                       action([log](MainScene& scene) {
                                           scene.showItemLayerFromBottom();
                                           log(LogController::kOperationItem);
                                       })));
    // This record is kept in a field besides its copy in the table, because onOpenAllianceLayer
    // needs the highlight name without a tap. Its own actions are not used from there.
    allianceButtonConfig = makeConfig(&MenuBottomWidget::allianceButton, kTabPanel, "Button_12", "Image_82",
                                      action([](MainScene& scene) { scene.showAllianceLayerFromBottom(true); }));
    buttonConfigs.push_back(allianceButtonConfig);
    buttonConfigs.push_back(makeConfig(&MenuBottomWidget::mailButton, kTabPanel, "Button_13", "Image_83",
                                       action([](MainScene& scene) { scene.showMailLayerFromBottom(); })));
    buttonConfigs.push_back(makeConfig(&MenuBottomWidget::moreButton, kTabPanel, "Button_14", "Image_84",
                                       action([](MainScene& scene) { scene.showMoreLayerFromBottom(); })));

    for (const ButtonConfig& config : buttonConfigs) {
        engine::Widget* panel = game::ui::getWidget(rootWidget, config.panelName);
        // A missing panel skips the whole record and leaves its slot null, so onClick passes over
        // that button.
        if (panel == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        auto* button = engine::seekWidgetByName<engine::Button>(panel, config.buttonName);
        if (button == nullptr) {
            ENGINE_ASSERT_LOG();
        } else {
            // Taps reach the buttons through the bar's tap test only, never
            // through the engine's own listeners.
            button->setTouchEnabled(false);
        }
        // Stored even when the button was not found; the readers in this class check the slot for
        // null.
        this->*config.buttonSlot = button;
        if (config.highlightName.empty()) continue;
        if (engine::Widget* highlight = game::ui::getWidget(panel, config.highlightName)) {
            // No tab is lit at the start, whatever the layout file says.
            highlight->setVisible(false);
        } else {
            ENGINE_ASSERT_LOG();
        }
    }
}

MainScene* MenuBottomWidget::getMainScene() const { return ::mainScene(); }

// Routes one tap: first the buttons, then the two chat pages. A tap outside the widget or its root
// returns false. Once inside, the result is true even if nothing was hit or the chat could not be
// opened, so the caller learns where the tap was and not what it did.
bool MenuBottomWidget::onClick(engine::Touch* touch) {
    if (!ui_is_clicked(this, touch) || rootWidget == nullptr || !ui_is_clicked(rootWidget, touch)) return false;
    for (const ButtonConfig& config : buttonConfigs) {
        engine::Button* button = this->*config.buttonSlot;
        if (button == nullptr || !ui_button_is_clicked(button, touch)) continue;
        TutorialUIManager::getInstance()->finishTutorialGoTo();
        // A copy: the action opens screens that may reach back into the bar.
        const ButtonConfig record = config;
        // A false result means the action has run, or that there was no scene, and the highlight
        // moves now. For the mail tab, the five images are hidden and "Image_83" is shown. A true
        // result means the mail question is pending; the highlight stays where it is, and the
        // confirmation moves it later.
        if (!record.onClicked || !record.onClicked(&record)) {
            unhighlightBottomTabs();
            showHighlight(record.highlightName);
        }
        return true;
    }
    // The pages stay null when initChat stopped early, hence the checks. The world page is tested
    // first, so at most one of the two flags is true.
    const bool onWorldPage = worldChatPage != nullptr && ui_is_clicked(worldChatPage, touch);
    const bool onAlliancePage = !onWorldPage && allianceChatPage != nullptr && ui_is_clicked(allianceChatPage, touch);
    if (onWorldPage || onAlliancePage) {
        MainScene* scene = getMainScene();
        // During the new user tutorial, or with a child window open, the tap on a page is
        // swallowed without effect.
        if (!NewTutorialConfig::isInNewUserTutorial() && scene != nullptr && !scene->isChildWindowShowing()) {
            if (onAlliancePage && !ui_can_use_alliance_function(false)) {
                // After the touch has been handled.
                engine::Director::getInstance().getScheduler().runOnGlThread(
                    [] { CommonPopupLayer::showJoinAllianceBenefit(); });
            } else {
                TutorialUIManager::getInstance()->finishTutorialGoTo();
                const int channel = onWorldPage ? kWorldChannel : kAllianceChannel;
                // The channel is chosen before the chat layer is shown. A tap on the alliance page
                // gives channel 1, one on the world page channel 0.
                if (ChatLayer* chat = scene->getChatLayer()) chat->updateChannel(channel);
                scene->showChatLayer();
            }
        }
    }
    return true;
}

// The result tells the caller who moves the highlight: false leaves it to onClick, true to the
// confirmation below. Without a mail being written the action runs before this method returns.
bool MenuBottomWidget::checkMailWriteLayerVisible(const ButtonConfig* config, std::function<void()> action) {
    MainScene* scene = getMainScene();
    if (scene == nullptr) return false;
    if (!scene->isMailWriteLayerVisbile()) {
        if (action) action();
        return false;
    }
    // The name is copied because config points to a record on onClick's stack, which is gone by
    // the time the player answers.
    const std::string highlight = config != nullptr ? config->highlightName : std::string();
    engine::Call* confirm = engine::Call::create(life.guard([this, highlight, action] {
        // The short delay moves the action out of the confirm callback into a later step of the
        // widget's own action. The order is then the same as for a direct tap: action first,
        // highlight second.
        runAction(engine::Sequence::create(engine::Delay::create(0.001f), engine::Call::create([this, highlight, action] {
            if (action) action();
            unhighlightBottomTabs();
            showHighlight(highlight);
        })));
    }));
    if (WindowController* windows = WindowController::getInstance())
        windows->showConfirmWindow("A200128", "A200129", confirm, nullptr, "B100033", "B100034", nullptr);
    return true;
}

// Searches from the root, without the panel, so it relies on the highlight names being distinct
// across the layout. It does not clear the previous tab; callers run unhighlightBottomTabs first.
void MenuBottomWidget::showHighlight(const std::string& highlightName) {
    if (highlightName.empty()) return;
    if (engine::Widget* highlight = game::ui::getWidget(rootWidget, highlightName)) {
        highlight->setVisible(true);
    } else {
        ENGINE_ASSERT_LOG();
    }
}

// Hides the image of each tab instead of remembering which one is lit, so it is right whatever
// state the highlights were in.
void MenuBottomWidget::unhighlightBottomTabs() {
    for (const ButtonConfig& config : buttonConfigs) {
        if (config.highlightName.empty()) continue;
        if (engine::Widget* highlight = game::ui::getWidget(rootWidget, config.highlightName)) {
            highlight->setVisible(false);
        } else {
            ENGINE_ASSERT_LOG();
        }
    }
}

// Leaves exitEditButton and buildingEditMode out of account; updateMainButtonStatus is the method
// that weighs both.
void MenuBottomWidget::switchSceneMode() {
    MainScene* scene = getMainScene();
    if (scene == nullptr) return;
    const bool world = scene->getSceneMode() == MainScene::World;
    setVisibleIf(cityButton, world);
    setVisibleIf(worldButton, !world);
}

// The three conditions exclude one another, so exactly one of them holds. World mode without
// editing shows the city button, city mode without editing the world button, and editing shows the
// exit button in either mode. Without a scene the buttons stay as they are.
void MenuBottomWidget::updateMainButtonStatus() {
    MainScene* scene = getMainScene();
    if (scene == nullptr) return;
    const bool world = scene->getSceneMode() == MainScene::World;
    setVisibleIf(cityButton, world && !buildingEditMode);
    setVisibleIf(worldButton, !world && !buildingEditMode);
    setVisibleIf(exitEditButton, buildingEditMode);
}

// Lets other code open the alliance layer as if its tab had been tapped, but without the mail
// question. The map must contain "show_join_alliance_window"; if the key is absent nothing opens,
// while a false value still opens the layer and is passed on.
void MenuBottomWidget::onOpenAllianceLayer(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const auto* map = object.map();
    auto show = map->find("show_join_alliance_window");
    MainScene* scene = getMainScene();
    if (show == map->end() || scene == nullptr) return;
    scene->showAllianceLayerFromBottom(show->second.asBool());
    unhighlightBottomTabs();
    showHighlight(allianceButtonConfig.highlightName);
}

void MenuBottomWidget::onOpenLayer(const engine::Notice&) { updateMainButtonStatus(); }
void MenuBottomWidget::onBackToMainLayer(const engine::Notice&) { updateMainButtonStatus(); }

void MenuBottomWidget::onEnterBuildingEditMode(const engine::Notice&) {
    // Set before the update, which reads it. If there is no scene yet, the flag is kept and takes
    // effect at the next update.
    buildingEditMode = true;
    updateMainButtonStatus();
}

void MenuBottomWidget::onExitBuildingEditMode(const engine::Notice&) {
    buildingEditMode = false;
    updateMainButtonStatus();
}

void MenuBottomWidget::onTipsUpdated(const engine::Notice&) { updateTips(); }
void MenuBottomWidget::onMailOverviewUpdated(const engine::Notice&) { updateTips(); }
