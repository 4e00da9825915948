/*
 * Builds the screen in two stages: init adds the top menu and background and creates the sheet
 * loader, while the tab bar and the first tab's screen wait for the loader's callback. From then
 * on taps and the show methods both go through selectTab, which looks the screen up by Tab value,
 * makes it when the lookup gives null, and then switches visibility. showWelcomeWindow stands
 * apart from the tabs and reads the alliance data at the moment it is called.
 */
#include <new>

#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"

#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/MainScene.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/NewAlliance/Join/NewAllianceSearchLayer.h"
#include "View/NewAlliance/Join/NewCreateAllianceScrollLayer.h"
#include "View/NewAlliance/Join/NewJoinInvitationLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "2d/Call.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace {

// Rows follow the Tab enum, because onClick and selectTab index this table by Tab value:
// INVITATIONS is 2 and so gets Button_5 and order 102. Reorder both together.
constexpr screen_parts::TabButton kTabs[] = {
    {"Button_3", "135023", 100},
    {"Button_4", "B100061", 101},
    {"Button_5", "B100073", 102},
};

}  // namespace

NewJoinAllianceLayer* NewJoinAllianceLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewJoinAllianceLayer());
}

// Releasing the loader stops its wait: a late load builds nothing here.
NewJoinAllianceLayer::~NewJoinAllianceLayer() = default;

bool NewJoinAllianceLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("135000");
    addScreenBackground(this, background, kBackgroundLayout, visibleSize);
    // The callback holds a bare this, so the loader must not outlive the screen; keep atlasLoader
    // from being shared with a longer-lived owner.
    if (!atlasLoader) {
        atlasLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                         [this](engine::Texture* texture) { onResourceLoaded(texture); });
    }
    return true;
}

void NewJoinAllianceLayer::onResourceLoaded(engine::Texture* /*texture*/) { doInit(); }

void NewJoinAllianceLayer::doInit() {
    // A repeated call keeps the existing bar and only selects the find tab again.
    if (tabBar == nullptr) {
        addPoolWidget(this, &pool, tabBar, kTabBarLayout,
                      engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - kTabBarHeight));
        screen_parts::titleTabs(tabBar, kTabs, std::size(kTabs));
    }
    showSearchLayer();
}

bool NewJoinAllianceLayer::onClick(engine::Touch* touch) {
    // Until the sheet has loaded there is no bar to hit, so the touch is left unclaimed.
    if (tabBar == nullptr) return false;
    for (int tab = CREATE; tab <= INVITATIONS; ++tab) {
        if (ui_child_is_clicked(tabBar, kTabs[tab].button, touch)) {
            selectTab(static_cast<Tab>(tab));
            return true;
        }
    }
    return false;
}

void NewJoinAllianceLayer::onExit() {
    MenuBottomLayer::unhighlightBottomTabs();
    TouchChainMiddleLayer::onExit();
}

void NewJoinAllianceLayer::setShowJoinAllianceWindow(bool show) { showJoinAllianceWindow = show; }

void NewJoinAllianceLayer::showCreateScrollLayer() { selectTab(CREATE); }
void NewJoinAllianceLayer::showSearchLayer() { selectTab(FIND); }
void NewJoinAllianceLayer::showInvitationLayer() { selectTab(INVITATIONS); }

// Null means the tab has not been made yet, which selectTab takes as its cue to make it.
TouchChainNode* NewJoinAllianceLayer::screenOf(Tab tab) const {
    switch (tab) {
        case CREATE: return createLayer;
        case FIND: return searchLayer;
        default: return invitationLayer;
    }
}

// Stores the new screen in its member as well as returning it, so screenOf finds it next time. A
// failed create leaves null there, and the next selection tries again.
TouchChainNode* NewJoinAllianceLayer::makeTabScreen(Tab tab) {
    switch (tab) {
        case CREATE: return createLayer = NewCreateAllianceScrollLayer::create();
        case FIND:
            searchLayer = NewAllianceSearchLayer::create();
            if (searchLayer != nullptr) searchLayer->setShowJoinAllianceWindow(showJoinAllianceWindow);
            return searchLayer;
        default: return invitationLayer = NewJoinInvitationLayer::create();
    }
}

void NewJoinAllianceLayer::selectTab(Tab tab) {
    screen_parts::brightenTab(tabBar, kTabs, std::size(kTabs), static_cast<std::size_t>(tab));
    TouchChainNode* screen = screenOf(tab);
    if (screen == nullptr) {
        screen = makeTabScreen(tab);
        if (screen == nullptr) return;
        // With a visible height of 1136 and a menu of 100, the screen gets 1136 - 100 - 86 - 54 =
        // 896.
        screen_parts::addList(this, screen,
                              engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() -
                                                                  kTabBarHeight - kBottomGap),
                              kTabs[tab].order);
    }
    // The search screen's own setVisible carries its input box along.
    screen_parts::showList(screen, true);
    // Tabs not made yet are skipped, so hiding never creates a screen.
    for (int other = CREATE; other <= INVITATIONS; ++other) {
        if (other == tab) continue;
        TouchChainNode* hidden = screenOf(static_cast<Tab>(other));
        if (hidden == nullptr) continue;
        screen_parts::showList(hidden, false);
    }
}

void NewJoinAllianceLayer::showWelcomeWindow() {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    std::shared_ptr<AllianceData> alliance = store != nullptr ? store->getAllianceData() : nullptr;
    if (alliance == nullptr || alliance->getId().empty()) return;
    const std::string shortName = alliance->getShortName();
    const std::string shown = withShortName(shortName, alliance->getName());
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    // The callback captures nothing and finds the scene when it runs, so it does not depend on
    // this screen still being alive. An existing home is refreshed before it is shown, and this
    // screen is closed last.
    windows->showRawAlertWindow("W400000", ui_get_string_with_arg_1("W400001", shown), engine::Call::create([] {
                                 MainScene* scene = mainScene();
                                 if (scene == nullptr) return;
                                 if (NewAllianceLayer* home = scene->getNewAllianceLayer()) home->updateAllianceInfo();
                                 scene->showNewAllianceLayer();
                                 scene->closeNewJoinAllianceLayer();
                             }),
                             "B100033");
}
