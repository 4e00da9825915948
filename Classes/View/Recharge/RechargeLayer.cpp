/*
 * Drives the shop screen through a chain of callbacks. updateRechargeList starts the sheet loader,
 * loadingResourceFinished builds the top bar and sends the request, and the list notice leads to
 * doUpdateRechargeList, which makes the table on first use. The top bar, close button and table
 * are therefore null for a while after init, and the methods that use them check for it. The mask
 * follows the wait: requestRechargeList shows it and endWait hides it.
 */
#include "View/Recharge/RechargeLayer.h"

#include <new>
#include <vector>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/LogController.h"
#include "Data/GameUser.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Data/Village.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "Plugin/AppseeSDK.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/MainScene.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/Recharge/RechargeItemsTableViewLayer.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

RechargeLayer* RechargeLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) RechargeLayer());
}

RechargeLayer::~RechargeLayer() {
    // Pairs with the resume in init.
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->pause();
    // The observers and the loader's callback hold a bare this, so both are dropped here before
    // the members go.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    imageLoader.reset();
}

bool RechargeLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    if (const auto& appsee = AppseeSDK::getInstance()) {
        appsee->startScreen("recharge");
        appsee->resume();
    }
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onExchangeListUpdated(object); }, notice::kUiExchangeDataUpdated);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onImageDownloaded(object); },
        RechargeItemsTableViewLayer::kImageDownloadedEvent);
    // Only the refusal is named here. The list notice has its own observer, since it must also be
    // handled when nothing was asked, and that observer ends the wait through answered().
    wait.endOn({}, {notice::kUiExchangeDataError});
    wait.setOnEnd([this](RequestWait::End end) {
        endWait();
        // A lost answer shows the packs stored.
        if (RequestWait::lost(end)) doUpdateRechargeList();
    });
    addScreenBackground(this, backdropWidget, "new/general_4_1", engine::Size(visibleSize.width, visibleSize.height));
    maskLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height));
    scheduleUpdate();
    return true;
}

// The first opening makes the loader, and the request follows from its callback. A later opening
// asks at once if the sheet is there; while it is still loading, the call adds nothing, as the
// callback will ask anyway.
void RechargeLayer::updateRechargeList() {
    if (imageLoader == nullptr) {
        imageLoader = std::make_shared<AsyncImageLoader>(
            "plist/exchange-0.pvr.ccz", "plist/exchange-0.plist",
            [this](engine::Texture* texture) { loadingResourceFinished(texture); });
    }
    if (resourceLoaded) requestRechargeList();
}

void RechargeLayer::loadingResourceFinished(engine::Texture* /*texture*/) {
    resourceLoaded = true;
    // Built once, after the sheet has loaded.
    if (topMenuWidget == nullptr) {
        UIMenuTopLayer::addUIMenuTopCopy();
        // The bar takes the top 80 units: with a visible height of 1136 it stands at y 1056, and
        // the list added later is 1056 high.
        addWidget(this, topMenuWidget, "new/recharge_new05_1", engine::Vec2(0, visibleSize.height - kTopBarHeight));
        game::ui::setText(topMenuWidget, "Label_7", "202300");
        closeButton = ui_get_child_widget(topMenuWidget, "Button_close");
    }
    requestRechargeList();
}

void RechargeLayer::requestRechargeList() {
    // A second opening during a wait sends no second request.
    if (wait.isWaiting()) return;
    if (maskLayer != nullptr) maskLayer->setVisible(true);
    wait.start(this, [] {
        if (UserManager* users = UserManager::getInstance()) users->doGetExchangeList();
    });
}

void RechargeLayer::update(float /*seconds*/) {
    // Read anew each frame, so a change of the gems shows without a notice of its own.
    updateGold();
}

void RechargeLayer::endWait() {
    if (maskLayer != nullptr) maskLayer->setVisible(false);
}

void RechargeLayer::onExchangeListUpdated(const engine::Notice& /*object*/) {
    // The wait is closed first, so the mask is down by the time the rows are rebuilt.
    wait.answered();
    endWait();
    std::vector<int> ids;
    if (RechargeDataManager* data = RechargeDataManager::getInstance()) {
        // Takes the ids as stored, including those whose pack is null, which the table leaves out.
        for (const auto& [id, pack] : data->getGiftBagDatas()) ids.push_back(id);
    }
    if (LogController* log = LogController::getInstance()) log->logRecharge(ids);
    doUpdateRechargeList();
}

void RechargeLayer::onImageDownloaded(const engine::Notice& /*object*/) { doUpdateRechargeList(); }

void RechargeLayer::doUpdateRechargeList() {
    if (itemsLayer == nullptr) {
        itemsLayer = RechargeItemsTableViewLayer::create();
        // The member stays null after a failure, so the next list or picture notice tries again.
        if (itemsLayer == nullptr) return;
        screen_parts::addList(this, itemsLayer, engine::Size(visibleSize.width, visibleSize.height - kTopBarHeight));
    }
    itemsLayer->updateItems();
    updateGold();
}

void RechargeLayer::updateGold() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> village = user != nullptr ? user->getVillage() : nullptr;
    if (village == nullptr || topMenuWidget == nullptr) return;
    game::ui::setRawText(topMenuWidget, "Label_nu", toThousandSeparatorString(static_cast<long long>(village->getDiamond())));
}

bool RechargeLayer::onClick(engine::Touch* touch) {
    if (closeButton == nullptr || !ui_button_is_clicked(closeButton, touch)) return false;
    // The scene removes this layer on closing, so no member may be used after this call.
    if (MainScene* scene = mainScene()) scene->closeRechargeLayer();
    return true;
}
