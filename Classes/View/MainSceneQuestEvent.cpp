// The main scene's getters and openers of the quest and event screens: quests, timed tasks, events and their member
// scores, the online prize.

#include <memory>

#include "Data/Quest/QuestDataManager.h"
#include "View/Dialog/NewEventAllianceMemberInfoDialog.h"
#include "View/Dialog/OnlinePrizeRegisterDialog.h"
#include "View/Dialog/OnlinePrizeRewardDialog.h"
#include "View/Event/NewEventAllianceMemberLayer.h"
#include "View/Event/NewEventEntranceLayer.h"
#include "View/Event/NewEventLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Task/TaskDetailLayer.h"
#include "View/Task/TaskLayer.h"
#include "View/Task/TickTaskLayer.h"
#include "View/ViewConstants.h"

// Gives access to the task, event and online prize screens and brings them into view. A getter
// looks its screen up by a fixed tag and creates it when the lookup finds none, and the openers
// pass that result to openScreen. Opening the details of a given quest takes more: the quest is
// read from the quest store, put on the detail screen and only then shown. That order relies on
// repeated getter calls reaching the same tagged screen.
TaskLayer* MainScene::getTaskLayer() { return findOrCreateScreen<TaskLayer>(screen_tag::kTaskLayer, "getTaskLayer"); }

TaskDetailLayer* MainScene::getTaskDetailLayer() {
    return findOrCreateScreen<TaskDetailLayer>(screen_tag::kTaskDetailLayer, "getTaskDetailLayer");
}

TickTaskLayer* MainScene::getTickTaskLayer() {
    return findOrCreateScreen<TickTaskLayer>(screen_tag::kTickTaskLayer, "getTickTaskLayer");
}

NewEventEntranceLayer* MainScene::getNewEventEntranceLayer() {
    return findOrCreateScreen<NewEventEntranceLayer>(screen_tag::kNewEventEntranceLayer, "getNewEventEntranceLayer");
}

NewEventLayer* MainScene::getNewEventLayer() {
    return findOrCreateScreen<NewEventLayer>(screen_tag::kNewEventLayer, "getNewEventLayer");
}

NewEventAllianceMemberLayer* MainScene::getNewEventAllianceMemberLayer() {
    return findOrCreateScreen<NewEventAllianceMemberLayer>(screen_tag::kNewEventAllianceMemberLayer,
                                                           "getNewEventAllianceMemberLayer");
}

NewEventAllianceMemberInfoDialog* MainScene::getNewEventAllianceMemberInfoDialog() {
    return findOrCreateScreen<NewEventAllianceMemberInfoDialog>(screen_tag::kNewEventAllianceMemberInfoDialog,
                                                                "getNewEventAllianceMemberInfoDialog");
}

OnlinePrizeRewardDialog* MainScene::getOnlinePrizeRewardDialog() {
    return findOrCreateScreen<OnlinePrizeRewardDialog>(screen_tag::kOnlinePrizeRewardDialog,
                                                       "getOnlinePrizeRewardDialog");
}

OnlinePrizeRegisterDialog* MainScene::getOnlinePrizeRegisterDialog() {
    return findOrCreateScreen<OnlinePrizeRegisterDialog>(screen_tag::kOnlinePrizeRegisterDialog,
                                                         "getOnlinePrizeRegisterDialog");
}

// ---- Openers.

void MainScene::showTaskDetailLayer(int questId) {
    // The quest is looked up before the detail screen, so a failed lookup neither creates a screen
    // nor changes one that exists.
    QuestDataManager* store = QuestDataManager::getInstance();
    // A missing store and a missing quest both end as a null pointer, so the single test below
    // covers them. If the store yields null for id 7, say, the method returns with nothing opened.
    // The shared pointer also keeps the quest alive while updateTask uses it.
    const std::shared_ptr<QuestData> quest = store != nullptr ? store->getQuestData(questId) : nullptr;
    if (quest == nullptr) return;
    TaskDetailLayer* detail = getTaskDetailLayer();
    if (detail == nullptr) return;
    // Filling the screen before it is shown keeps the details of an earlier quest from appearing
    // first.
    detail->updateTask(quest);
    // The overload without arguments fetches the screen again by its tag. It has to get the node
    // just filled, or the quest set above would not be the one on view.
    showTaskDetailLayer();
}

void MainScene::showTaskLayer() { openScreen(getTaskLayer()); }

// Shows the detail screen without choosing a quest. Calling it directly leaves whatever updateTask
// last put there, so use the overload with an id to pick one.
void MainScene::showTaskDetailLayer() { openScreen(getTaskDetailLayer()); }

void MainScene::showTickTaskLayer() { openScreen(getTickTaskLayer()); }

void MainScene::showNewEventEntranceLayer() { openScreen(getNewEventEntranceLayer()); }

void MainScene::showNewEventLayer() { openScreen(getNewEventLayer()); }

void MainScene::showNewEventAllianceMemberLayer() { openScreen(getNewEventAllianceMemberLayer()); }

// Takes no member id, so the member in question must be set on the dialog separately.
void MainScene::showNewEventAllianceMemberInfoDialog() { openScreen(getNewEventAllianceMemberInfoDialog()); }

void MainScene::showOnlinePrizeRewardDialog() { openScreen(getOnlinePrizeRewardDialog()); }

void MainScene::showOnlinePrizeRegisterDialog() { openScreen(getOnlinePrizeRegisterDialog()); }
