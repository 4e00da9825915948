/*
 * Runs the alliance help screen from sheet loading to the per-second refresh. updateHelp loads the
 * sprite sheet, onResourceLoaded builds the hidden panels and asks for the list, and showList
 * fills and reveals everything whichever way that wait ends. Notices bring the answers in, while
 * listWait and helpAllWait keep one request of each kind running. The figures are read afresh from
 * the alliance data on every update, so this layer holds no copy of them.
 */
#include "View/NewAlliance/Help/NewAllianceHelpLayer.h"

#include <algorithm>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/NewAlliance/Help/NewAllianceHelpTableViewLayer.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

using N = NewAllianceHelpLayer::Names;
constexpr const char* kPerSecondKey = "alliance_help_per_second";

// Keeps the bar in range when a value lies outside its span, such as a time past the end.
float clampPercent(double percent) { return static_cast<float>(std::clamp(percent, 0.0, 100.0)); }

void setTitleIfDiffers(engine::Button* button, const std::string& key) {
    const std::string title = game::ui::getText(key);
    if (button != nullptr && button->getTitleText() != title) button->setTitleText(title);
}

}  // namespace

NewAllianceHelpLayer* NewAllianceHelpLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceHelpLayer());
}

// The observers capture this layer, so they are removed before it goes; a later notice would
// otherwise call into a destroyed object.
NewAllianceHelpLayer::~NewAllianceHelpLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    atlasLoader.reset();
}

bool NewAllianceHelpLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addScreenBackground(this, background, kBackgroundLayout, visibleSize);
    addUIMenu("135154");
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onHelpAllUpdated(object); }, notice::kUiDoAllianceHelpOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onHelpListUpdated(object); }, notice::kUiGetAllianceHelpListOk);
    // Refusals end the waits too, so the screen never stays stuck.
    helpAllWait.endOn({}, {notice::kUiDoAllianceHelpError});
    // Every end of the wait, a time-out included, sets the button's brightness again, since
    // onClick dims it before the request.
    helpAllWait.setOnEnd([this](RequestWait::End) { refreshHelpAllBright(); });
    listWait.endOn({}, {notice::kUiGetAllianceHelpListError});
    listWait.setOnEnd([this](RequestWait::End end) {
        // Refused or unanswered, the screen shows what it knows.
        if (end != RequestWait::End::Answered) showList();
    });
    return true;
}

// Runs on every opening, so an existing loader means that the sheet was already asked for.
void NewAllianceHelpLayer::updateHelp() {
    if (atlasLoader != nullptr) return;
    atlasLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                     [this](engine::Texture* texture) { onResourceLoaded(texture); });
}

void NewAllianceHelpLayer::onResourceLoaded(engine::Texture* /*texture*/) {
    // The panels are built first but stay hidden, and the spinner turns on the background until
    // the list wait ends.
    if (listWait.isWaiting()) return;
    doInit();
    listWait.start(background, [] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doGetAllianceHelpList(0);
    });
}

// Called after loading and again by showList. Each part is built only while its pointer is null,
// so repeated calls are cheap and a part that could not be made earlier gets another try.
void NewAllianceHelpLayer::doInit() {
    if (contributionPanel == nullptr) {
        addPoolWidget(this, &pool, contributionPanel, kPanelLayout,
                      engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - kPanelHeight));
        if (contributionPanel != nullptr) {
            contributionPanel->setVisible(false);
            game::ui::setText(contributionPanel, N::kCaption, "135151");
        }
    }
    if (buttonBar == nullptr) {
        addPoolWidget(this, &pool, buttonBar, kBarLayout, engine::Vec2(0, kPanelHeight));
        if (buttonBar != nullptr) {
            buttonBar->setVisible(false);
            rulesButton = ui_get_child_button(buttonBar, N::kRules);
            if (rulesButton == nullptr) ENGINE_ASSERT_LOG();
            setTitleIfDiffers(rulesButton, "B100191");
            helpAllButton = ui_get_child_button(buttonBar, N::kHelpAll);
            if (helpAllButton == nullptr) ENGINE_ASSERT_LOG();
            setTitleIfDiffers(helpAllButton, "B100078");
        }
    }
}

// The wait is ended before drawing. showList runs even when no list wait was active, so a list
// that arrives later refreshes the screen too.
void NewAllianceHelpLayer::onHelpListUpdated(const engine::Notice& /*object*/) {
    listWait.answered();
    showList();
}

// The contribution is filled in before the panel is made visible, so its first sight already has
// current figures. The fixed key names the same timer on every call.
void NewAllianceHelpLayer::showList() {
    doInit();
    updateContribution();
    initTableViewLayer();
    if (listLayer != nullptr) listLayer->updateHelp();
    if (contributionPanel != nullptr) contributionPanel->setVisible(true);
    if (buttonBar != nullptr) buttonBar->setVisible(true);
    schedule([this](float seconds) { updatePerSecond(seconds); }, 1.0f, kPerSecondKey);
}

void NewAllianceHelpLayer::initTableViewLayer() {
    if (listLayer != nullptr) return;
    listLayer = NewAllianceHelpTableViewLayer::create();
    if (listLayer == nullptr) return;
    listLayer->setAnchorPoint(engine::Vec2(0, 0));
    listLayer->setPosition(engine::Vec2(0, 0));
    // The list gets the height left by the top menu, the panel and the bar: with a visible height
    // of 960 and a menu of 60 it is 960 - 60 - 150 - 105 = 645.
    listLayer->setContentSize(engine::Size(
        visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - kPanelHeight - kBarHeight));
    listLayer->setLocalZOrder(kListZOrder);
    listLayer->setTouchChainPriority(kListZOrder);
    listLayer->setVisible(true);
    listLayer->setTouchChainEnabled(true);
    addChild(listLayer);
    addTouchChainNode(listLayer);
}

// 50 of 200 gives 25. A maximum of 0 gives 0 instead of a division by zero.
float NewAllianceHelpLayer::contributionPercent(int32_t contribution, int32_t maximum) {
    if (maximum == 0) return 0;
    return clampPercent(static_cast<double>(contribution) * 100 / maximum);
}

// The share of the span already past: start 1000, end 1120 and now 1030 give 30 * 100 / 120 = 25.
// The division is on integers, so fractions are cut off; a time before start gives 0, one after
// end 100. Equal start and end are caught first, as they would divide by zero.
float NewAllianceHelpLayer::countdownPercent(int64_t now, int64_t start, int64_t end) {
    if (end == start) return 0;
    // Wide enough for a hundred times any span of two 64-bit times.
    __extension__ typedef __int128 WideTime;
    return clampPercent(static_cast<double>((WideTime(now) - start) * 100 / (WideTime(end) - start)));
}

void NewAllianceHelpLayer::refreshHelpAllBright() {
    const std::shared_ptr<AllianceHelpPageData> page = AllianceDataManager::getInstance()->getHelpPageData();
    if (page != nullptr && helpAllButton != nullptr) helpAllButton->setBright(page->hasHelp());
}

// Runs from showList and then once a second. Below the maximum the bar shows the amount, say 300
// of 500; from 500 on it shows the countdown instead.
void NewAllianceHelpLayer::updateContribution() {
    const std::shared_ptr<AllianceHelpPageData> page = AllianceDataManager::getInstance()->getHelpPageData();
    if (page == nullptr || helpAllButton == nullptr) return;
    helpAllButton->setBright(page->hasHelp());
    if (contributionPanel == nullptr) return;
    const int32_t contribution = page->getContribution();
    const int32_t maximum = page->getContributionMax();
    engine::LoadingBar* bar = ui_get_child_loadingbar(contributionPanel, N::kProgress);
    if (bar == nullptr) ENGINE_ASSERT_LOG();
    if (contribution < maximum) {
        if (bar != nullptr) {
            bar->setVisible(true);
            bar->setPercent(contributionPercent(contribution, maximum));
        }
        game::ui::setRawText(contributionPanel, N::kAmount,
                             toThousandSeparatorString(contribution) + "/" + toThousandSeparatorString(maximum));
        return;
    }
    // Server-corrected time is used, so the bar does not depend on the device clock being right.
    const int64_t now = GameUser::correctedNow();
    const int64_t start = page->getContributionStart();
    const int64_t end = page->getContributionCountdown();
    if (bar != nullptr) {
        bar->setVisible(true);
        bar->setPercent(countdownPercent(now, start, end));
    }
    game::ui::setRawText(contributionPanel, N::kAmount, getTimestampDeviationString(end, true));
}

void NewAllianceHelpLayer::updatePerSecond(float /*seconds*/) { updateContribution(); }

bool NewAllianceHelpLayer::onClick(engine::Touch* touch) {
    if (rulesButton != nullptr && ui_button_is_clicked(rulesButton, touch)) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("A200020", "A200021", nullptr, "B100033");
        }
        return true;
    }
    if (helpAllButton == nullptr || !ui_button_is_clicked(helpAllButton, touch)) return false;
    // The tap is still taken while a request runs, but no second one is sent.
    if (helpAllWait.isWaiting()) return true;
    // Dimmed before the request starts; refreshHelpAllBright later lights it only if the page
    // still has help to give.
    helpAllButton->setBright(false);
    helpAllWait.start(helpAllButton, [] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doAllianceHelp(0, 1);
    });
    return true;
}

// Brightness follows the page data as it stands when the answer arrives, so the button stays dim
// if no help is left.
void NewAllianceHelpLayer::onHelpAllUpdated(const engine::Notice& /*object*/) {
    helpAllWait.answered();
    refreshHelpAllBright();
}
