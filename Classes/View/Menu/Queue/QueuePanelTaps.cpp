// The taps of the queue panel, and the request marks of its rows.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "2d/Call.h"
#include "2d/Sprite.h"
#include "Config/ConfigManager.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/Quest/QuestDesc.h"
#include "Config/Quest/QuestDetail.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/ui.h"
#include "Controller/BuildingController.h"
#include "Controller/ItemController.h"
#include "Controller/LogController.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Quest/QuestData.h"
#include "Data/Quest/QuestDataManager.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/Queue/ResearchQueue.h"
#include "Data/World/MarchQueue.h"
#include "Constants/ResponseConstants.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/World/WorldManager.h"
#include "View/Common/BoostLayer.h"
#include "View/MainScene.h"
#include "View/Menu/Queue/QueuePanelWidget.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/UIManager.h"
#include "View/World/WorldMapLayer.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {

constexpr float kMarkScale = 0.5f;
// Each step turns the mark 18 degrees, so 20 steps make a full turn, and at 0.05 seconds a step
// that takes one second.
constexpr float kMarkStepSeconds = 0.05f;
constexpr float kMarkStepDegrees = 18;
constexpr int kAcademy = 100100;
constexpr int kBarracks = 100400;
constexpr int kBuilderPurchaseKind = 9;
constexpr int kResearchPurchaseKind = 10;
// Holding any one item of a list is enough for offerUnlock to choose the purchase screen over the
// alert.
const std::vector<int> kBuilderItems = {1035000, 1035001, 1035002, 1035003, 1035004};
const std::vector<int> kResearchItems = {1035100, 1035101, 1035102, 1035103, 1035104};

// The row's action button is found by its child name, the same name sendWithMark and
// clearRequestMark's callers use, so a rename in the layout must be made in all of them.
bool rowButtonTapped(engine::Widget* row, engine::Touch* touch) {
    return ui_child_button_is_clicked(row, "Button_bt1", touch);
}

}  // namespace

// ---- Request marks

void QueuePanelWidget::sendWithMark(engine::Widget* row, int64_t markIndex, const std::function<void()>& send) {
    // Dims the row's button, puts a turning mark on it, then sends the request under a RequestWait
    // that the panel owns until it ends. A row without the button returns here, before anything is
    // sent.
    engine::Button* button = ui_get_child_button(row, "Button_bt1");
    if (button == nullptr) return;
    button->setBright(false);
    // The mark is optional: if no spinner can be made, the request still goes out with the button
    // dimmed.
    if (engine::Sprite* mark = RequestWait::createSpinner(true)) {
        // With the anchor in its middle, the mark turns about its own centre and sits at the
        // centre of the button whatever the button's size.
        mark->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size& size = button->getContentSize();
        mark->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        mark->setVisible(true);
        mark->setScale(kMarkScale);
        // The tag lets clearRequestMark find the mark again. The data index records which kind of
        // request it stands for, such as kMarkFree or kMarkHelp.
        mark->setTag(kRequestMarkTag);
        mark->setDataIndex(markIndex);
        RequestWait::turnForever(mark, kMarkStepSeconds, kMarkStepDegrees);
        button->addChild(mark, RequestWait::kSpinnerZOrder);
    }
    // The row is remembered by a key made from its type and id instead of by pointer, because the
    // widget may be gone or replaced by the time the answer comes.
    const std::string rowKey = QueueInfo::rowKey(row->getTag(), static_cast<int>(row->getDataIndex()));
    // The mark is the row's own look: the wait shows nothing of its own.
    auto wait = std::make_unique<RequestWait>();
    // Only an error answer of this request ends it; the others still wait.
    wait->endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    wait->setOnEnd([this, rowKey](RequestWait::End end) {
        // A granted request keeps its mark until the row offers something else.
        if (end == RequestWait::End::Answered) return;
        // The row is looked up afresh; if it has left the list there is no button to restore and
        // nothing happens.
        const auto shown = queueWidgets.find(rowKey);
        if (shown != queueWidgets.end()) clearRequestMark(ui_get_child_widget(shown->second, "Button_bt1"));
    });
    // The raw pointer is taken before the move below empties the unique_ptr. It stays valid when
    // the vector grows, since only the owning pointers move and the wait itself stays where it is.
    RequestWait* started = wait.get();
    pendingRequests_.push_back(PendingRequest{rowKey, std::move(wait)});
    // Started only after it is in the list, so the panel already owns the wait should it end
    // during the send.
    started->start(nullptr, send);
    // Removes a wait that ended within start(), along with any others that have finished.
    dropEndedRequests();
}

// Takes the mark off and lights the button again. It may be called with null or with a button that
// has no mark; in the second case the button is still made bright.
void QueuePanelWidget::clearRequestMark(engine::Widget* button) {
    if (button == nullptr) return;
    if (button->getChildByTag(kRequestMarkTag) != nullptr) button->removeChildByTag(kRequestMarkTag);
    button->setBright(true);
}

// Ends the pending help requests with the result of a help answer. An answer without a map, or
// without the flag, counts as refused.
void QueuePanelWidget::onHelpAnswer(const engine::Notice& object) {
    const bool granted = object.map() != nullptr && try_get_bool_value(*object.map(), "flag", false);
    // A refused help gives the button back; a granted one keeps its mark.
    for (const PendingRequest& request : pendingRequests_) {
        // Other requests, such as a free completion, can be pending at the same time, so only
        // waits that list the help command are ended here. The answer is matched by command and
        // not by queue.
        const std::vector<std::string>& commands = request.wait->awaited().commands();
        if (std::find(commands.begin(), commands.end(), "cah") == commands.end()) continue;
        if (granted) {
            // Ending as answered makes the end callback return early, which leaves the mark on the
            // button.
            request.wait->answered();
        } else {
            // Ending as refused runs the rest of the end callback, which finds the row by its key
            // and clears its mark.
            request.wait->refused();
        }
    }
    // Erasing waits until the loop is over, because removing entries inside it would invalidate
    // its iterators.
    dropEndedRequests();
}

void QueuePanelWidget::dropEndedRequests() {
    // Erasing an entry destroys its RequestWait, so only waits that no longer wait are dropped;
    // the order of the others is kept.
    pendingRequests_.erase(std::remove_if(pendingRequests_.begin(), pendingRequests_.end(),
                                          [](const PendingRequest& r) { return !r.wait->isWaiting(); }),
                           pendingRequests_.end());
}

// ---- Shared steps

void QueuePanelWidget::speedUp(const std::shared_ptr<IQueue>& queue, int queueType, const std::string& titleKey) {
    // Common last step of the speed-up taps: the chooser is loaded with the queue, its type and
    // the title key, then shown. A missing scene, queue or chooser means nothing opens.
    MainScene* scene = getMainScene();
    if (scene == nullptr || !queue) return;
    BoostLayer* chooser = scene->getBoostLayer();
    if (chooser == nullptr) return;
    // Filled before it is shown, so the layer does not appear with the contents of the queue it
    // was last opened for.
    chooser->updateBoostLayer(queue, queueType, titleKey, false);
    scene->showBoostLayer();
}

void QueuePanelWidget::centreOnTarget(const MarchQueue& march) {
    MainScene* scene = getMainScene();
    WorldMapLayer* map = scene != nullptr ? scene->getWorldMapLayer() : nullptr;
    // Only once the map has been built; before, a move would only be kept.
    if (map == nullptr || map->getBackgroundLayer() == nullptr) return;
    // The server id travels with the coordinates, since a march may end on another server where
    // the same x and y name a different tile.
    map->goTo(WorldPoint{static_cast<float>(march.getEndX()), static_cast<float>(march.getEndY()),
                         static_cast<float>(march.getEndServerId())},
              false);
}

// ---- Taps

bool QueuePanelWidget::onClick(engine::Touch* touch) {
    // Passes a tap to the first part of the panel it hits: the toggle bar, an idle row, the idle
    // section, then a row of the list. True means the panel has taken the tap, even when the row's
    // handler decides to do nothing.
    if (!isVisible()) return false;
    if (ui_is_clicked(toggleBar, touch)) {
        openOrFoldQueues();
        return true;
    }
    for (const auto& entry : idleQueueWidgets) {
        engine::Widget* row = entry.second;
        // The section's visibility is tested for each row because the rows are kept in the map
        // while the section is hidden and must not react then.
        if (idleSection == nullptr || !idleSection->isVisible() || !ui_is_clicked(row, touch)) continue;
        switch (row->getTag()) {
            case QueueInfo::BuildingRow: onIdleBuildingQueueClicked(row, touch); break;
            case QueueInfo::ResearchRow: onIdleResearchQueueClicked(row, touch); break;
            case QueueInfo::TrainingRow: onIdleTrainingQueueClicked(row, touch); break;
            case QueueInfo::BuildingLockedRow: onBuildingQueueLockedClicked(row, touch); break;
            case QueueInfo::ResearchLockedRow: onResearchQueueLockedClicked(row, touch); break;
            default: break;
        }
        // Returning right after the handler means one tap acts on one row, and the loop does not
        // go on over a map the handler may have changed.
        return true;
    }
    // A tap between the idle rows is taken here so that it does not reach whatever lies behind the
    // section.
    if (ui_is_clicked(idleSection, touch)) return true;
    // A row counts only if the tap is also on the frame's background, so a row lying outside the
    // frame cannot be hit there.
    const bool onFrame = listFrame != nullptr && listFrame->isVisible() && ui_child_is_clicked(listFrame, "bg", touch);
    if (onFrame) {
        for (const auto& entry : queueWidgets) {
            engine::Widget* row = entry.second;
            if (row == nullptr || !row->isVisible() || !ui_is_clicked(row, touch)) continue;
            switch (row->getTag()) {
                case QueueInfo::BuildingRow: onBuildingQueueClicked(row, touch); break;
                case QueueInfo::ResearchRow: onResearchQueueClicked(row, touch); break;
                case QueueInfo::ForgeRow: onForgeQueueClicked(row, touch); break;
                case QueueInfo::TrainingRow: onTrainingQueueClicked(row, touch); break;
                case QueueInfo::HospitalRow: onHospitalQueueClicked(row, touch); break;
                case QueueInfo::TrapRow: onTrapQueueClicked(row, touch); break;
                case QueueInfo::MarchRow: onMarchQueueClicked(row, touch); break;
                case QueueInfo::DailyTaskRow: onDailyTaskQueueClicked(row, touch); break;
                case QueueInfo::AllianceTaskRow: onAllianceTaskQueueClicked(row, touch); break;
                case QueueInfo::VipTaskRow: onVipTaskQueueClicked(row, touch); break;
                default: break;
            }
            // As with the idle rows, the loop is left at once after a handler has run.
            return true;
        }
    }
    // A tap on the background that met no row is still taken by the panel.
    return listFrame != nullptr && ui_child_is_clicked(listFrame, "bg", touch);
}

// Acts only on the row's button; a tap elsewhere on the row does nothing. The queue is read again
// by id at the time of the tap, so the choice follows its present state and not what the row last
// showed.
void QueuePanelWidget::onBuildingQueueClicked(engine::Widget* row, engine::Touch* touch) {
    if (row == nullptr || row->getTag() != QueueInfo::BuildingRow || !rowButtonTapped(row, touch)) return;
    const int id = static_cast<int>(row->getDataIndex());
    const std::shared_ptr<BuildingQueue> queue = BuildingDataManager::getInstance()->getBuildingQueue(id);
    if (!queue) return;
    // The order is the priority: finishing for free comes before asking for help, and help before
    // the speed-up chooser. A queue that can be both helped and sped up therefore asks for help on
    // this tap.
    if (queue->canFree()) {
        sendWithMark(row, kMarkFree, [id] { BuildingManager::getInstance()->doFree(id); });
    } else if (queue->canHelp()) {
        const int queueId = id;
        // The id is captured by value, so the request does not depend on the row or the queue
        // object. The 1 is the help type for buildings; the other handlers pass their own.
        sendWithMark(row, kMarkHelp, [queueId] { AllianceManager::getInstance()->doCallAllianceHelp(1, queueId); });
    } else if (queue->canSpeedup()) {
        speedUp(queue, BoostLayer::BUILDING, "201800");
    }
}

// Works like the building row but has no free step: help first, then speed-up.
void QueuePanelWidget::onResearchQueueClicked(engine::Widget* row, engine::Touch* touch) {
    if (row == nullptr || row->getTag() != QueueInfo::ResearchRow || !rowButtonTapped(row, touch)) return;
    const int id = static_cast<int>(row->getDataIndex());
    const std::shared_ptr<ResearchQueue> queue = BuildingDataManager::getInstance()->getResearchQueue(id);
    if (!queue) return;
    if (queue->canHelp()) {
        const int queueId = id;
        sendWithMark(row, kMarkHelp, [queueId] { AllianceManager::getInstance()->doCallAllianceHelp(2, queueId); });
    } else if (queue->canSpeedup()) {
        speedUp(queue, BoostLayer::RESEARCH, "201801");
    }
}

void QueuePanelWidget::onForgeQueueClicked(engine::Widget* row, engine::Touch* touch) {
    if (row == nullptr || row->getTag() != QueueInfo::ForgeRow || !rowButtonTapped(row, touch)) return;
    const std::shared_ptr<EquipmentForgeQueue> queue = EquipmentDataManager::getInstance()->getEquipmentForgeQueue();
    // There is one forge queue, fetched without an id, so the row's id is compared to make sure
    // the row still stands for the work now in it. The hospital row does the same.
    if (!queue || queue->getId() != static_cast<int>(row->getDataIndex())) return;
    if (queue->canHelp()) {
        const int queueId = queue->getId();
        // Any busy queue that can no longer be helped falls through to the speed-up below.
        sendWithMark(row, kMarkHelp, [queueId] { AllianceManager::getInstance()->doCallAllianceHelp(6, queueId); });
    } else if (queue->isBusy()) {
        speedUp(queue, BoostLayer::FORGE, "201806");
    }
}

void QueuePanelWidget::onTrainingQueueClicked(engine::Widget* row, engine::Touch* touch) {
    if (row == nullptr || row->getTag() != QueueInfo::TrainingRow || !rowButtonTapped(row, touch)) return;
    const std::shared_ptr<TrainingQueue> queue =
        GameUser::getInstance()->getTrainingQueue(static_cast<int>(row->getDataIndex()));
    // Training has no help request, so a busy queue goes straight to the chooser; an idle or
    // missing one ignores the tap.
    if (queue && queue->isBusy()) speedUp(queue, BoostLayer::TRAINING, "201803");
}

void QueuePanelWidget::onHospitalQueueClicked(engine::Widget* row, engine::Touch* touch) {
    if (row == nullptr || row->getTag() != QueueInfo::HospitalRow || !rowButtonTapped(row, touch)) return;
    const std::shared_ptr<HospitalQueue> queue = GameUser::getInstance()->getHospitalQueue();
    if (!queue || queue->getId() != static_cast<int>(row->getDataIndex())) return;
    // Help wins over speed-up while it can still be asked for, as in the forge row.
    if (queue->canHelp()) {
        const int queueId = queue->getId();
        sendWithMark(row, kMarkHelp, [queueId] { AllianceManager::getInstance()->doCallAllianceHelp(4, queueId); });
    } else if (queue->isBusy()) {
        speedUp(queue, BoostLayer::HOSPITAL, "201804");
    }
}

void QueuePanelWidget::onTrapQueueClicked(engine::Widget* row, engine::Touch* touch) {
    if (row == nullptr || row->getTag() != QueueInfo::TrapRow || !rowButtonTapped(row, touch)) return;
    const std::shared_ptr<TrapQueue> queue =
        GameUser::getInstance()->getTrapQueue(static_cast<int>(row->getDataIndex()));
    // Same rule as for training: only a queue that is busy now can be sped up.
    if (queue && queue->isBusy()) speedUp(queue, BoostLayer::TRAPS, "201805");
}

namespace {

// The player's building of the type at exactly that level; null when none.
std::shared_ptr<Building> buildingAtLevel(int buildingType, int level) {
    // The whole map is walked and the first match is returned. Entries that are null or have
    // status -1 do not count as buildings here.
    for (const auto& entry : BuildingDataManager::getInstance()->getBuildings()) {
        const std::shared_ptr<Building>& building = entry.second;
        if (building && building->getStatus() != -1 && building->getItemId() == buildingType &&
            building->getLevel() == level) {
            return building;
        }
    }
    return nullptr;
}

}  // namespace

// Unlike the other list rows, a march row reacts to the whole row as well as its button, so the
// button is not required at the start. What each part does depends on the state of the march.
void QueuePanelWidget::onMarchQueueClicked(engine::Widget* row, engine::Touch* touch) {
    if (row == nullptr || row->getTag() != QueueInfo::MarchRow) return;
    const std::shared_ptr<MarchQueue> march =
        GameUser::getInstance()->getMarchQueue(static_cast<int>(row->getDataIndex()));
    if (!march) return;
    const bool onButton = rowButtonTapped(row, touch);
    const bool onRow = ui_is_clicked(row, touch);
    // The states are tested in order and the first match decides. A helped march is taken first,
    // so its button recalls it even if a later state, such as marching, also holds.
    if (march->isHelped()) {
        if (onButton) {
            WorldManager::getInstance()->doMarchRecall(march->getId());
        } else if (onRow) {
            centreOnTarget(*march);
        }
    } else if (march->isTeamRalliedByLeader() || march->isTeamRalliedByMember()) {
        // This test stands before the general rally test below, so a march for which both hold
        // opens the war instead of the map.
        if (onRow) WorldController::getInstance()->goToAllianceWar(*march);
    } else if (march->isTeamRally()) {
        if (onRow) WorldController::getInstance()->goToMap(*march);
    } else if (march->isCollecting() || march->isCamping() ||
               march->isKingdomCityOccupying()) {
        // Here the march is at its target, so the map is centred on the end point, and the button
        // has no action of its own.
        if (onRow) centreOnTarget(*march);
    } else if (march->isReturning() || march->isMarching() || march->isHelping() ||
               march->isTeamAttack() || march->isResourceHelping()) {
        // The button is tested before the row because it lies inside it, and a tap on it can count
        // as a tap on both.
        if (onButton) {
            speedUp(march, BoostLayer::MARCH, "201802");
        } else if (onRow) {
            WorldController::getInstance()->goToMap(*march);
        }
    }
}

void QueuePanelWidget::onDailyTaskQueueClicked(engine::Widget* row, engine::Touch* touch) {
    if (row == nullptr || row->getTag() != QueueInfo::DailyTaskRow || !rowButtonTapped(row, touch)) return;
    // The panel holds one daily task at a time. The id check ignores a tap on a row built for an
    // earlier task, and the status must be 1, running, for a speed-up to make sense. The alliance
    // and VIP rows follow the same rule.
    if (dailyTaskQueue && dailyTaskQueue->getId() == static_cast<int>(row->getDataIndex()) &&
        dailyTaskQueue->getStatus() == 1) {
        speedUp(dailyTaskQueue, BoostLayer::TIMED_QUEST, "201807");
    }
}

void QueuePanelWidget::onAllianceTaskQueueClicked(engine::Widget* row, engine::Touch* touch) {
    if (row == nullptr || row->getTag() != QueueInfo::AllianceTaskRow || !rowButtonTapped(row, touch)) return;
    // Tested against the alliance task the panel now holds; a null, different or ended task leaves
    // the tap without effect.
    if (allianceTaskQueue && allianceTaskQueue->getId() == static_cast<int>(row->getDataIndex()) &&
        allianceTaskQueue->getStatus() == 1) {
        speedUp(allianceTaskQueue, BoostLayer::TIMED_QUEST, "201808");
    }
}

void QueuePanelWidget::onVipTaskQueueClicked(engine::Widget* row, engine::Touch* touch) {
    if (row == nullptr || row->getTag() != QueueInfo::VipTaskRow || !rowButtonTapped(row, touch)) return;
    // The same three conditions for the VIP task; only the title key of the chooser differs from
    // the other two.
    if (vipTaskQueue && vipTaskQueue->getId() == static_cast<int>(row->getDataIndex()) &&
        vipTaskQueue->getStatus() == 1) {
        speedUp(vipTaskQueue, BoostLayer::TIMED_QUEST, "201809");
    }
}

// Leads the player to what a recommended quest wants built: an existing lower building to upgrade,
// or else a free lot for a new one. The whole row reacts, so the touch is not examined.
void QueuePanelWidget::onIdleBuildingQueueClicked(engine::Widget* row, engine::Touch*) {
    if (row == nullptr || row->getTag() != QueueInfo::BuildingRow) return;
    std::vector<int> quests;
    for (const std::shared_ptr<QuestData>& quest : QuestDataManager::getInstance()->getRecommendQuests()) {
        if (quest) quests.push_back(quest->getId());
    }
    // Quests are tried in the recommended order, but only until one passes the two filters below;
    // each path after them returns.
    for (const int questId : quests) {
        const std::shared_ptr<QuestDesc> desc = QuestDesc::getQuestDesc(questId);
        if (!desc || desc->getTypeView() != 0 || desc->getGuideX().empty()) continue;
        const QuestDetail* detail = ConfigManager::getInstance()->getQuestDetail(questId);
        if (detail == nullptr) continue;
        const int type = engine::Value(detail->getPara1()).asInt();
        const int level = engine::Value(detail->getPara2()).asInt();
        // Level 1 has no lower building to upgrade, so it goes straight to the search for a lot.
        if (level != 1) {
            // Counts down so that the building nearest to the wanted level is chosen. For level 4
            // it looks for level 3, then 2, then 1, and opens the first one found.
            for (int k = level - 1; k >= 1; --k) {
                if (const std::shared_ptr<Building> building = buildingAtLevel(type, k)) {
                    BuildingController::getInstance()->showBuildingLayer(building);
                    return;
                }
            }
        }
        // The first step of the quest's chain points at the lots to build on.
        const std::shared_ptr<QuestDesc> first = QuestDesc::getQuestDesc(questId - level + 1);
        // The subtraction relies on the quests of a chain having consecutive ids, one per level:
        // quest 503 for level 3 gives 503 - 3 + 1 = 501. For level 1 it is the quest itself.
        if (!first) return;
        // The tutorial step is found at an offset of 2 from the first quest's guide value, so a
        // guide value of 40 reads step 42.
        const std::shared_ptr<NewTutorialConfig> step =
            NewTutorialConfig::getNewTutorialConfig(engine::Value(first->getGuideX()).asInt() + 2);
        if (!step) return;
        for (const int lot : getIntVectorFromRegex(step->getArea())) {
            const std::shared_ptr<BuildingPosition> position = BuildingConfigManager::getInstance()->getBuildingPosition(lot);
            // Lots are tried in the order the step lists them; one without a position entry or
            // with a building on it is skipped.
            if (!position || position->hasBuilding()) continue;
            MainScene* scene = getMainScene();
            if (scene == nullptr || scene->getNewBuildingUpgradeLayer() == nullptr) return;
            // The screen is given its lot and type before it opens, so it does not show an earlier
            // choice.
            scene->getNewBuildingUpgradeLayer()->updateConstruction(lot, type);
            scene->showNewBuildingUpgradeLayer();
            return;
        }
        // Every listed lot is taken or unknown. The search stops here and does not move on to the
        // next quest.
        return;
    }
}

void QueuePanelWidget::onIdleResearchQueueClicked(engine::Widget* row, engine::Touch*) {
    if (row == nullptr || row->getTag() != QueueInfo::ResearchRow) return;
    // With no such building the tap has no effect. If there are several, the one with the highest
    // level opens.
    if (const std::shared_ptr<Building> academy = Building::getHighestLevelBuilding(kAcademy)) {
        BuildingController::getInstance()->showBuildingLayer(academy);
    }
}

void QueuePanelWidget::onIdleTrainingQueueClicked(engine::Widget* row, engine::Touch*) {
    if (row == nullptr || row->getTag() != QueueInfo::TrainingRow) return;
    // Same approach as the idle research row, with the barracks type.
    if (const std::shared_ptr<Building> barracks = Building::getHighestLevelBuilding(kBarracks)) {
        BuildingController::getInstance()->showBuildingLayer(barracks);
    }
}

namespace {

// The purchase screen when the player holds an unlock item, else the alert whose button opens the shop.
void offerUnlock(MainScene* scene, const std::vector<int>& items, int purchaseKind, const char* title,
                 const char* message, int rechargeSource) {
    ItemController* held = ItemController::getInstance();
    // A missing item controller counts as holding nothing, which leads to the alert. The test
    // comes before any screen is touched, so just one of the two is offered.
    if (std::any_of(items.begin(), items.end(), [held](int item) { return held != nullptr && held->hasItem(item); })) {
        if (scene == nullptr || scene->getItemPurchaseLayer() == nullptr) return;
        // The purchase kind is set before the layer is shown, so that it opens with the items for
        // this queue.
        scene->getItemPurchaseLayer()->updatePurchaseItems(purchaseKind);
        scene->showItemPurchaseLayer();
        return;
    }
    // This runs later, when the alert's button is pressed, so the source is captured by value. The
    // visit is logged before the shop opens.
    engine::Call* openShop = engine::Call::create([rechargeSource] {
        LogController::getInstance()->logRecharge(static_cast<LogController::RechargeSource>(rechargeSource));
        if (UIManager* ui = UIManager::getInstance()) ui->showRechargeLayer();
    });
    WindowController::getInstance()->showAlertWindow(title, message, openShop, "B100197");
}

}  // namespace

void QueuePanelWidget::onBuildingQueueLockedClicked(engine::Widget* row, engine::Touch*) {
    if (row == nullptr || row->getTag() != QueueInfo::BuildingLockedRow) return;
    // The kind and the item list belong together: the list decides whether the purchase screen
    // opens, and the kind decides what it is filled with.
    offerUnlock(getMainScene(), kBuilderItems, kBuilderPurchaseKind, "W10007", "W60017", 11);
}

void QueuePanelWidget::onResearchQueueLockedClicked(engine::Widget* row, engine::Touch*) {
    if (row == nullptr || row->getTag() != QueueInfo::ResearchLockedRow) return;
    // The last argument is the recharge source for the log, 12 here and 11 for the building row,
    // which keeps shop visits from the two locked rows apart.
    offerUnlock(getMainScene(), kResearchItems, kResearchPurchaseKind, "W10008",
                "W60018", 12);
}
