/*
 * Shows how far one queue has come and offers items that shorten it. The opener's call to
 * updateBoostLayer stores the queue and asks for the item list, while init has already begun
 * loading the sprite sheet. Each of the two endings calls doUpdateBoostLayer, which returns as
 * long as the other is pending, so whichever comes last fills the list. From then on update
 * refreshes the bar and the time text, and closing goes through the main scene.
 */
#include "View/Common/BoostLayer.h"

#include <new>
#include <string>

#include "2d/Sprite.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Data/GameUser.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Queue/IQueue.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/PushItemListHandler.h"
#include "Logic/User/UserManager.h"
#include "Plugin/AppseeSDK.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Common/BoostTableViewLayer.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {
constexpr float kProgressGap = 50;
constexpr float kListGap = 32;
constexpr int kListOrder = 400;
constexpr int kFrameWrap = 10000;
constexpr int kLabelSkipEvery = 20;
}  // namespace

BoostLayer* BoostLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) BoostLayer());
}

BoostLayer::~BoostLayer() {
    // The observers' lambdas hold this, so they must go with the layer; at shutdown the centre may
    // already be gone, and then there is nothing to remove them from.
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
        for (const char* name :
             {notice::kUiItemListUpdated, PushItemListHandler::kPushed, notice::kUiTickTaskCompleted})
            centre.removeObserver(this, name);
    }
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->pause();
}

bool BoostLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    setContentSize(visibleSize);
    if (const auto& appsee = AppseeSDK::getInstance()) {
        appsee->startScreen("boost");
        appsee->resume();
    }
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice&) { onItemListUpdated(); }, notice::kUiItemListUpdated);
    centre.addObserver(
        this, [this](const engine::Notice&) { onItemListPushed(); }, PushItemListHandler::kPushed);
    centre.addObserver(
        this, [this](const engine::Notice&) { onQueueCompleted(); }, notice::kUiTickTaskCompleted);
    itemsWait.endOn({}, {USER_DATA_ERROR, LOGIC_ERROR_MESSAGE});
    itemsWait.setOnEnd([this](RequestWait::End end) {
        // onItemListUpdated ends the wait with answered() and fills the list itself, so filling
        // here too would do the work twice.
        if (end == RequestWait::End::Answered) return;
        engine::Log::info("BoostLayer: the item list did not come; listing the bag as it is");
        doUpdateBoostLayer();
    });
    addUIMenu("");
    addScreenBackground(this, rootWidget, kBackgroundLayout, visibleSize);
    WidgetPoolList pool;
    addPoolWidget(this, &pool, progressPanel, kProgressLayout,
                  engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - kProgressGap));
    tryLoadingPlist();
    scheduleUpdate();
    return true;
}

bool BoostLayer::onClick(engine::Touch* /*touch*/) { return false; }

void BoostLayer::tryLoadingPlist() {
    if (sheetLoader) return;
    // Set before the loader is made: a callback run from inside its construction would otherwise
    // clear the flag first and leave it true afterwards, and the list would not be built.
    loadingSheet = true;
    sheetLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                     [this](engine::Texture* texture) { loadingResourceFinished(texture); });
}

void BoostLayer::loadingResourceFinished(engine::Texture* /*texture*/) {
    loadingSheet = false;
    doUpdateBoostLayer();
}

void BoostLayer::updateBoostLayer(std::shared_ptr<IQueue> shown, int type, const std::string& title, bool open) {
    if (itemsWait.isWaiting()) return;
    // Kept first: a list request that cannot go fills the list at once.
    queue = std::move(shown);
    queueType = type;
    titleKey = title;
    setUIMenu(title);
    keepOpen = open;
    itemsWait.start(this, [] { UserManager::getInstance()->doGetItemList(-1); });
}

void BoostLayer::onItemListUpdated() {
    // The wait has to end first, since doUpdateBoostLayer returns while it is running.
    itemsWait.answered();
    doUpdateBoostLayer();
}

// A push does not end the wait: while the list request is open it changes nothing here, and the
// end of that request fills the list.
void BoostLayer::onItemListPushed() { doUpdateBoostLayer(); }

void BoostLayer::onQueueCompleted() { closeChooser(); }

void BoostLayer::closeChooser() {
    // The scene owns the layer and may release it here, so callers touch no member after this
    // call.
    if (MainScene* scene = mainScene()) scene->closeBoostLayer();
}

bool BoostLayer::isQueueOver() const {
    // The end itself still counts as running: with an end time of 5000, a clock of 5000 gives
    // false and 5001 gives true. No queue counts as over.
    return queue == nullptr || queue->getEndTime() < GameUser::correctedNow();
}

void BoostLayer::doUpdateBoostLayer() {
    if (itemsWait.isWaiting() || loadingSheet) return;
    if (isQueueOver()) {
        closeChooser();
        return;
    }
    initTableView();
    if (listLayer != nullptr) listLayer->updateTableView(queue, queueType);
}

void BoostLayer::initTableView() {
    if (listLayer != nullptr) return;
    listLayer = BoostTableViewLayer::create();
    // listLayer stays null after a failure, so the next refill tries again.
    if (listLayer == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    listLayer->setAnchorPoint(engine::Vec2(0, 0));
    listLayer->setPosition(engine::Vec2(0, 0));
    listLayer->setContentSize(
        engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - kListGap));
    listLayer->setLocalZOrder(kListOrder);
    listLayer->setTouchChainPriority(kListOrder);
    listLayer->setVisible(true);
    listLayer->setTouchChainEnabled(true);
    addChild(listLayer);
    addTouchChainNode(listLayer);
    screen_parts::showList(listLayer, true);
}

void BoostLayer::update(float /*elapsed*/) {
    if (queue == nullptr) return;
    // Runs from 1 to 10000 and back to 1. As 10000 is a multiple of 20, the label test below keeps
    // its rhythm over the wrap: it leaves the label alone on frames 1, 21, 41 and so on.
    frameCounter = frameCounter % kFrameWrap + 1;
    if (isQueueOver() && !keepOpen) {
        closeChooser();
        return;
    }
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(progressPanel, "ProgressBar_1"))) {
        bar->setPercent(queue->getCompletePercent());
    }
    if (frameCounter % kLabelSkipEvery == 1) return;
    if (auto* label = dynamic_cast<engine::Text*>(ui_get_child_widget(progressPanel, "Label_4"))) {
        label->setVisible(true);
        const std::string left =
            LanguageConfig::getInstance()->getString(getTimestampDeviationString(queue->getEndTime(), true));
        if (label->getString() != left) label->setString(left);
    }
}
