#include "View/NewAlliance/Summary/NewAllianceSummaryLayer.h"

#include "Constants/ValueMapUtils.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/AllianceManager.h"
#include "View/NewAlliance/NewAllianceWaitingSprite.h"
#include "View/NewAlliance/Summary/NewAllianceSummaryTableViewLayer.h"
#include "View/NewAlliance/NewAllianceFrame.h"
#include "View/ScreenCreate.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "View/ScreenParts.h"
#include "core/NotificationCenter.h"

NewAllianceSummaryLayer* NewAllianceSummaryLayer::create() {
    return screen_create::zeroFilled<NewAllianceSummaryLayer>(
        [](void* storage) { return new (storage) NewAllianceSummaryLayer(); });
}

NewAllianceSummaryLayer::~NewAllianceSummaryLayer() {
    if (!engine::NotificationCenter::isInstanceGone()) engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool NewAllianceSummaryLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("135014");
    alliance_frame::add(this, background, visibleSize);
    if (dimmer == nullptr) {
        dimmer = screen_parts::addMask(
            this, engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()), kDimmerZOrder);
    }
    if (dimmer != nullptr) {
        dimmer->setVisible(false);
        dimmer->setLocalZOrder(kDimmerZOrder);
    }
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(this, [this](void* object) { onMemberListUpdated(object); }, kMemberListOk);
    centre.addObserver(this, [this](void* object) { onStatisticsUpdated(object); }, kStatisticsOk);
    centre.addObserver(this, [this](void* object) {
        if (isForShownAlliance(object, true)) onAnswer(true, false);
    }, kMemberListError);
    centre.addObserver(this, [this](void* object) {
        if (isForShownAlliance(object, true)) onAnswer(false, false);
    }, kStatisticsError);
    scheduleUpdate();
    return true;
}

bool NewAllianceSummaryLayer::onClick(engine::Touch* /*touch*/) { return false; }

bool NewAllianceSummaryLayer::isSelfRequesting() { return membersPending || statisticsPending; }

void NewAllianceSummaryLayer::updateSummary(std::string id) {
    allianceId = std::move(id);
    membersPending = true;
    statisticsPending = true;
    sentAt = GameUser::correctedNow();
    alliance_waiting::remove(spinner);
    spinner = alliance_waiting::add(this, getScaleX(), getScaleY());
    if (dimmer != nullptr) dimmer->setVisible(true);
    if (AllianceManager* manager = AllianceManager::getInstance()) {
        manager->doGetAllianceMemberList(allianceId);
        manager->doGetAllianceStatistics(allianceId);
    }
}

bool NewAllianceSummaryLayer::isForShownAlliance(void* object, bool error) const {
    const auto* answer = static_cast<const engine::ValueMap*>(object);
    if (answer == nullptr || !valuemap_contains_key(*answer, "alliance_id")) return error;
    return try_get_string_value(*answer, "alliance_id", "") == allianceId;
}

void NewAllianceSummaryLayer::onMemberListUpdated(void* object) {
    if (isForShownAlliance(object, false)) onAnswer(true, true);
}

void NewAllianceSummaryLayer::onStatisticsUpdated(void* object) {
    if (isForShownAlliance(object, false)) onAnswer(false, true);
}

void NewAllianceSummaryLayer::onAnswer(bool members, bool answered) {
    bool& pending = members ? membersPending : statisticsPending;
    if (!pending) return;
    pending = false;
    if (!answered) {
        // A refusal of either request ends the whole wait; the rows stay as they were.
        endWait();
        return;
    }
    if (membersPending || statisticsPending) return;
    endWait();
    initTableViewLayer();
    if (table != nullptr) table->updateSummary(allianceId);
}

void NewAllianceSummaryLayer::endWait() {
    membersPending = false;
    statisticsPending = false;
    alliance_waiting::remove(spinner);
    if (dimmer != nullptr) dimmer->setVisible(false);
}

void NewAllianceSummaryLayer::initTableViewLayer() {
    if (table == nullptr) {
        table = NewAllianceSummaryTableViewLayer::create();
        if (table == nullptr) return;
        table->setAnchorPoint(engine::Vec2(0, 0));
        table->setPosition(engine::Vec2(0, 0));
        table->setContentSize(engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()));
        table->setLocalZOrder(400);
        table->setTouchChainPriority(400);
        table->setVisible(true);
        table->setTouchChainEnabled(true);
        addChild(table, 400);
        addTouchChainNode(table);
    }
    table->setVisible(true);
    table->setTouchChainEnabled(true);
    table->onShow();
}

void NewAllianceSummaryLayer::update(float /*seconds*/) {
    // A lost answer must not leave the page dimmed for good.
    if (isSelfRequesting() && GameUser::correctedNow() - sentAt >= kTimeoutMs) endWait();
    if (isSelfRequesting()) alliance_waiting::turn(spinner);
    else alliance_waiting::remove(spinner);
}
